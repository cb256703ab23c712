#pragma once
// The game's parameter table for an SDK call: text keys, each with one value. The game may put
// any of these kinds in it; the SDK itself takes only value types (text, integers, floats,
// flags), so the bridge checks every value when it converts the table (a missing value or a
// list is refused there). Entries keep the order they were first set in.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class Hashtable {
 public:
  using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, std::vector<std::string>>;
  using Entry = std::pair<std::string, Value>;

  // Replaces the value of a key that is already there.
  void Set(const std::string& key, Value value);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};
