#pragma once
// Prop table 2 ("Config/PropCfg2"): prop stock per prop.
#include <optional>
#include <string_view>
#include <vector>

struct PropData2 {
  int propId = 0;
  int propNum = 0;
};

struct PropCfg2Data {
  std::vector<PropData2> PropData2s;

  // Same reading rules as PropCfg1Data::Parse.
  static std::optional<PropCfg2Data> Parse(std::string_view json);
};
