#pragma once
// Shared by the platform-services tests: the calls the local SDK stand-in logged, and a fixture
// that starts every test from a fresh process state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/sdk/CConfig.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/LocalSdkSink.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/services/haptics/Vibrator.h"
#include "tests/support/Harness.h"

namespace services_test {

inline testing_support::HarnessOptions GameScene() { return testing_support::OnScene("Game"); }

// Every line of the running game's analytics log without its time stamp, as compact JSON.
inline std::vector<std::string> LoggedCalls() {
  std::vector<std::string> out;
  std::ifstream in(LocalSdkSink::LogPath());
  for (std::string line; std::getline(in, line);) {
    auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (json.is_discarded() || !json.contains("time")) {
      out.push_back("not a log line: " + line);
      continue;
    }
    json.erase("time");
    out.push_back(json.dump());
  }
  return out;
}

inline std::vector<std::string> LoggedCallsSince(size_t count) {
  auto all = LoggedCalls();
  return {all.begin() + std::min(count, all.size()), all.end()};
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HollyfenSDK::Reset();
    VibrateHD::Reset();
    Vibrator::Service().ClearPulses();
    CUtil::CConfig::Reset();
  }
};

}  // namespace services_test
