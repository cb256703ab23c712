// Reading a model file's animations as node clips: names, loop flags, lengths, node paths and
// the mirror into the game's axes; the files it refuses; and the shipped models' clips, rigid
// and skinned, played on node trees.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ModelClips.h"
#include "engine/core/Transform.h"
#include "engine/render/GltfAnimationLoader.h"
#include "engine/resources/Resources.h"
#include "tests/anim/ClipFixture.h"
#include "tests/support/Harness.h"

namespace {

using clip_fixture::Fixture;
using engine::NodeClip;

// Checks how glTF bytes become node clips, and that the result fits real node trees. The first two
// tests build a small model in memory with Fixture and pass its bytes to Load, which gives back
// either the clips or nothing and a message. The last one takes shipped models from Resources
// instead, has TreeFor make a matching object tree for each, and plays a clip on it for some
// frames with a ClipPlayer.
TEST(GltfAnimationLoader, ReadsEachAnimationAsAClipInTheGamesAxes) {
  std::string error;
  const auto clips = engine::GltfAnimationLoader::Load(Fixture().Bytes(), error);
  ASSERT_TRUE(clips) << error;
  ASSERT_EQ(clips->size(), 3u);
  const NodeClip& turn = (*clips)[0];
  EXPECT_EQ(turn.name, "turn");
  EXPECT_FALSE(turn.loop);
  EXPECT_FLOAT_EQ(turn.length, 1.0f);
  ASSERT_EQ(turn.tracks.size(), 2u);
  EXPECT_EQ(turn.tracks[0].node, "Arm") << "paths start below the one root node";
  EXPECT_EQ(turn.tracks[0].property, NodeClip::Property::Rotation);
  // Rotation values are quaternions stored as x, y, z, w. A y and w of 0.70711 are the sine and
  // cosine of 45 degrees, which is a yaw of 90 about the positive axis.
  const glm::vec4 yaw = turn.tracks[0].values[1];
  EXPECT_NEAR(yaw.y, 0.70711f, 1e-5f) << "the file's mirrored yaw turns back";
  EXPECT_NEAR(yaw.w, 0.70711f, 1e-5f);
  // Translations share the four-part value type of rotations and leave the last part at 0.
  EXPECT_EQ(turn.tracks[1].values[0], glm::vec4(1, 0, 0, 0)) << "translations mirror in x";
  EXPECT_TRUE((*clips)[1].loop);
  EXPECT_EQ((*clips)[1].tracks[0].node, "Arm/Hand");
  EXPECT_FLOAT_EQ((*clips)[2].length, 0.5f);
}

TEST(GltfAnimationLoader, RefusesWhatItCannotPlay) {
  struct Case {
    const char* what;
    // Makes one change to a sound fixture, so that the refusal can only come from that change.
    std::function<void(Fixture&)> spoil;
    // A piece of the expected message, looked for anywhere in the text; the rest of the wording is
    // free to change.
    const char* error;
  };
  const std::vector<Case> cases = {
      {"cubic keys", [](Fixture& f) { f.LastSampler().interpolation = "CUBICSPLINE"; }, "CUBICSPLINE is not supported"},
      {"morph weights", [](Fixture& f) { f.LastChannel().target_path = "weights"; }, "channel of \"weights\""},
      {"a node outside the scene",
       [](Fixture& f) {
         // The node is added to the model's list but to no scene and no parent, so its index is
         // valid while no path leads to it.
         f.model.nodes.emplace_back().name = "Loose";
         f.LastChannel().target_node = static_cast<int>(f.model.nodes.size()) - 1;
       },
       "not in the scene"},
      {"fewer keys than times",
       [](Fixture& f) { f.Animation("short", false).Vec3(clip_fixture::kArm, "scale", {0, 1}, {{1, 1, 1}}); },
       "1 keys for 2 times"},
      {"times going back",
       [](Fixture& f) {
         f.Animation("back", false).Vec3(clip_fixture::kArm, "scale", {1, 0}, {{1, 1, 1}, {2, 2, 2}});
       },
       "go backwards"},
      {"rotation keys of three", [](Fixture& f) { f.Animation("odd", false).Vec3(clip_fixture::kArm, "rotation", {0}, {{0, 0, 0}}); },
       "the wrong type for rotation"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps one case's damage out of the next.
    Fixture f;
    c.spoil(f);
    std::string error;
    EXPECT_FALSE(engine::GltfAnimationLoader::Load(f.Bytes(), error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

// Object trees for a model's clips: every node path that a clip moves, at the identity.
engine::GameObject* TreeFor(engine::Scene& scene, const engine::ModelClips& clips) {
  engine::GameObject* root = scene.CreateObject("Model");
  // The root is handed back switched off, so the caller can add a player and set its model before
  // anything becomes active.
  root->SetActive(false);
  for (const NodeClip& clip : clips.Clips()) {
    for (const NodeClip::Track& track : clip.tracks) {
      engine::Transform* at = &root->transform();
      size_t start = 0;
      while (start < track.node.size()) {
        // The last name has no slash after it, and the minimum turns "not found" into the end of
        // the path. In "Bip001/Bip001 Pelvis" the first name ends at 6 and the next starts at 7
        // and ends at 20; start then becomes 21 and the loop is over.
        const size_t end = std::min(track.node.find('/', start), track.node.size());
        const std::string name = track.node.substr(start, end - start);
        // Clips and tracks share most of their paths, so a node that is already there is reused. A
        // second one with the same name would split the tree.
        engine::Transform* next = at->Find(name);
        if (!next) next = &scene.CreateObject(name, at)->transform();
        at = next;
        start = end + 1;
      }
    }
  }
  return root;
}

TEST(ShippedClips, TheActorsAndAZombieHaveTheirClipsAndPlayThemOnTheirNodes) {
  testing_support::HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  testing_support::Harness h(options);
  h.RunFrames(1);
  const char* kLeftArm = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L UpperArm";
  struct Case {
    const char* model;
    std::vector<std::string> clips;
    const char* moved;  // a node the first clip turns
  };
  const std::vector<Case> cases = {
      {"Models/Enemies/Anim_JS_jiangshi_jixie05", {"jump1", "idle1", "run1", "attack1", "attack2"}, kLeftArm},
      {"Models/Enemies/Anim_JS_jiangshi_xiaocou03", {"jump1", "idle1", "hit1", "hit2", "hit3", "death1"}, kLeftArm},
      {"Models/Zombies/Anim_JS_jiangshi01", {"idle1", "run1", "jump1"}, "Bip001/Bip001 Pelvis/Bip001 Spine"},
  };
  for (const Case& c : cases) {
    const auto clips = engine::Resources::Get<engine::ModelClips>(c.model);
    ASSERT_TRUE(clips) << c.model;
    engine::GameObject* root = TreeFor(h.Scene(), *clips);
    auto* player = root->AddComponent<engine::ClipPlayer>();
    player->model = clips;
    root->SetActive(true);
    const std::vector<std::string> names = player->ClipNames();
    const std::set<std::string> have(names.begin(), names.end());
    // Only the listed names are required; a model may have more clips.
    for (const std::string& clip : c.clips) EXPECT_TRUE(have.count(clip)) << c.model << " lacks " << clip;
    player->Play(c.clips[0]);
    h.RunFrames(12);
    engine::Transform* node = root->transform().Find(c.moved);
    ASSERT_NE(node, nullptr) << c.moved;
    // TreeFor leaves every node at the identity, so a turn above 0.01 radians can only come from
    // the clip.
    EXPECT_GT(glm::angle(node->LocalRotation()), 0.01f) << c.model << " " << c.clips[0] << " turns " << c.moved;
  }
  // Covers all three models at once, including any node path that a player failed to find below
  // its root.
  EXPECT_TRUE(h.Logs().Errors().empty());
}

}  // namespace
