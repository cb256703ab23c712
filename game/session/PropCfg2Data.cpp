/*
 * Turns the JSON text of prop table 2 into a list of rows.
 */
#include "game/session/PropCfg2Data.h"

#include "game/session/ConfigJson.h"

std::optional<PropCfg2Data> PropCfg2Data::Parse(std::string_view json) {
  const auto doc = config_json::ParseObject(json);
  if (doc.is_discarded()) return std::nullopt;
  PropCfg2Data table;
  for (const auto& row : config_json::Array(doc, "PropData2s")) {
    if (!row.is_object()) continue;
    // Filled by position, so the order must follow PropData2's fields.
    table.PropData2s.push_back({config_json::Int(row, "propId"), config_json::Int(row, "propNum")});
  }
  return table;
}
