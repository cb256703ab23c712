#pragma once
// One call of the publisher SDK, as the bridge hands it to a sink: the SDK method's name, its
// arguments in order, and, for the methods that take one, the typed parameter table. On the
// phone the table is an android.os.Bundle (or a java.util.HashMap) and is always the method's
// last argument; here it is kept apart so every sink can build its own form of it.
//
// The JSON form is what the local analytics log stores, one call per line:
//   {"method":"logClick","args":[{"string":"00015 Play Stage Times"}],
//    "params":{"kind":"Bundle","entries":{"position_x_l":{"int":11}}}}
// Every value is an object with one member naming its type: "boolean", "int" (32-bit),
// "long" (64-bit), "float", "double" or "string".
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

struct SdkCall {
  using Value = std::variant<bool, int32_t, int64_t, float, double, std::string>;
  enum class TableKind { Bundle, HashMap };
  struct Table {
    TableKind kind = TableKind::Bundle;
    std::vector<std::pair<std::string, Value>> entries;
  };

  std::string method;
  std::vector<Value> args;
  std::optional<Table> params;

  nlohmann::ordered_json ToJson() const;
  // Reads what ToJson wrote; nullopt for anything else.
  static std::optional<SdkCall> FromJson(const nlohmann::ordered_json& json);

  static nlohmann::ordered_json ValueToJson(const Value& value);
  static std::optional<Value> ValueFromJson(const nlohmann::ordered_json& json);
};
