/*
 * Searches the entries one by one, so a repeated key keeps its place and a new one goes last.
 */
#include "game/services/sdk/Hashtable.h"

#include <algorithm>

void Hashtable::Set(const std::string& key, Value value) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (it != entries_.end()) {
    it->second = std::move(value);
  } else {
    entries_.emplace_back(key, std::move(value));
  }
}
