// The clip player on the headless engine, on the two-key fixture model: a posed node at known
// times, speed, cross-fade weights, once-clips and their finish callbacks, loops, the queue,
// seeking, unknown names; then the shipped models' clips on their templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/GltfAnimationLoader.h"
#include "engine/resources/Resources.h"
#include "tests/anim/ClipFixture.h"
#include "tests/support/Harness.h"

namespace {

using engine::ClipPlayer;
using testing_support::Harness;
using testing_support::HarnessOptions;

// Drives a ClipPlayer through whole frames of 1/64 s and compares node poses, weights, clip times
// and callbacks with values worked out by hand. Each test on Clips gets its own headless scene
// with one fixture tree, whose player takes the model that FixtureClips loads. Calls to the player
// are made between frames, and the tests run a frame before they read a pose. That frame shows a
// newly started clip at time 0, which is why After runs one frame more than it is asked for. The
// last test builds its own objects to check what is reported when nodes or the model are absent.
HarnessOptions Empty() {
  HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  options.frameSeconds = 1.0 / 64.0;  // exact in floats: clip times add up without rounding
  return options;
}

// A failed load is recorded without ending the test, and the caller gets a model with no clips
// instead of a read through an empty result. A fatal assertion would not compile here, since it
// returns from the function without a value.
std::shared_ptr<const engine::ModelClips> FixtureClips() {
  std::string error;
  auto clips = engine::GltfAnimationLoader::Load(clip_fixture::Fixture().Bytes(), error);
  EXPECT_TRUE(clips) << error;
  return std::make_shared<const engine::ModelClips>(clips ? std::move(*clips) : std::vector<engine::NodeClip>{});
}

class Clips : public ::testing::Test {
 protected:
  Clips() : h(Empty()) { h.RunFrames(1); }
  void SetUp() override {
    root = clip_fixture::MakeTree(h.Scene());
    player = root->AddComponent<ClipPlayer>();
    // The model goes in before the root is switched on, so the player already has its clips when
    // it becomes active.
    player->model = FixtureClips();
    root->SetActive(true);
    arm = root->transform().Find("Arm");
    hand = root->transform().Find("Arm/Hand");
  }
  // Frames after the one in which a clip started: its time is frames / 64 s at speed 1.
  void After(int frames) { h.RunFrames(1 + frames); }

  // Holds the scene that the pointers below lead into; they own nothing and are good only while it
  // lives.
  Harness h;
  engine::GameObject* root = nullptr;
  ClipPlayer* player = nullptr;
  engine::Transform* arm = nullptr;
  engine::Transform* hand = nullptr;
};

TEST_F(Clips, APosedNodesWorldMatrixFollowsItsParentsKeysAtAKnownTime) {
  player->Play("turn");
  After(32);  // 0.5 s: half-way between the two keys
  // The arm's keys run from (1, 0, 0) with no turn to (1, 2, 0) with a yaw of 90 degrees, so
  // half-way it stands at (1, 1, 0) turned by 45. The hand's rest offset is applied last because
  // it is local to the arm.
  const glm::mat4 expected = glm::translate(glm::mat4(1), glm::vec3(1, 1, 0)) *
                             glm::rotate(glm::mat4(1), glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                             glm::translate(glm::mat4(1), glm::vec3(0, 0, 2));
  const glm::mat4& world = hand->LocalToWorld();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(world[c][r], expected[c][r], 1e-4f) << "column " << c << " row " << r;
  EXPECT_NEAR(hand->Position().x, 1 + 2 * 0.70711f, 1e-4f) << "a positive yaw turns the arm to its right";
  EXPECT_EQ(hand->LocalPosition(), glm::vec3(0, 0, 2)) << "a node no clip moves keeps its rest pose";
}

TEST_F(Clips, AClipStartedInAFrameShowsItsFirstKeyThenRunsAtItsSpeed) {
  struct Case {
    float speed;
    int frames;
    float armHeight;
  };
  // The arm climbs 2 units in the clip's one second, so its height is 2 * speed * frames / 64,
  // held between 0 and 2: speed 2 for 16 frames is 0.5 s, or 1 unit. Running backwards from the
  // first key stays at 0, and 96 frames pass the end and stay at 2. Each round also needs Play to
  // start a clip over that is already the current one.
  for (const Case& c : {Case{1, 0, 0.0f}, Case{1, 16, 0.5f}, Case{2, 16, 1.0f}, Case{0.5f, 64, 1.0f},
                        Case{-1, 32, 0.0f}, Case{1, 96, 2.0f}}) {
    player->speed = c.speed;
    player->Play("turn");
    After(c.frames);
    EXPECT_NEAR(arm->LocalPosition().y, c.armHeight, 1e-4f) << "speed " << c.speed << ", " << c.frames << " frames";
  }
}

TEST_F(Clips, ACrossFadeMovesTheWeightsLinearlyAndBlendsUnmovedNodesAtRest) {
  player->Play("lift");
  After(10);
  player->CrossFade("turn", 0.5f);
  struct Case {
    int frames;  // after the frame of the call
    float turn;
  };
  // Starting at -1 makes the first round run 0 - (-1) = 1 frame, the frame of the call itself.
  // Later rounds run just the difference, 8 - 0 and then 16 - 8, so the fade is sampled as it goes
  // on and not started again.
  int ran = -1;
  // The fade lasts 0.5 s, which is 32 frames, so 8 frames give a weight of 8 / 32 = 0.25.
  for (const Case& c : {Case{0, 0.0f}, Case{8, 0.25f}, Case{16, 0.5f}, Case{32, 1.0f}}) {
    h.RunFrames(c.frames - ran);
    ran = c.frames;
    EXPECT_NEAR(player->Weight("turn"), c.turn, 1e-4f) << c.frames << " frames into the fade";
    EXPECT_NEAR(player->Weight("lift"), 1 - c.turn, 1e-4f) << c.frames << " frames into the fade";
    EXPECT_EQ(player->IsPlaying("lift"), c.turn < 1) << "a clip fading out plays until it is gone";
  }
  EXPECT_TRUE(player->IsPlaying("turn"));
  EXPECT_EQ(player->Current(), "turn");

  // Half-way, "turn" (at 0.25 s, arm at 0.5 high) weighs as much as "lift", which leaves the
  // arm at rest (0 high).
  player->Play("lift");
  After(10);
  player->CrossFade("turn", 0.5f);
  After(16);
  EXPECT_NEAR(arm->LocalPosition().y, 0.25f, 1e-4f);
  // The clip "lift" had run 10 frames before the fade and runs 17 more, which puts the hand 27/64
  // high, as it rises one unit a second. At weight 0.5, with "turn" leaving the hand at its rest
  // height of 0, half of that remains.
  EXPECT_NEAR(hand->LocalPosition().y, 0.5f * (27.0f / 64.0f), 1e-4f) << "lift runs on while it fades out";
}

TEST_F(Clips, AFadeIntoTheClipPlayingKeepsItsTimeAndAFadeFromNothingIsWhole) {
  player->CrossFade("lift", 0.5f);
  After(0);
  EXPECT_FLOAT_EQ(player->Weight("lift"), 1.0f) << "nothing to fade from";
  After(32);
  player->CrossFade("lift", 0.5f);
  After(0);
  // The frames so far are 1 + 33 + 1 = 35, and the first showed time 0, hence 34/64. A fade that
  // started the clip over would give 0 here.
  EXPECT_NEAR(player->NormalizedTime("lift"), 34.0f / 64.0f, 1e-4f);
}

TEST_F(Clips, AOnceClipCallsBackOnceAtItsEndAndHoldsItsLastPose) {
  std::vector<std::string> finished;
  player->Play("turn", [&](const std::string& clip) { finished.push_back(clip); });
  // The last frame here shows 63/64 s, one frame short of the clip's end.
  After(63);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(player->IsPlaying("turn"));
  After(1);
  EXPECT_EQ(finished, std::vector<std::string>{"turn"});
  // Frames long after the end show that the callback is not repeated and that the pose stays,
  // although the clip no longer counts as playing.
  h.RunFrames(120);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_FALSE(player->IsPlaying("turn"));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->NormalizedTime("turn"), 1.0f);
  EXPECT_NEAR(arm->LocalPosition().y, 2.0f, 1e-5f);
}

TEST_F(Clips, AClipReplacedOrStoppedBeforeItsEndNeverCallsBack) {
  int calls = 0;
  player->Play("turn", [&](const std::string&) { ++calls; });
  After(30);
  player->Play("lift");
  // Long enough for "turn" to have passed its end, had it still been running: it was replaced at
  // 30/64 s.
  h.RunFrames(120);
  player->CrossFade("grow", 0.1f, [&](const std::string&) { ++calls; });
  // Only 10/64 s of the 0.5 s clip has run when it is stopped, so its end is still ahead.
  After(10);
  player->Stop();
  h.RunFrames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Clips, ALoopWrapsItsTimeAndCountsItsLoopsWithoutFinishing) {
  bool finished = false;
  player->Play("lift", [&](const std::string&) { finished = true; });
  struct Case {
    int frames;  // since the start
    float handHeight;
    float normalized;
  };
  int ran = -1;
  // The pose wraps but the normalized time keeps counting: 176 frames are 2.75 s, so two loops are
  // done and the hand is 0.75 high. At exactly 64 frames the pose is already back at the first key
  // while the time reads 1.
  for (const Case& c : {Case{16, 0.25f, 0.25f}, Case{64, 0.0f, 1.0f}, Case{80, 0.25f, 1.25f}, Case{176, 0.75f, 2.75f}}) {
    h.RunFrames(c.frames - ran);
    ran = c.frames;
    EXPECT_NEAR(hand->LocalPosition().y, c.handHeight, 1e-4f) << c.frames << " frames";
    EXPECT_NEAR(player->NormalizedTime("lift"), c.normalized, 1e-4f) << c.frames << " frames";
  }
  EXPECT_TRUE(player->IsPlaying("lift"));
  EXPECT_FALSE(finished);
}

TEST_F(Clips, AQueuedClipStartsWhenTheCurrentOneEnds) {
  std::vector<std::string> order;
  auto note = [&](const std::string& clip) { order.push_back(clip); };
  player->Play("grow", note);
  player->PlayQueued("turn", note);
  player->PlayQueued("lift", note);
  // The switch happens within the frame that ends "grow": its callback has been made and "turn" is
  // current, but the first pose of "turn" only comes with the next frame.
  After(32);  // "grow" ends after 0.5 s
  EXPECT_EQ(order, std::vector<std::string>{"grow"});
  EXPECT_EQ(player->Current(), "turn");
  After(0);
  EXPECT_NEAR(arm->LocalPosition().y, 0.0f, 1e-5f) << "the queued clip starts from its first key";
  After(64);
  EXPECT_EQ(player->Current(), "lift");
  EXPECT_EQ(order, (std::vector<std::string>{"grow", "turn"}));

  // Behind a looping clip, the queue waits for the loop's end.
  player->PlayQueued("grow");
  EXPECT_EQ(player->Current(), "lift");
  // A waiting clip does make a loop finish. At the end of its pass "lift" calls back and hands
  // over, unlike a loop with nothing queued behind it.
  After(64);
  EXPECT_EQ(player->Current(), "grow");
  EXPECT_EQ(order, (std::vector<std::string>{"grow", "turn", "lift"}));
}

TEST_F(Clips, SeekingShowsTheNewTimeInTheSameFrame) {
  player->Play("turn");
  After(5);
  player->SetNormalizedTime("turn", 0.75f);
  // This frame must show the sought time itself, 0.75 of 2 units. Had it also moved the clip on by
  // 1/64 s, the arm would be at 1.53125, well outside the tolerance.
  h.RunFrames(1);
  EXPECT_NEAR(arm->LocalPosition().y, 1.5f, 1e-4f);
  player->SetNormalizedTime("grow", 0.5f);  // not enabled: nothing
  EXPECT_FLOAT_EQ(player->NormalizedTime("grow"), 0.0f);
}

TEST_F(Clips, AnUnknownNameIsReportedOnceAndChangesNothing) {
  player->Play("lift");
  After(15);
  h.Logs().Clear();
  player->Play("wave");
  player->CrossFade("wave");
  player->PlayQueued("wave");
  EXPECT_FALSE(player->IsPlaying("wave"));
  player->Play("bow");
  // Four requests with a bad name, and one question about it, leave two errors: one for each name,
  // however often and through whichever call it is used.
  const std::vector<std::string> errors = h.Logs().Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("ClipPlayer on \"Fixture\": its model has no clip \"wave\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("\"bow\""), std::string::npos) << errors[1];
  EXPECT_TRUE(player->IsPlaying("lift"));
  After(0);
  // One frame after 15/64 s is 16/64, so the refused calls neither restarted "lift" nor held it
  // up.
  EXPECT_NEAR(hand->LocalPosition().y, 0.25f, 1e-4f);
}

TEST_F(Clips, TheModelGivesTheClipNamesAndLengths) {
  EXPECT_EQ(player->ClipNames(), (std::vector<std::string>{"turn", "lift", "grow"}));
  EXPECT_FLOAT_EQ(player->Length("grow"), 0.5f);
}

TEST(ClipPlayerBinding, NodesMissingBelowThePlayerAndAMissingModelAreReported) {
  Harness h(Empty());
  h.RunFrames(1);
  h.Logs().Clear();
  engine::GameObject* lone = h.Scene().CreateObject("Lone");
  lone->SetActive(false);
  auto* player = lone->AddComponent<ClipPlayer>();
  // The object has no children, so both paths that the clips move are unresolved. "turn" has two
  // tracks on the arm, yet the arm is reported once.
  player->model = FixtureClips();
  lone->SetActive(true);
  engine::GameObject* empty = h.Scene().CreateObject("Empty");
  empty->AddComponent<ClipPlayer>()->Play("turn");
  player->Play("turn");
  h.RunFrames(2);
  const std::vector<std::string> errors = h.Logs().Errors();
  // Stops here on a wrong count, since the checks below index into the list.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("moves \"Arm\", which is not below it"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("moves \"Arm/Hand\""), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("ClipPlayer on \"Empty\": it has no model"), std::string::npos) << errors[2];
}

}  // namespace
