#pragma once
// The session tests: the real game scene on the headless harness, the session controller, and
// the quest and stage reports the run wrote to the analytics log.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/enemies/Zombie.h"
#include "game/session/Global.h"
#include "game/flow/MainManager.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/LocalSdkSink.h"
#include "tests/support/Harness.h"

namespace flow_test {

// One analytics log line as "method arg arg ... key=value ...", e.g.
// "logClick 00015 Play Stage Times position_x_l=11" or "logQuestBegin 11".
inline std::string Describe(const nlohmann::json& line) {
  std::string out = line.value("method", "?");
  auto text = [](const nlohmann::json& typed) {
    const auto& v = typed.begin().value();
    return v.is_string() ? v.get<std::string>() : v.dump();
  };
  for (const auto& arg : line.value("args", nlohmann::json::array())) out += " " + text(arg);
  if (line.contains("params"))
    for (const auto& [key, value] : line["params"]["entries"].items()) out += " " + key + "=" + text(value);
  return out;
}

inline std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  std::ifstream in(LocalSdkSink::LogPath());
  for (std::string line; std::getline(in, line);) {
    auto json = nlohmann::json::parse(line, nullptr, false);
    out.push_back(json.is_discarded() ? "not a log line: " + line : Describe(json));
  }
  return out;
}

// The quest reports and the stage events (00015 play, 00016 win, 00017 lose) paired with them,
// in order.
inline std::vector<std::string> QuestLines() {
  static const std::regex kQuestLine("^(logQuest.*|logClick 0001[567] .*)$");
  std::vector<std::string> out;
  for (const auto& line : LogLines())
    if (std::regex_match(line, kQuestLine)) out.push_back(line);
  return out;
}

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override { HollyfenSDK::Reset(); }

  // The game scene launched for a player who has started `runsStarted` runs before: with the
  // default 1 the launch opens the home screen; 0 is the very first launch, straight into a run.
  void Launch(int runsStarted = 1) {
    testing_support::HarnessOptions options;
    options.scene = "Game";
    options.storedInts = {{Global::kGameCount, runsStarted}};
    h = std::make_unique<testing_support::Harness>(options);
    h->RunFrames(2);
  }
  // Quits and launches again on the same store (after changing it).
  void Relaunch() {
    HollyfenSDK::Reset();
    h->Relaunch();
    h->RunFrames(2);
  }

  MainManager& Session() { return *MainManager::Instance(); }

  // Kills every live zombie of the active stage through the session, as their deaths do.
  void KillStage() {
    auto zombies = Session().ObjZombies;
    for (auto& z : zombies)
      if (z) Session().DestroyZombie(z.Get(), false);
  }

  // Runs frames until `seconds` of game time have passed since `start` (a Time::Now value).
  void RunUntil(double start, double seconds) { h->AdvanceGameTime(start + seconds - engine::Time::Now()); }

  std::unique_ptr<testing_support::Harness> h;
};

}  // namespace flow_test
