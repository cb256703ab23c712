#pragma once
// An engine with one empty scene, driven frame by frame with a fixed frame time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    engine.SetSceneBuilder([](engine::Scene&, const std::string&) { return true; });
    engine.LoadSceneNow("Test");
  }
  engine::Scene& scene() { return *engine.GetActiveScene(); }
  void RunFrames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }

  engine::Engine engine;
};
