/*
 * Holds the preferences in a map filled from the file at construction; getters read the map, and
 * setters change it and mark it dirty. Flush encodes the whole map and hands it to PrefsFile, and
 * only a successful write resets dirty_ and keepBackup_. BackupValue and KeepDamagedCopy bypass
 * the map and go to the file.
 */
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {
Prefs* g_current = nullptr;
}  // namespace

Prefs::Prefs(std::filesystem::path dir) : file_(std::move(dir)) {
  PrefsFile::Loaded loaded = file_.Load();
  entries_ = std::move(loaded.entries);
  // A load that asks for a rewrite starts dirty, so the first Flush saves even if no key was set.
  dirty_ = loaded.needsRewrite;
}

Prefs::~Prefs() {
  // This may run the saved hook, so whatever the hook uses must outlive the store.
  Flush();
  if (g_current == this) g_current = nullptr;
}

Prefs* Prefs::Current() { return g_current; }
void Prefs::SetCurrent(Prefs* prefs) { g_current = prefs; }

template <class T>
const T* Prefs::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  // An absent key and a value of the other kind both give null, hence the caller's default. The
  // pointer is into entries_, so it must not be kept across a change to that key.
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const int32_t* value = Find<int32_t>(key);
  return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, PrefsValue(std::in_place_type<int32_t>, value)); }

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, PrefsValue(std::in_place_type<std::string>, value));
}

// Only a real change dirties the store, so game code that saves the same value every frame
// causes no disk writes.
void Prefs::Set(std::string_view key, PrefsValue value) {
  // Comparing variants compares the kind too: storing 120 twice dirties the store once, and
  // storing the string "120" after it dirties it again.
  const auto it = entries_.find(key);
  if (it == entries_.end()) entries_.emplace(std::string(key), std::move(value));
  else if (it->second != value) it->second = std::move(value);
  else return;
  dirty_ = true;
}

bool Prefs::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::optional<PrefsValue> Prefs::Value(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? std::nullopt : std::optional<PrefsValue>(it->second);
}

std::optional<PrefsValue> Prefs::BackupValue(std::string_view key) const {
  const PrefsMap backup = file_.LoadBackup();
  const auto it = backup.find(key);
  return it == backup.end() ? std::nullopt : std::optional<PrefsValue>(it->second);
}

std::string Prefs::KeepDamagedCopy() { return file_.KeepCopy(); }

void Prefs::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void Prefs::DeleteAll() {
  entries_.clear();
  // Set even when the map was already empty, so that the next flush still writes and passes on
  // keepBackup_ = false.
  dirty_ = true;
  keepBackup_ = false;
}

void Prefs::Flush() {
  if (!dirty_ || !file_.Write(PrefsCodec::Encode(entries_), keepBackup_)) return;
  // Both flags are reset before the hook runs, so a Flush called from the hook does not save again
  // unless something changed.
  dirty_ = false;
  keepBackup_ = true;
  if (savedHook_) savedHook_();
}

}  // namespace engine
