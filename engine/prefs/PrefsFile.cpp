/*
 * Loads and replaces the store's text on disk using three files in one folder: the main file, a
 * backup and a temporary one. Load prefers the main file, falls back to the backup and then to
 * empty defaults. Write fills the temporary file, moves the old main file aside and renames the
 * new one into place, so a complete copy exists at each step. mainIsGood_ links the two, since
 * only a main file known to be readable may replace the backup.
 */
#include "engine/prefs/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::error_code LastError() { return {errno, std::generic_category()}; }

// Nothing when the file does not exist.
std::optional<PrefsSnapshot> ReadSnapshot(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    // Tells a missing file, which is normal on a first run, from one that exists but cannot be
    // opened, which is reported as a problem.
    if (!fs::exists(path, ec)) return std::nullopt;
    PrefsSnapshot unreadable;
    unreadable.problem = "cannot be opened";
    return unreadable;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return PrefsCodec::Decode(text);
}

// Writes `text` to `path` and waits until it is on the disk.
std::error_code WriteSynced(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return LastError();
  // fwrite fills the C buffer, fflush passes it to the system and fsync waits for the disk. The
  // chain stops at the first failure, so errno still describes that step.
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                       ::fsync(fileno(file)) == 0;
  // Taken before fclose, which may change errno. A close error is reported only when nothing
  // failed earlier.
  std::error_code error = written ? std::error_code() : LastError();
  if (std::fclose(file) != 0 && !error) error = LastError();
  return error;
}

// Makes the renames in `dir` durable. Best effort: some file systems cannot sync a folder, and
// the renames have happened either way.
void SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string Quoted(const std::string& key) {
  // Dumping the key as JSON escapes quotes and line breaks, so an odd key cannot break up the log
  // line.
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// "2 entries of the wrong type ("a", "b")", naming the first few keys.
std::string WrongTypeNote(const std::vector<std::string>& keys) {
  constexpr size_t kNamed = 3;
  std::string note = std::to_string(keys.size()) + (keys.size() == 1 ? " entry" : " entries") + " of the wrong type (";
  // Five bad keys a to e give: 5 entries of the wrong type ("a", "b", "c", ...).
  for (size_t i = 0; i < keys.size() && i < kNamed; ++i) note += (i ? ", " : "") + Quoted(keys[i]);
  return note + (keys.size() > kNamed ? ", ...)" : ")");
}
}  // namespace

PrefsFile::PrefsFile(fs::path dir)
    : dir_(std::move(dir)), main_(dir_ / "prefs.json"), backup_(dir_ / "prefs.json.bak"), temp_(dir_ / "prefs.json.tmp") {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  // Not fatal: the store still works in memory, and a Write that cannot create its file reports
  // that itself.
  if (ec) Log::Error("prefs: cannot create " + dir_.string() + ": " + ec.message());
}

PrefsFile::Loaded PrefsFile::Load() {
  std::optional<PrefsSnapshot> main = ReadSnapshot(main_);
  if (main && main->ok) {
    mainIsGood_ = true;
    if (main->dropped.empty()) return {std::move(main->entries), false};
    Log::Warning("prefs: " + main_.string() + " has " + WrongTypeNote(main->dropped) + "; dropped them");
    return {std::move(main->entries), true};
  }
  std::optional<PrefsSnapshot> backup = ReadSnapshot(backup_);
  // Neither file exists, as on a first run, so there is nothing to warn about.
  if (!main && !backup) return {};
  std::string line = "prefs: " + main_.string() + (main ? " is corrupt (" + main->problem + ")" : " is missing");
  if (backup && backup->ok) {
    if (!backup->dropped.empty()) line += "; the backup has " + WrongTypeNote(backup->dropped) + ", dropped";
    Log::Warning(line + "; restored from backup");
    // mainIsGood_ is not set on this path, so the next Write does not move a corrupt main file
    // over the backup that was just used.
    return {std::move(backup->entries), true};
  }
  line += backup ? "; backup is corrupt (" + backup->problem + ")" : "; no backup";
  Log::Warning(line + "; starting from defaults");
  return {{}, true};
}

bool PrefsFile::Write(const std::string& text, bool keepPrevious) {
  // The old files are untouched until the new text is fully on disk, so a full disk costs nothing
  // already saved.
  if (const std::error_code error = WriteSynced(temp_, text)) return Fail("cannot write " + temp_.string(), error);
  std::error_code error;
  if (keepPrevious && mainIsGood_) {
    // Between this rename and the next there is no main file; a kill here makes the next Load
    // restore from the backup.
    fs::rename(main_, backup_, error);
    // A missing main file is accepted. This happens when an earlier attempt moved it but failed at
    // the second rename, and the backup then still holds the last good data.
    if (error && error != std::errc::no_such_file_or_directory)
      return Fail("cannot move " + main_.string() + " to the backup", error);
  }
  // rename replaces an existing main file in one step, so a reader finds either the old text or
  // the new.
  fs::rename(temp_, main_, error);
  if (error) return Fail("cannot rename " + temp_.string() + " to " + main_.string(), error);
  mainIsGood_ = true;
  // Removed only once the new main file is in place. The result is ignored, because the save
  // itself has succeeded.
  if (!keepPrevious) fs::remove(backup_, error);
  SyncFolder(dir_);
  failing_ = false;
  return true;
}

bool PrefsFile::Fail(const std::string& what, const std::error_code& error) {
  // Flush may retry every frame, so only the first failure in a row is logged; a successful Write
  // clears failing_ and the next failure is logged again.
  if (!failing_) Log::Error("prefs: " + what + ": " + error.message() + "; keeping the changes in memory and retrying");
  failing_ = true;
  return false;
}

}  // namespace engine
