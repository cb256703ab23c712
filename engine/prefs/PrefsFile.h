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
// the next write simply replaces it.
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

  // Creates the folder when it is missing.
  explicit PrefsFile(std::filesystem::path dir);

  // What the files hold. Logs one warning line when prefs.json was missing or corrupt, or had
  // entries of the wrong type; a folder with neither file (the first start) is silently empty.
  Loaded Load();
  // Replaces the store with `text`. With `keepPrevious` false the backup is deleted instead of
  // receiving the replaced file (after an erase, the old data must not come back). False (logged
  // once until a write succeeds again) when the disk refused; the files are then as before.
  bool Write(const std::string& text, bool keepPrevious);

 private:
  bool Fail(const std::string& what, const std::error_code& error);

  std::filesystem::path dir_;
  std::filesystem::path main_;
  std::filesystem::path backup_;
  std::filesystem::path temp_;
  bool mainIsGood_ = false;  // prefs.json holds a snapshot this process loaded or wrote
  bool failing_ = false;     // the last write failed, and that was logged
};

}  // namespace engine
