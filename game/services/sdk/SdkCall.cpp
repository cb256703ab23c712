/*
 * Converts an SDK call to its JSON form and back. Writing tags every value with its type name,
 * taken from the variant's index; reading goes by that tag and by the JSON kind of the value.
 * Reading is all or nothing: one bad argument or table entry makes FromJson return nullopt, never
 * a partly filled call.
 */
#include "game/services/sdk/SdkCall.h"

#include <iterator>

namespace {
// Indexed by Value::index(), so the order must match the variant's alternatives. The assertion
// below checks only the count: swapping two names would still compile and mislabel the values.
// Decode spells the same names out and has to change with them.
constexpr const char* kTypeNames[] = {"boolean", "int", "long", "float", "double", "string"};
static_assert(std::size(kTypeNames) == std::variant_size_v<SdkCall::Value>);

const char* KindName(SdkCall::TableKind kind) { return kind == SdkCall::TableKind::HashMap ? "HashMap" : "Bundle"; }

std::optional<SdkCall::TableKind> KindFromName(const nlohmann::ordered_json& name) {
  if (name == "Bundle") return SdkCall::TableKind::Bundle;
  if (name == "HashMap") return SdkCall::TableKind::HashMap;
  return std::nullopt;
}

// The value of the one-member object {type: value}, if its JSON kind fits the type.
std::optional<SdkCall::Value> Decode(const std::string& type, const nlohmann::ordered_json& v) {
  if (type == "boolean" && v.is_boolean()) return SdkCall::Value(v.get<bool>());
  if (type == "int" && v.is_number_integer()) return SdkCall::Value(v.get<int32_t>());
  if (type == "long" && v.is_number_integer()) return SdkCall::Value(v.get<int64_t>());
  // Any JSON number is accepted for the two floating types, so {"double":3} reads as 3.0, while
  // "int" and "long" refuse 3.0.
  if (type == "float" && v.is_number()) return SdkCall::Value(v.get<float>());
  if (type == "double" && v.is_number()) return SdkCall::Value(v.get<double>());
  if (type == "string" && v.is_string()) return SdkCall::Value(v.get<std::string>());
  return std::nullopt;
}

std::optional<SdkCall::Table> TableFromJson(const nlohmann::ordered_json& json) {
  // The contains checks must come before the lookups, since operator[] on a const object requires
  // the key to exist.
  if (!json.is_object() || !json.contains("kind") || !json.contains("entries") || !json["entries"].is_object())
    return std::nullopt;
  const auto kind = KindFromName(json["kind"]);
  if (!kind) return std::nullopt;
  SdkCall::Table table{*kind, {}};
  for (const auto& [key, value] : json["entries"].items()) {
    auto decoded = SdkCall::ValueFromJson(value);
    if (!decoded) return std::nullopt;
    table.entries.emplace_back(key, std::move(*decoded));
  }
  return table;
}
}  // namespace

nlohmann::ordered_json SdkCall::ValueToJson(const SdkCall::Value& value) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The tag is needed because JSON alone cannot tell the number types apart: int32_t 11 becomes
  // {"int":11} and int64_t 11 becomes {"long":11}.
  std::visit([&](const auto& v) { out[kTypeNames[value.index()]] = v; }, value);
  return out;
}

std::optional<SdkCall::Value> SdkCall::ValueFromJson(const nlohmann::ordered_json& json) {
  // Exactly one member is required, which also makes the begin() calls below valid; {} and an
  // object with two types are refused.
  if (!json.is_object() || json.size() != 1) return std::nullopt;
  return Decode(json.begin().key(), json.begin().value());
}

nlohmann::ordered_json SdkCall::ToJson() const {
  nlohmann::ordered_json out;
  out["method"] = method;
  out["args"] = nlohmann::ordered_json::array();
  for (const auto& a : args) out["args"].push_back(ValueToJson(a));
  if (params) {
    // Created as an object up front so that an empty table is written as {} and not null, which
    // TableFromJson would refuse. If a key occurs twice in the table, the later value replaces the
    // earlier one.
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params->entries) entries[key] = ValueToJson(value);
    out["params"] = {{"kind", KindName(params->kind)}, {"entries", std::move(entries)}};
  }
  return out;
}

std::optional<SdkCall> SdkCall::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object() || !json.contains("method") || !json["method"].is_string() || !json.contains("args") ||
      !json["args"].is_array())
    return std::nullopt;
  SdkCall call;
  call.method = json["method"].get<std::string>();
  for (const auto& a : json["args"]) {
    auto value = ValueFromJson(a);
    if (!value) return std::nullopt;
    call.args.push_back(std::move(*value));
  }
  // A call without "params" is valid and leaves the table unset, but a "params" that is present
  // and malformed refuses the whole call.
  if (json.contains("params")) {
    call.params = TableFromJson(json["params"]);
    if (!call.params) return std::nullopt;
  }
  return call;
}
