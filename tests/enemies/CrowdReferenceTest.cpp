// A seeded crowd plays out the same whatever the crowd's data layout: a walking group of 50
// along a square way path and an idle group of 16, the run live, 600 frames at 60 Hz (the
// appearance, the first turns, way points passed, leaders re-elected, clips changed). Every
// zombie's position and the clip it plays at the end must match the stored reference, taken
// from this very scene; regenerate it only for a deliberate change of behaviour by running
// this test with DD_CROWD_REFERENCE_OUT=<file> and copying the file over the fixture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/CAnimationControl.h"
#include "engine/core/Scene.h"
#include "engine/resources/TemplateBuilder.h"
#include "game/enemies/ZombieController.h"
#include "game/vehicle/InputManager.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

const std::string kReference = std::string(DD_TEST_FIXTURES_DIR) + "/enemies/crowd-600-frames.txt";

constexpr const char* kWalking = R"({"name": "Walking", "components": [{"type": "ZombieGroup"}, {"type": "DrawLine", "isBezier": false}],
  "children": [{"name": "Area", "components": [{"type": "DrawArea", "areaType": 1, "cubeSize": [3.6, 1, 1.8]}]},
               {"name": "WayPoints", "children": [
                 {"name": "A", "transform": {"position": [-2, 0, -2]}}, {"name": "B", "transform": {"position": [2, 0, -2]}},
                 {"name": "C", "transform": {"position": [2, 0, 2]}}, {"name": "D", "transform": {"position": [-2, 0, 2]}}]}]})";
constexpr const char* kIdle = R"({"name": "Idle", "components": [{"type": "ZombieGroup", "isIdle": true, "AnimIdle": "idle3"}],
  "children": [{"name": "Area", "components": [{"type": "DrawArea", "areaType": 1, "cubeSize": [1.4, 1, 1.4]}]}]})";

struct Pose {
  glm::vec3 position{0.0f};
  std::string clip;
};

std::vector<Pose> Read(std::istream& in) {
  std::vector<Pose> poses;
  Pose p;
  while (in >> p.position.x >> p.position.y >> p.position.z >> p.clip) poses.push_back(p);
  return poses;
}

std::string Write(const std::vector<Pose>& poses) {
  std::ostringstream out;
  out.precision(9);
  for (const Pose& p : poses) out << p.position.x << ' ' << p.position.y << ' ' << p.position.z << ' ' << p.clip << '\n';
  return out.str();
}

std::vector<Pose> PlaySeededCrowd() {
  HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  options.seed = 7;
  Harness h(options);
  h.Scene().CreateObject("Input")->AddComponent<InputManager>()->SetCanDrift(true);
  h.RunFrames(1);
  for (const auto& [json, at] : {std::pair{kWalking, glm::vec3(0, 0, 0)}, std::pair{kIdle, glm::vec3(6, 0, 1)}}) {
    std::vector<engine::ContentError> errors;
    const auto group = engine::TemplateBuilder::Build("Test/ReferenceGroup", json, errors);
    EXPECT_TRUE(group && errors.empty());
    if (group) h.Scene().Instantiate(*group)->transform().SetPosition(at);
  }
  h.RunFrames(600);
  std::vector<Pose> poses;
  for (ZombieController* z : h.Scene().FindObjectsOfType<ZombieController>()) {
    const engine::_Animation* playing = z->cAnim ? z->cAnim->Playing() : nullptr;
    poses.push_back({z->transform().Position(), playing ? playing->name : "-"});
  }
  return poses;
}

TEST(CrowdReference, ASeededCrowdEndsWhereTheReferenceSays) {
  const std::vector<Pose> actual = PlaySeededCrowd();
  ASSERT_EQ(actual.size(), 66u) << "50 walking and 16 idle";
  if (const char* out = std::getenv("DD_CROWD_REFERENCE_OUT")) std::ofstream(out) << Write(actual);
  std::ifstream in(kReference);
  ASSERT_TRUE(in) << kReference;
  const std::vector<Pose> expected = Read(in);
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(glm::distance(actual[i].position, expected[i].position), 0.0f, 1e-4f) << "zombie " << i;
    EXPECT_EQ(actual[i].clip, expected[i].clip) << "zombie " << i;
  }
}

}  // namespace
