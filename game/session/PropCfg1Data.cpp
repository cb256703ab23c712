/*
 * Turns the JSON text of prop table 1 into a list of rows, in file order.
 */
#include "game/session/PropCfg1Data.h"

#include "game/session/ConfigJson.h"

std::optional<PropCfg1Data> PropCfg1Data::Parse(std::string_view json) {
  const auto doc = config_json::ParseObject(json);
  if (doc.is_discarded()) return std::nullopt;
  PropCfg1Data table;
  for (const auto& row : config_json::Array(doc, "PropData1s")) {
    if (!row.is_object()) continue;
    // The braces fill PropData1 by position, so this order must match its field order.
    table.PropData1s.push_back(
        {config_json::Int(row, "level"), config_json::Int(row, "propId"), config_json::Int(row, "propNum")});
  }
  return table;
}
