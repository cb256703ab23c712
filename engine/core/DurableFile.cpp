/*
 * Replaces, reads and sets aside whole files through POSIX descriptors and C streams. Replace
 * chains the write path: a synced temp file, a rename, then a folder sync. ReadRegular checks the
 * descriptor it has already opened, then reads in chunks under a limit. Failures come back as
 * error codes or as problem text, not as exceptions of its own.
 */
#include "engine/core/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes `fd` on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};
}  // namespace

std::error_code DurableFile::WriteSynced(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return LastError();
  // The order matters: fwrite fills the stream's buffer, fflush hands it to the system, and fsync
  // waits for the disk. The chain stops at the first failure, so errno is read before fclose can
  // change it.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                       ::fsync(fileno(file)) == 0;
  std::error_code error = written ? std::error_code() : LastError();
  // Closing can fail too, but an earlier error is kept because it is nearer the cause.
  if (std::fclose(file) != 0 && !error) error = LastError();
  return error;
}

void DurableFile::SyncFolder(const fs::path& dir) {
  // A bare file name has an empty parent path, which means the current folder.
  const Descriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

std::error_code DurableFile::Replace(const fs::path& path, const std::string& text) {
  fs::path temp = path;
  temp += ".tmp";
  if (std::error_code error = WriteSynced(temp, text)) {
    std::error_code ignored;
    fs::remove(temp, ignored);  // a half-written temp file is of no use to anyone
    return error;
  }
  std::error_code error;
  // The temp file sits in the same folder, so the rename stays within one file system and swaps
  // the name in one step.
  fs::rename(temp, path, error);
  if (error) return error;
  SyncFolder(path.parent_path());
  return {};
}

DurableFile::Read DurableFile::ReadRegular(const fs::path& path, size_t limit) {
  Read out;
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) {
    // Only ENOENT counts as absent; a file that is there but may not be opened is reported as a
    // problem.
    out.exists = errno != ENOENT;
    if (out.exists) out.problem = "cannot be opened (" + LastError().message() + ")";
    return out;
  }
  out.exists = true;
  struct stat info {};
  // Asking the open descriptor, not the path, ensures that the file checked is the file read.
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    out.problem = "is not a regular file";
    return out;
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.problem = "cannot be read (" + LastError().message() + ")";
      return out;
    }
    if (n == 0) break;
    // Checked before appending, so the text never outgrows the limit: with a limit of 100, byte
    // 100 is accepted and byte 101 refuses the whole file.
    if (text.size() + static_cast<size_t>(n) > limit) {
      out.problem = "is larger than " + std::to_string(limit) + " bytes";
      return out;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  out.text = std::move(text);
  return out;
}

fs::path DurableFile::MoveAside(const fs::path& path, std::error_code& error) {
  const fs::path aside = AsideName(path);
  fs::rename(path, aside, error);
  if (error) return {};
  SyncFolder(path.parent_path());
  return aside;
}

fs::path DurableFile::AsideName(const fs::path& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path.string() + ".corrupt-" + stamp;
  std::error_code ec;
  fs::path name = base;
  // The link itself is examined, so a dangling link also counts as a taken name.
  for (int n = 2; fs::symlink_status(name, ec).type() != fs::file_type::not_found; ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace engine
