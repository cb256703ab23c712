/*
 * Loads the preference store from its main file or the backup, and replaces it by way of a temp
 * file. The two halves meet in two members: Load() sets mainIsGood_ only when the main file
 * decoded, and Write() consults it before moving that file over the backup. loadedText_ carries
 * the raw bytes from Load() to KeepCopy() until a successful Write() clears it. Load() therefore
 * has to run before the first Write(); otherwise a good main file is replaced without becoming the
 * backup.
 */
#include "engine/prefs/PrefsFile.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/DurableFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// What one file of the store held, and its bytes.
struct FileSnapshot {
  PrefsSnapshot snapshot;
  std::string text;
};

// Nothing when the file does not exist; a folder, a FIFO, a device or an oversized file in its
// place is a snapshot that is not ok.
std::optional<FileSnapshot> ReadSnapshot(const fs::path& path) {
  DurableFile::Read read = DurableFile::ReadRegular(path, PrefsFile::kMaxBytes);
  if (!read.exists) return std::nullopt;
  FileSnapshot out;
  if (!read.text) {
    out.snapshot.problem = read.problem;
    return out;
  }
  out.snapshot = PrefsCodec::Decode(*read.text);
  out.text = std::move(*read.text);
  return out;
}

std::string Quoted(const std::string& key) {
  // The replace handler turns invalid UTF-8 into U+FFFD. The default handler would throw, and a
  // damaged key must not stop the load that only wants to log it.
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// "2 entries of the wrong type ("a", "b")", naming the first few keys.
std::string WrongTypeNote(const std::vector<std::string>& keys) {
  constexpr size_t kNamed = 3;
  std::string note = std::to_string(keys.size()) + (keys.size() == 1 ? " entry" : " entries") + " of the wrong type (";
  // With five keys this names three and the note ends in ", ...)", while the count in front still
  // says five.
  for (size_t i = 0; i < keys.size() && i < kNamed; ++i) note += (i ? ", " : "") + Quoted(keys[i]);
  return note + (keys.size() > kNamed ? ", ...)" : ")");
}
}  // namespace

PrefsFile::PrefsFile(fs::path dir)
    : dir_(std::move(dir)), main_(dir_ / "prefs.json"), backup_(dir_ / "prefs.json.bak"), temp_(dir_ / "prefs.json.tmp") {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) Log::Error("prefs: cannot create " + dir_.string() + ": " + ec.message());
}

PrefsFile::Loaded PrefsFile::Load() {
  std::optional<FileSnapshot> main = ReadSnapshot(main_);
  if (main && main->snapshot.ok) {
    mainIsGood_ = true;
    // Set before KeepCopy() runs below, which writes out these bytes instead of reading the file
    // again.
    loadedText_ = std::move(main->text);
    if (main->snapshot.dropped.empty()) return {std::move(main->snapshot.entries), false};
    Log::Warning("prefs: " + main_.string() + " has " + WrongTypeNote(main->snapshot.dropped) + "; dropped them" +
                 KeptNote(KeepCopy()));
    return {std::move(main->snapshot.entries), true};
  }
  // mainIsGood_ stays false on this path, so a following Write() that keeps the previous store
  // leaves this backup where it is.
  std::optional<FileSnapshot> backup = ReadSnapshot(backup_);
  if (!main && !backup) return {};
  std::string line = "prefs: " + main_.string() +
                     (main ? " is corrupt (" + main->snapshot.problem + ")" : " is missing");
  // A damaged store goes aside before anything can replace it, so support can still recover it.
  const std::string kept = main ? KeptNote(MoveMainAside()) : "";
  if (backup && backup->snapshot.ok) {
    loadedText_ = std::move(backup->text);
    if (!backup->snapshot.dropped.empty())
      line += "; the backup has " + WrongTypeNote(backup->snapshot.dropped) + ", dropped";
    Log::Warning(line + "; restored from backup" + kept);
    return {std::move(backup->snapshot.entries), true};
  }
  line += backup ? "; backup is corrupt (" + backup->snapshot.problem + ")" : "; no backup";
  Log::Warning(line + "; starting from defaults" + kept);
  return {{}, true};
}

std::string PrefsFile::KeptNote(const std::string& keptAs) {
  return keptAs.empty() ? "; could not keep a copy of the damaged file" : "; the damaged file is kept as " + keptAs;
}

std::string PrefsFile::MoveMainAside() {
  std::error_code error;
  return DurableFile::MoveAside(main_, error).string();
}

PrefsMap PrefsFile::LoadBackup() const {
  std::optional<FileSnapshot> backup = ReadSnapshot(backup_);
  return backup && backup->snapshot.ok ? std::move(backup->snapshot.entries) : PrefsMap();
}

std::string PrefsFile::KeepCopy() {
  if (loadedText_.empty()) return "";
  const fs::path aside = DurableFile::AsideName(main_);
  if (DurableFile::WriteSynced(aside, loadedText_)) return "";
  DurableFile::SyncFolder(dir_);
  return aside.string();
}

bool PrefsFile::Write(const std::string& text, bool keepPrevious) {
  if (const std::error_code error = DurableFile::WriteSynced(temp_, text))
    return Fail("cannot write " + temp_.string(), error);
  std::error_code error;
  if (keepPrevious && mainIsGood_) {
    fs::rename(main_, backup_, error);
    // A missing main file is no failure here. When an earlier attempt moved it to the backup and
    // then failed at the second rename, mainIsGood_ is still true and the retry comes through this
    // rename again.
    if (error && error != std::errc::no_such_file_or_directory)
      return Fail("cannot move " + main_.string() + " to the backup", error);
  }
  fs::rename(temp_, main_, error);
  if (error) return Fail("cannot rename " + temp_.string() + " to " + main_.string(), error);
  mainIsGood_ = true;
  loadedText_ = std::string();
  // The backup goes only after the new file has its final name, so a crash before this point still
  // leaves a complete store.
  if (!keepPrevious) fs::remove(backup_, error);
  DurableFile::SyncFolder(dir_);
  failing_ = false;
  return true;
}

bool PrefsFile::Fail(const std::string& what, const std::error_code& error) {
  if (!failing_) Log::Error("prefs: " + what + ": " + error.message() + "; keeping the changes in memory and retrying");
  failing_ = true;
  return false;
}

}  // namespace engine
