#pragma once
// The files behind the preference store, in one folder, and the crash-safe way they are replaced.
//
// A write puts the new text in prefs.json.tmp and syncs it to disk, moves prefs.json to
// prefs.json.bak, renames the temp file to prefs.json and syncs the folder. Whichever instant the
// process dies at, a complete snapshot is left under one of the two names:
//   - until the first rename, prefs.json is the previous snapshot (the temp file may be partial);
//   - between the renames, prefs.json is missing and prefs.json.bak is the previous snapshot;
//   - from the second rename on, prefs.json is the new snapshot.
// So loading reads prefs.json, falls back to prefs.json.bak, and never reads the temp file. The
// store that loads is the last one whose rename onto prefs.json finished; after a power cut whose
// renames did not reach the disk, it is at worst the one before.
// A prefs.json that did not load is never moved over the backup, which may be the only good copy:
// it is renamed to prefs.json.corrupt-<UTC time> at once (whatever it is: a damaged file, a folder,
// a FIFO, a link to a device), so that support can still recover it and the next write can take
// its place. Only regular files of at most kMaxBytes are read.
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/PrefsCodec.h"

namespace engine {

class PrefsFile {
 public:
  struct Loaded {
    PrefsMap entries;
    bool needsRewrite = false;  // prefs.json is not a clean copy of `entries`
  };

  static constexpr size_t kMaxBytes = size_t{4} << 20;

  // Creates the folder when it is missing.
  explicit PrefsFile(std::filesystem::path dir);

  // What the files hold. Logs one warning line when prefs.json was missing or corrupt, or had
  // entries of the wrong type (then a copy of it is kept aside, as their values are dropped);
  // a folder with neither file (the first start) is silently empty.
  Loaded Load();
  // Until the first write: writes the file the store was loaded from to
  // prefs.json.corrupt-<UTC time>, for when a caller finds a value it cannot trust and is about
  // to replace it. The copy's path; empty when there is nothing to copy or the copy failed.
  std::string KeepCopy();
  // What prefs.json.bak holds now; empty when it is missing or does not load.
  PrefsMap LoadBackup() const;
  // Replaces the store with `text`. With `keepPrevious` false the backup is deleted instead of
  // receiving the replaced file (after an erase, the old data must not come back). False (logged
  // once until a write succeeds again) when the disk refused; the files are then as before.
  bool Write(const std::string& text, bool keepPrevious);

 private:
  bool Fail(const std::string& what, const std::error_code& error);
  std::string MoveMainAside();
  static std::string KeptNote(const std::string& keptAs);

  std::filesystem::path dir_;
  std::filesystem::path main_;
  std::filesystem::path backup_;
  std::filesystem::path temp_;
  bool mainIsGood_ = false;  // prefs.json holds a snapshot this process loaded or wrote
  bool failing_ = false;     // the last write failed, and that was logged
  std::string loadedText_;   // the bytes the store was loaded from, until the first write
};

}  // namespace engine
