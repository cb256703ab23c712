#pragma once
// Prop table 1 ("Config/PropCfg1"): prop stock granted by level.
#include <optional>
#include <string_view>
#include <vector>

struct PropData1 {
  int level = 0;
  int propId = 0;
  int propNum = 0;
};

struct PropCfg1Data {
  std::vector<PropData1> PropData1s;

  // Members that are absent or of another type read as 0 or an empty list; text that is not a
  // JSON object gives nothing.
  static std::optional<PropCfg1Data> Parse(std::string_view json);
};
