#pragma once
// The preference store: named 32-bit integers and strings that survive restarts and crashes.
// Reads and writes touch only memory; a write marks the store dirty and Flush saves the whole
// store when it is dirty. The platform layer flushes at the end of every frame and on focus
// loss, pause and quit, and the destructor flushes too, so the writes of a frame are saved
// together and none is lost. Flush is crash-safe (see PrefsFile.h): after a kill at any instant
// the store loads as the last snapshot a flush got onto prefs.json.
// A key holds one kind at a time: setting a string replaces an integer of the same key, and
// reading a key as the other kind gives the default. Nothing here throws; damaged files are
// recovered from (with one logged line) at construction. Not thread-safe: the game thread owns it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsCodec.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {

class Prefs {
 public:
  // Loads prefs.json from `dir`, creating the folder when it is missing.
  explicit Prefs(std::filesystem::path dir);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // The store game code uses; set by the platform layer, which owns it. A store that is
  // destroyed while current stops being current.
  static Prefs* Current();
  static void SetCurrent(Prefs* prefs);

  int GetInt(std::string_view key, int defaultValue) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Every key and its value, in key order.
  const PrefsMap& Entries() const { return entries_; }
  // The value under `key` whichever kind it is; nothing when the key is absent.
  std::optional<PrefsValue> Value(std::string_view key) const;
  // The value the backup file holds under `key` (the snapshot before the last one saved).
  std::optional<PrefsValue> BackupValue(std::string_view key) const;
  // Before the first flush: keeps a copy of the file the store was loaded from beside it
  // (prefs.json.corrupt-<UTC time>), for a caller about to replace a value it could not read.
  // The copy's path; empty when nothing was loaded or the copy failed.
  std::string KeepDamagedCopy();
  void DeleteKey(std::string_view key);
  // Erases every key; the next flush also deletes the backup, so the old data cannot return.
  void DeleteAll();

  // Saves the store if anything changed since the last successful flush. A failed save keeps
  // the store dirty, so the next Flush retries.
  void Flush();
  // Called after each flush that saved the store (a browser then copies it to IndexedDB).
  void SetSavedHook(std::function<void()> hook) { savedHook_ = std::move(hook); }

 private:
  void Set(std::string_view key, PrefsValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  PrefsFile file_;
  PrefsMap entries_;
  bool dirty_ = false;
  bool keepBackup_ = true;  // false after DeleteAll, until a flush succeeds
  std::function<void()> savedHook_;
};

}  // namespace engine
