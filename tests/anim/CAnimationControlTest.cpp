// The baked-animation player on the headless engine: starts at the end of the frame, loop
// counting and finish callbacks, once-clips holding their pose, cross-fades, suspend and
// resume, unknown names, and the shader inputs it leaves on its renderer's material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "tests/anim/AnimTestPlayer.h"
#include "tests/support/Harness.h"

namespace {

using engine::CAnimationControl;
using testing_support::Harness;
using testing_support::HarnessOptions;

HarnessOptions Empty() {
  HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  return options;
}

// The harness is built and has run one frame before SetUp makes the player in its scene, so every
// test starts from a loaded scene. `player` points into that scene and lasts only as long as `h`.
class Player : public ::testing::Test {
 protected:
  Player() : h(Empty()) { h.RunFrames(1); }
  void SetUp() override {
    player = anim_test::MakePlayer(h.Scene());
    ASSERT_EQ(player->AnimationList.size(), 16u) << "the model's baked clips fill the list";
  }
  // Looks the material up on each call, because a start gives the renderer its own copy and a
  // reference kept from before would show the wrong one.
  const engine::Material& Drawn() const { return *player->Renderer()->material.Get(); }
  // Counts in the same seconds as `animationStartTM`, so the difference of the two is the time
  // since the clip began.
  float Now() const { return static_cast<float>(engine::Time::TimeSinceSceneLoad()); }

  Harness h;
  CAnimationControl* player = nullptr;
};

// PlayAnimation only asks for the clip; the switch comes at the end of the frame, so the same
// queries are made before and after one frame.
TEST_F(Player, AStartTakesEffectAtTheEndOfTheFrameWithItsOwnCopyOfTheClipMaterial) {
  player->PlayAnimation("run2");
  EXPECT_FALSE(player->IsPlaying("run2"));
  EXPECT_TRUE(player->IsStop());
  h.RunFrames(1);
  EXPECT_TRUE(player->IsPlaying("run2"));
  EXPECT_FALSE(player->IsStop());
  ASSERT_NE(player->currentAnimation, nullptr);
  EXPECT_NEAR(player->currentAnimation->duration, 11.0f / 30.0f, 1e-4f) << "the length comes from \"_AnimLen\"";
  EXPECT_TRUE(player->Renderer()->material.HasOwnCopy());
  EXPECT_NE(&Drawn(), player->currentAnimation->animationMaterial.get());
  EXPECT_EQ(Drawn().GetTexture("_AnimMap"), player->currentAnimation->animationMaterial->GetTexture("_AnimMap"));

  auto* other = anim_test::MakePlayer(h.Scene(), "Other");
  // Three frames put the second player behind the first. The clip lasts 11/30 s, or 22 frames at
  // 60 a second, and the first player is only about 5 frames in when compared, so neither has
  // wrapped and the larger `_TM` is the older start.
  h.RunFrames(3);
  other->PlayAnimation("run2");
  h.RunFrames(2);
  EXPECT_NE(player->Renderer()->material.Get(), other->Renderer()->material.Get());
  EXPECT_GT(Drawn().GetFloat("_TM"), other->Renderer()->material.Get()->GetFloat("_TM"))
      << "zombies on one clip keep their own times";
}

TEST_F(Player, ALoopingClipCallsBackAtEveryCompletedLoopAndCountsThem) {
  anim_test::Reshape(*player, "idle1", 1.0f, true);
  player->PlayAnimation("idle1");
  h.RunFrames(1);
  // Read after the frame has run, since the start time is only set when the clip really begins.
  const float start = player->animationStartTM;
  std::vector<float> at;
  player->RegisterFinishCallback("idle1", this, [&](engine::_Animation& clip) {
    EXPECT_EQ(clip.name, "idle1");
    at.push_back(Now() - start);
  });
  // On a 1 s clip, 3.5 s completes loops at 1, 2 and 3 s and stops halfway through the fourth, so
  // frame rounding can't change the count.
  h.AdvanceGameTime(3.5);
  ASSERT_EQ(at.size(), 3u);
  // Callbacks come on frames, so each may be off by a frame; the tolerance is one and a half
  // frames at 60 a second.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[static_cast<size_t>(i)], i + 1.0f, 1.5f / 60) << "loop " << i + 1;
  EXPECT_EQ(player->currentAnimation->loopcount, 3);
  EXPECT_TRUE(player->IsPlaying("idle1"));
}

TEST_F(Player, AOnceClipHoldsThePoseAThirtiethBeforeItsEndAndCallsBackOnce) {
  anim_test::Reshape(*player, "jump1", 1.0f, false);
  player->PlayAnimation("jump1");
  h.RunFrames(1);
  int calls = 0;
  player->RegisterFinishCallback("jump1", this, [&](engine::_Animation&) { ++calls; });
  // Twice the clip's length, so that a second callback would have had time to come.
  h.AdvanceGameTime(2.0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(player->IsStop());
  EXPECT_FALSE(player->IsPlaying("jump1"));
  // The pose is held at 1 - 1/30 = 0.96667 s. As the clip is 1 s long, seconds and share of the
  // clip are the same number, and `_TM` can be checked against it too.
  EXPECT_NEAR(player->tmpTime, 0.96667f, 1e-5f);
  EXPECT_NEAR(Drawn().GetFloat("_TM"), 0.96667f, 1e-5f) << "the shader shows the held pose";
}

TEST_F(Player, ACrossFadeBlendsFromThePreviousClipAndNeverOutlastsTheNewOne) {
  // Shorter than the 0.3 s fade asked for below, so the fade must be cut to 0.2 s.
  anim_test::Reshape(*player, "run3", 0.2f, true);
  player->PlayAnimation("idle2");
  h.RunFrames(10);
  engine::_Animation* previous = player->currentAnimation;
  player->CrossFadeAnimation("run3", 0.3f);
  h.RunFrames(1);  // the switch, at the end of this frame
  // Taken after the switch, because the old clip still advances during the frame in which the fade
  // is requested. From here on its time must not move.
  const float frozen = previous->tmSincePlay / previous->duration;
  EXPECT_TRUE(player->IsPlaying("run3"));
  EXPECT_FALSE(player->IsPlaying("idle2"));
  EXPECT_EQ(player->lastAnimation, previous);
  EXPECT_FLOAT_EQ(player->crossFadeTime, 0.2f) << "the fade is as long as the clip at most";
  // 0.1 s of a 0.2 s fade puts the blend near 0.5. The limits 0.3 and 0.7 below leave about two
  // frames of slack on either side.
  h.RunFrames(6);  // 0.1 s into the fade
  EXPECT_TRUE(Drawn().IsKeywordEnabled("_CCROSS_FADE"));
  EXPECT_EQ(Drawn().GetTexture("_CrossFadeAnimMap"), previous->animationMaterial->GetTexture("_AnimMap"));
  EXPECT_NEAR(Drawn().GetFloat("_CrossFadeLerp"), player->tmpTime / 0.2f, 1e-5f);
  EXPECT_GT(Drawn().GetFloat("_CrossFadeLerp"), 0.3f);
  EXPECT_LT(Drawn().GetFloat("_CrossFadeLerp"), 0.7f);
  EXPECT_NEAR(Drawn().GetFloat("_CrossFadeTM"), frozen, 1e-5f) << "the previous clip stands where it was left";
  // Makes 18 frames, or 0.3 s, since the switch: past the 0.2 s fade.
  h.RunFrames(12);
  EXPECT_FALSE(player->crossFading);
  EXPECT_FALSE(Drawn().IsKeywordEnabled("_CCROSS_FADE"));
}

// With no previous clip there is nothing to blend from, so the request becomes a plain start. That
// costs a second end of frame, and `lastAnimation` stays null.
TEST_F(Player, ACrossFadeOnAFreshPlayerStartsWithoutAFadeOneFrameLater) {
  player->CrossFadeAnimation("idle3", 0.3f);
  h.RunFrames(1);
  EXPECT_FALSE(player->IsPlaying("idle3")) << "the fade hands over to a plain start at the next end of frame";
  h.RunFrames(1);
  EXPECT_TRUE(player->IsPlaying("idle3"));
  EXPECT_FALSE(player->crossFading);
  EXPECT_EQ(player->lastAnimation, nullptr);
  h.RunFrames(1);
  EXPECT_FALSE(Drawn().IsKeywordEnabled("_CCROSS_FADE"));
}

TEST_F(Player, SuspendedTimeDoesNotCountWhenTheClipResumes) {
  // Ten seconds is longer than the whole test, so the time can't wrap and hide suspended seconds
  // that were wrongly counted: those would give `before` + 2.5 instead of `before` + 0.5.
  anim_test::Reshape(*player, "idle4", 10.0f, true);
  player->PlayAnimation("idle4");
  h.RunFrames(1);
  h.AdvanceGameTime(1.0);
  const float before = player->tmpTime;
  player->SuspendAnimation();
  EXPECT_TRUE(player->IsStop());
  h.AdvanceGameTime(2.0);
  EXPECT_FLOAT_EQ(player->tmpTime, before) << "nothing is updated while suspended";
  player->ResumeAnimation();
  EXPECT_NEAR(player->suspendTM, 2.0f, 0.02f);
  h.AdvanceGameTime(0.5);
  EXPECT_NEAR(player->tmpTime, before + 0.5f, 0.02f);
}

TEST_F(Player, UnknownNamesLogTheErrorLineAndChangeNothing) {
  // A clip must already be running, or there would be nothing for an unknown name to disturb.
  player->PlayAnimation("run1");
  h.RunFrames(2);
  engine::_Animation* current = player->currentAnimation;
  // Cleared before each call, so that the line found can only come from that call.
  h.Logs().Clear();
  EXPECT_FALSE(player->IsPlaying("dance99"));
  EXPECT_TRUE(h.Logs().Contains("Animation Not Found: dance99"));
  h.Logs().Clear();
  player->RegisterFinishCallback("nope", this, [](engine::_Animation&) {});
  EXPECT_TRUE(h.Logs().Contains("Animation Not Found: nope"));
  h.Logs().Clear();
  player->PlayAnimation("missing");
  // A start is handled at the end of the frame, so only after this frame could the bad name have
  // replaced the running clip.
  h.RunFrames(1);
  EXPECT_TRUE(h.Logs().Contains("Animation Not Found: missing"));
  EXPECT_EQ(player->currentAnimation, current);
  EXPECT_FALSE(player->IsStop());
}

TEST_F(Player, StartingAnotherClipClearsTheCallbacksOfTheOneLeft) {
  int idle = 0, updates = 0;
  player->PlayAnimation("idle5");
  h.RunFrames(1);
  player->RegisterFinishCallback("idle5", this, [&](engine::_Animation&) { ++idle; });
  player->RegisterUpdateCallback("idle5", this, [&](engine::_Animation&) { ++updates; });
  h.RunFrames(3);
  EXPECT_EQ(updates, 3);
  // Takes the same clip name and owner as the registration. The count must then stay at 3 although
  // the clip plays on.
  player->ClearUpdateCallback("idle5", this);
  h.RunFrames(1);
  EXPECT_EQ(updates, 3);
  player->PlayAnimation("idle6");
  h.AdvanceGameTime(0.2);
  // Goes back to the first clip, so that a finish callback left over from its earlier run would
  // get the chance to fire.
  player->PlayAnimation("idle5");
  h.AdvanceGameTime(2.0);
  EXPECT_EQ(idle, 0);
}

TEST_F(Player, TheDemoChainsRandomClipsForever) {
  auto* demo = player->gameObject().AddComponent<engine::TestCase>();
  ASSERT_NE(demo, nullptr);
  std::vector<std::string> seen;
  h.RunFrames(3);
  // 240 rounds of 5 frames are 1200 frames, or 20 s at 60 a second. Only a change of name is
  // recorded, so a clip drawn twice in a row counts once and the expected minimum is kept low.
  for (int i = 0; i < 240; ++i) {
    h.RunFrames(5);
    ASSERT_NE(player->currentAnimation, nullptr);
    if (seen.empty() || seen.back() != player->currentAnimation->name) seen.push_back(player->currentAnimation->name);
  }
  EXPECT_GE(seen.size(), 8u) << "20 s of clips under a second long each";
}

}  // namespace
