// The baked-animation player on the headless engine: starts at the end of the frame, loop
// counting and finish callbacks, once-clips holding their pose, cross-fades, suspend and
// resume, unknown names, the shader inputs it leaves on its renderer's material, and the
// clip's own fields wherever the player's copy of them is handed back.
#include <gtest/gtest.h>

#include <functional>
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

// Drives a player through whole frames and compares its public state, its callbacks and its
// renderer's material with what the elapsed time calls for. A request to play or fade is taken up
// at the end of a frame, so the tests ask, run a frame, and then register callbacks or read the
// clip. Early tests state expected numbers outright. Later ones compare with a second account of
// the same playback: Follower, which repeats the timing in plain arithmetic, or another player
// whose material is read after every frame.
HarnessOptions Empty() {
  HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  return options;
}

class Player : public ::testing::Test {
 protected:
  Player() : h(Empty()) { h.RunFrames(1); }
  // The player is made here and not in the constructor because ASSERT macros can't be used in a
  // constructor. A failure here also keeps the test body from running.
  void SetUp() override {
    player = anim_test::MakePlayer(h.Scene());
    ASSERT_EQ(player->AnimationList.size(), 16u) << "the model's baked clips fill the list";
  }
  // Reading through Get() is what brings the pending inputs onto the copy, so tests call this
  // again after running frames.
  const engine::Material& Drawn() const { return *player->Renderer()->material.Get(); }
  // This is the clock animationStartTM is measured on, so the difference of the two is the time
  // since a clip's start.
  float Now() const { return static_cast<float>(engine::Time::TimeSinceSceneLoad()); }

  Harness h;
  CAnimationControl* player = nullptr;
};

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
  // The copy has its own values but still points at the clip's texture, so the baked poses are not
  // duplicated.
  EXPECT_EQ(Drawn().GetTexture("_AnimMap"), player->currentAnimation->animationMaterial->GetTexture("_AnimMap"));

  auto* other = anim_test::MakePlayer(h.Scene(), "Other");
  // These frames put the first player ahead. At the comparison it is five frames in and the other
  // one, and a 22-frame clip has not wrapped in either, so the larger time is the earlier start.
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
  // Read after the frame that starts the clip, since the start time is set by that start and not
  // by the request.
  const float start = player->animationStartTM;
  std::vector<float> at;
  player->RegisterFinishCallback("idle1", this, [&](engine::_Animation& clip) {
    EXPECT_EQ(clip.name, "idle1");
    at.push_back(Now() - start);
  });
  // Half a length beyond the third loop leaves room for late frames without reaching a fourth.
  h.AdvanceGameTime(3.5);
  ASSERT_EQ(at.size(), 3u);
  // A loop is noticed on the first frame after it completes, hence the tolerance of one and a half
  // frames.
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
  // Twice the clip's length, so a callback repeated on later frames or at a second loop would be
  // counted.
  h.AdvanceGameTime(2.0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(player->IsStop());
  EXPECT_FALSE(player->IsPlaying("jump1"));
  // 1 s less 1/30 s is 0.96667 s. The time stays there however long the player then stands.
  EXPECT_NEAR(player->tmpTime, 0.96667f, 1e-5f);
  EXPECT_NEAR(Drawn().GetFloat("_TM"), 0.96667f, 1e-5f) << "the shader shows the held pose";
}

TEST_F(Player, ACrossFadeBlendsFromThePreviousClipAndNeverOutlastsTheNewOne) {
  anim_test::Reshape(*player, "run3", 0.2f, true);
  player->PlayAnimation("idle2");
  h.RunFrames(10);
  engine::_Animation* previous = player->currentAnimation;
  player->CrossFadeAnimation("run3", 0.3f);
  h.RunFrames(1);  // the switch, at the end of this frame
  // Taken right after the switch, as the fraction the fade should go on showing while the new clip
  // moves.
  const float frozen = previous->tmSincePlay / previous->duration;
  EXPECT_TRUE(player->IsPlaying("run3"));
  EXPECT_FALSE(player->IsPlaying("idle2"));
  EXPECT_EQ(player->lastAnimation, previous);
  EXPECT_FLOAT_EQ(player->crossFadeTime, 0.2f) << "the fade is as long as the clip at most";
  h.RunFrames(6);  // 0.1 s into the fade
  EXPECT_TRUE(Drawn().IsKeywordEnabled("_CCROSS_FADE"));
  EXPECT_EQ(Drawn().GetTexture("_CrossFadeAnimMap"), previous->animationMaterial->GetTexture("_AnimMap"));
  // Six frames are 0.1 s, and 0.1 / 0.2 puts the blend near one half. The bounds below keep the
  // check from passing at either end of the fade.
  EXPECT_NEAR(Drawn().GetFloat("_CrossFadeLerp"), player->tmpTime / 0.2f, 1e-5f);
  EXPECT_GT(Drawn().GetFloat("_CrossFadeLerp"), 0.3f);
  EXPECT_LT(Drawn().GetFloat("_CrossFadeLerp"), 0.7f);
  EXPECT_NEAR(Drawn().GetFloat("_CrossFadeTM"), frozen, 1e-5f) << "the previous clip stands where it was left";
  // Eighteen frames since the switch are 0.3 s, past the 0.2 s fade.
  h.RunFrames(12);
  EXPECT_FALSE(player->crossFading);
  EXPECT_FALSE(Drawn().IsKeywordEnabled("_CCROSS_FADE"));
}

TEST_F(Player, ACrossFadeOnAFreshPlayerStartsWithoutAFadeOneFrameLater) {
  // There is no earlier clip to blend from, so the request needs two ends of frame: one to turn it
  // into a plain start, one to carry that out.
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
  // Ten seconds is longer than the whole test, so the time can't wrap and plain differences hold.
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
  // Had the suspended time counted, this would be 2.5 s past the earlier value.
  EXPECT_NEAR(player->tmpTime, before + 0.5f, 0.02f);
}

TEST_F(Player, UnknownNamesLogTheErrorLineAndChangeNothing) {
  player->PlayAnimation("run1");
  h.RunFrames(2);
  engine::_Animation* current = player->currentAnimation;
  // The log is cleared before each request, so a line found afterwards belongs to that request.
  h.Logs().Clear();
  EXPECT_FALSE(player->IsPlaying("dance99"));
  EXPECT_TRUE(h.Logs().Contains("Animation Not Found: dance99"));
  h.Logs().Clear();
  player->RegisterFinishCallback("nope", this, [](engine::_Animation&) {});
  EXPECT_TRUE(h.Logs().Contains("Animation Not Found: nope"));
  h.Logs().Clear();
  player->PlayAnimation("missing");
  // A start is looked up when it is carried out, so the frame has to run before the log and the
  // current clip are checked.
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
  // The owner given here must be the one used to register, since it tells the callback to drop
  // from others on the same clip.
  player->ClearUpdateCallback("idle5", this);
  h.RunFrames(1);
  EXPECT_EQ(updates, 3);
  player->PlayAnimation("idle6");
  h.AdvanceGameTime(0.2);
  player->PlayAnimation("idle5");
  // Long enough for the clip to finish, so a finish callback that had survived the switch would
  // have been called.
  h.AdvanceGameTime(2.0);
  EXPECT_EQ(idle, 0);
}

TEST_F(Player, TheDemoChainsRandomClipsForever) {
  auto* demo = player->gameObject().AddComponent<engine::TestCase>();
  ASSERT_NE(demo, nullptr);
  std::vector<std::string> seen;
  h.RunFrames(3);
  for (int i = 0; i < 240; ++i) {
    h.RunFrames(5);
    ASSERT_NE(player->currentAnimation, nullptr);
    // Looks come 1/12 s apart, and a clip chosen twice running counts once, so the expected number
    // is set well below what 20 s could hold.
    if (seen.empty() || seen.back() != player->currentAnimation->name) seen.push_back(player->currentAnimation->name);
  }
  EXPECT_GE(seen.size(), 8u) << "20 s of clips under a second long each";
}


// Follows a clip the way the player describes it, frame by frame: each frame the clip plays,
// its position (tmSincePlay) gains the frame time, wrapped to the clip's length, and a looping
// clip counts a loop when its time passes a whole number of lengths (one a frame at most).
struct Follower {
  Harness& h;
  CAnimationControl& player;
  const engine::_Animation* clip = nullptr;
  float position = 0;
  int loops = 0;

  // The position is taken over from the clip once it has started, not set to zero, because a start
  // need not reset it.
  void Start(const char* name) {
    player.PlayAnimation(name);
    h.RunFrames(1);
    clip = player.currentAnimation;
    position = clip->tmSincePlay;
    loops = 0;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Decided before the frame runs: a request is carried out at the frame's end, so the clip
      // being left still gains that last frame.
      const bool plays = !player.IsStop() && player.IsActiveAndEnabled() && player.currentAnimation == clip;
      const float start = player.animationStartTM;  // a start at the end of the frame moves it
      h.RunFrames(1);
      if (!plays) continue;
      const float t = static_cast<float>(engine::Time::TimeSinceSceneLoad()) - start;
      // With a length of 0.25 s and t at 0.52 s, two lengths have passed, so a count of 1 becomes
      // 2. After a longer gap the count catches up by one a frame.
      if (!clip->notLoop && t > clip->duration && loops < static_cast<int>(t / clip->duration)) ++loops;
      position += engine::Time::DeltaTime();
      // One subtraction is enough as long as a frame is shorter than the clip.
      if (position > clip->duration) position -= clip->duration;
    }
  }
};

// The player keeps its current clip's position and loop count itself while it plays; the clip
// must hold them whenever it is handed over or looked at: when it stops, is suspended, is left
// for another clip or started again, and inside its callbacks.
TEST_F(Player, TheClipHoldsItsPositionAndLoopsWheneverThePlayerHandsItOver) {
  // Each case steers the player through run and keeps the follower in step by letting frames pass
  // only through it.
  struct Case {
    const char* what;
    float length;
    bool loop;
    std::function<void(Follower&, CAnimationControl&)> run;
  };
  const Case cases[] = {
      {"suspended mid-clip", 10.0f, true,
       [](Follower& f, CAnimationControl& p) {
         f.Frames(25);
         p.SuspendAnimation();
       }},
      {"played out", 0.5f, false, [](Follower& f, CAnimationControl&) { f.Frames(60); }},
      {"counted loops, then suspended", 0.25f, true,
       [](Follower& f, CAnimationControl& p) {
         // 70 frames are 1.17 s, which is four whole lengths of 0.25 s.
         f.Frames(70);
         p.SuspendAnimation();
       }},
      {"suspended, resumed, suspended", 0.3f, true,
       [](Follower& f, CAnimationControl& p) {
         f.Frames(12);
         p.SuspendAnimation();
         f.Frames(10);
         p.ResumeAnimation();
         f.Frames(13);
         p.SuspendAnimation();
       }},
      {"its object made inactive", 0.3f, true,
       [](Follower& f, CAnimationControl& p) {
         f.Frames(25);
         p.gameObject().SetActive(false);
         // These frames must add nothing: the follower skips them because the player is not
         // active.
         f.Frames(3);
       }},
      {"left for another clip", 0.3f, true,
       [](Follower& f, CAnimationControl& p) {
         f.Frames(25);
         p.CrossFadeAnimation("idle1", 0.3f);
         // The first of these frames still belongs to the old clip. The other two are the new
         // clip's and leave the follower alone.
         f.Frames(3);
       }},
      {"started again", 0.3f, true,
       [](Follower& f, CAnimationControl& p) {
         f.Frames(25);
         p.PlayAnimation("idle4");
         // The restart comes at the end of this frame. The loop count is then reset by hand but
         // the position is not, because the clip's position carries on through a restart.
         f.Frames(1);
         f.loops = 0;  // a start counts afresh
         f.Frames(25);
         p.SuspendAnimation();
       }},
      {"seen by its callbacks", 0.25f, true,
       [this](Follower& f, CAnimationControl& p) {
         int seen = 0;
         // The follower adds a frame after it has run, so a callback sees the position from before
         // this frame's gain. The loop count is already raised by then, which is why the finish
         // callback expects one more than the follower has.
         const auto check = [&](engine::_Animation& clip) {
           ++seen;
           EXPECT_FLOAT_EQ(clip.tmSincePlay, f.position) << "inside a callback";
         };
         p.RegisterUpdateCallback("idle4", this, check);
         f.Frames(10);
         p.ClearUpdateCallback("idle4", this);
         f.Frames(10);
         p.RegisterFinishCallback("idle4", this, [&](engine::_Animation& clip) {
           check(clip);
           EXPECT_EQ(clip.loopcount, f.loops + 1) << "a loop's callback sees it counted";
         });
         f.Frames(40);
         p.SuspendAnimation();
         // Ten update calls, plus one per loop after the finish callback was registered. One loop
         // had passed by then, at 20 frames or 0.33 s. The total is taken from the follower
         // because 60 frames end right on a multiple of 0.25 s.
         EXPECT_EQ(seen, 10 + f.loops - 1);
       }},
  };
  for (const Case& c : cases) {
    anim_test::Reshape(*player, "idle4", c.length, c.loop);
    Follower f{h, *player};
    f.Start("idle4");
    c.run(f, *player);
    EXPECT_FLOAT_EQ(f.clip->tmSincePlay, f.position) << c.what;
    EXPECT_EQ(f.clip->loopcount, f.loops) << c.what;
    // Applies when a case ends in the middle of a fade out of the followed clip.
    if (player->crossFading && player->lastAnimation == f.clip) {
      EXPECT_NEAR(Drawn().GetFloat("_CrossFadeTM"), f.position / f.clip->duration, 1e-6f)
          << c.what << ": the fade starts where the clip was left";
    }
    // Puts the shared player back for the next case. The callbacks go before another frame runs,
    // since they refer to locals of a lambda that has returned, and moving to another clip makes
    // the next start a real change.
    player->gameObject().SetActive(true);
    player->ClearAllCallback("idle4");
    player->PlayAnimation("idle2");
    h.RunFrames(1);
  }
}

// A cross-fade into the clip it leaves (a once-clip that has played out, started again) blends
// from that clip's position as it plays, not as it was at the switch.
TEST_F(Player, ACrossFadeIntoTheClipItLeavesFollowsThatClip) {
  anim_test::Reshape(*player, "jump1", 0.4f, false);
  player->PlayAnimation("jump1");
  // The clip is 0.4 s long, so it has played out and holds its last pose when the fade is asked
  // for.
  h.AdvanceGameTime(0.6);
  ASSERT_TRUE(player->IsStop());
  player->CrossFadeAnimation("jump1", 0.3f);
  h.RunFrames(1);
  ASSERT_EQ(player->lastAnimation, player->currentAnimation);
  h.RunFrames(6);
  // Suspending makes the player write its position back to the clip; while it plays, the clip's
  // own field may lag behind.
  player->SuspendAnimation();
  const engine::_Animation& clip = *player->currentAnimation;
  // The material's inputs are set before the frame's time is added to the position, so the drawn
  // fraction is one frame behind the clip.
  const float before = clip.tmSincePlay - engine::Time::DeltaTime();  // the last frame's inputs
  EXPECT_GT(before, 0.05f);
  EXPECT_NEAR(Drawn().GetFloat("_CrossFadeTM"), before / clip.duration, 1e-5f);
}


// The per-frame inputs reach the renderer's material copy only when someone reads it. Two
// players given the same clips at the same times, one's copy read after every frame (so it
// takes them every frame), the other's only at the end of each step, must read the same.
TEST_F(Player, TheMaterialCopyReadsTheSameHoweverSeldomItIsRead) {
  CAnimationControl* watched = anim_test::MakePlayer(h.Scene(), "Watched");
  anim_test::Reshape(*player, "jump1", 0.4f, false);
  anim_test::Reshape(*watched, "jump1", 0.4f, false);
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      h.RunFrames(1);
      // The result is dropped on purpose: the read itself makes this player's copy take the
      // frame's inputs.
      watched->Renderer()->material.Get();
    }
  };
  struct Step {
    const char* what;
    std::function<void(CAnimationControl&)> ask;  // of both players
    int frames;
    std::function<void(CAnimationControl&)> then = nullptr;  // after the frames, before reading
  };
  const auto crossFade = [](const char* clip) {
    // The name is captured by value because the returned function is called after crossFade has
    // ended.
    return [clip](CAnimationControl& p) { p.CrossFadeAnimation(clip, 0.3f); };
  };
  // The steps build on one another: both players carry their clip, fade and material from one to
  // the next, so the order matters.
  const Step steps[] = {
      {"a clip's first frames", [](CAnimationControl& p) { p.PlayAnimation("run2"); }, 6},
      {"a switch, before the new clip's first frame", crossFade("idle1"), 1},
      {"mid-fade", [](CAnimationControl&) {}, 8},
      {"after the fade", [](CAnimationControl&) {}, 20},
      {"suspended", [](CAnimationControl& p) { p.SuspendAnimation(); }, 5},
      {"resumed", [](CAnimationControl& p) { p.ResumeAnimation(); }, 5},
      {"a value set on the copy between frames", [](CAnimationControl& p) {
         // No frame follows before the read, so the 42 must survive: inputs still waiting from
         // earlier frames may not overwrite it. The next step lets a frame replace it.
         p.Renderer()->material.Edit().SetFloat("_TM", 42.0f);
       }, 0},
      {"the next frame after it", [](CAnimationControl&) {}, 1},
      {"a fade into a once-clip that plays out", crossFade("jump1"), 40},
      {"a fade out of it", crossFade("run3"), 4},
      {"the shared material named again mid-fade, then a copy made by someone else", crossFade("idle3"), 3,
       [](CAnimationControl& p) {
         // Done three frames into the fade, so the player goes on with a copy it did not make
         // itself and has to put its inputs on that one.
         p.Renderer()->material.SetShared(p.clipMaterial);
         p.Renderer()->material.Edit();
       }},
      {"its first frames", [](CAnimationControl&) {}, 2},
      {"a clip started on that copy", crossFade("idle2"), 12},
  };
  for (const Step& step : steps) {
    // Both players are asked before a frame runs, so they start in the same frame and have equal
    // times.
    step.ask(*player);
    step.ask(*watched);
    frames(step.frames);
    if (step.then) {
      step.then(*player);
      step.then(*watched);
    }
    // The first read of this player's copy since the last step, so whatever piled up over the
    // frames has to arrive here at once.
    const engine::Material& seldom = *player->Renderer()->material.Get();
    const engine::Material& always = *watched->Renderer()->material.Get();
    for (const char* input : {"_TM", "_CrossFadeLerp", "_CrossFadeTM"}) {
      EXPECT_EQ(seldom.HasProperty(input), always.HasProperty(input)) << step.what << ": " << input;
      // Compared exactly, not within a tolerance, since both should do the same arithmetic on the
      // same times. The default of -1 stands for an input that was not set.
      EXPECT_EQ(seldom.GetFloat(input, -1), always.GetFloat(input, -1)) << step.what << ": " << input;
    }
    EXPECT_EQ(seldom.IsKeywordEnabled("_CCROSS_FADE"), always.IsKeywordEnabled("_CCROSS_FADE")) << step.what;
    EXPECT_EQ(player->Renderer()->Instance().data, watched->Renderer()->Instance().data) << step.what;
  }
}

}  // namespace
