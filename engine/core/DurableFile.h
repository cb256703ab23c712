#pragma once
// Writing and reading the small files the game keeps in its data folder (the store, settings)
// so that neither a kill nor a full disk nor a strange file in their place can hurt the player.
//
// Writing: the new text goes to "<name>.tmp" and is synced to the disk, then renamed over the
// file and the folder is synced. Until the rename the old file is whole; after it the new one
// is. A write that fails (a full disk, a read-only folder) leaves the old file as it was.
//
// Reading: only a regular file is opened (a folder, a FIFO or a device in its place is refused
// without blocking), and only up to a size limit, so a link to an endless device cannot eat the
// memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

class DurableFile {
 public:
  static constexpr size_t kDefaultReadLimit = size_t{8} << 20;

  struct Read {
    bool exists = false;  // false: nothing at the path (then `problem` is empty)
    std::optional<std::string> text;
    std::string problem;  // why there is no text although something is at the path
  };

  // Writes `text` to `path` and waits until it is on the disk; the file is truncated first.
  static std::error_code WriteSynced(const std::filesystem::path& path, const std::string& text);
  // Makes renames in `dir` durable. Best effort: some file systems cannot sync a folder.
  static void SyncFolder(const std::filesystem::path& dir);
  // Replaces `path` with `text` through "<path>.tmp" as described above.
  static std::error_code Replace(const std::filesystem::path& path, const std::string& text);
  // The file's bytes when it is a regular file of at most `limit` bytes.
  static Read ReadRegular(const std::filesystem::path& path, size_t limit = kDefaultReadLimit);
  // Renames whatever is at `path` to "<path>.corrupt-<UTC date and time>" (with a number added
  // when that name is taken) and returns the new path; empty when the rename failed.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, std::error_code& error);
  // "<path>.corrupt-<UTC date and time>", or with "-2", "-3"... when that name is taken.
  static std::filesystem::path AsideName(const std::filesystem::path& path);
};

}  // namespace engine
