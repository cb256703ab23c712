// The sound manager on the headless game scene. Headless runs have no sound device, so every
// player keeps its state on the engine's clock: positions in a clip are exact and only move
// when frames run.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/session/Global.h"
#include "game/sound/AudioManager.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

// The game scene for a returning player: the home screen, no first run driving a car that
// plays its own loops.
HarnessOptions GameScene() {
  HarnessOptions options = testing_support::OnScene("Game");
  options.storedInts = {{Global::kGameCount, 1}};
  return options;
}

// The game scene's manager.
AudioManager& Manager() {
  AudioManager* found = AudioManager::Instance();
  // GoogleTest's fatal assertions work only in functions that return void, so a missing manager is
  // reported by throwing, before the reference could be formed from null.
  if (!found) throw std::runtime_error("the game scene has no AudioManager");
  return *found;
}

float MasterDecibels() {
  // Starts at a value that no test expects, so a failed read cannot pass for 0 or -80 decibels.
  float value = 1;
  EXPECT_TRUE(engine::AudioMixer::GetFloat(engine::AudioMixer::kMasterVolume, value));
  return value;
}

// The player of a registered sound (an unregistered one fails the test with out_of_range).
engine::AudioSource& Player(AudioManager& m, const std::string& name) { return *m.Sound.at(name); }

// Looks at sounds only. Tracks live in the separate Music map and never appear in this set.
std::set<std::string> PlayingSounds(const AudioManager& m) {
  std::set<std::string> out;
  for (const auto& [name, player] : m.Sound)
    if (player->IsPlaying()) out.insert(name);
  return out;
}

// Stops the sounds but leaves their players registered, so a later request reuses them. Tracks are
// not touched.
void StopAll(AudioManager& m) {
  for (auto& [name, player] : m.Sound) player->Stop();
}

// Boots the game scene for each test and keeps a reference to its manager. A relaunch inside a
// test builds a new scene, so such a test must fetch the manager again and leave m alone.
class Sound : public ::testing::Test {
 protected:
  // One frame runs before the test body, so that the scene's start-up work is done by the time a
  // test looks at the players.
  Sound() : h(GameScene()), m(Manager()) { h.RunFrames(1); }
  // The mixer is shared by the whole process. Without this, a test that ends muted at -80 would
  // leave the next one muted too.
  ~Sound() override { engine::AudioMixer::SetFloat(engine::AudioMixer::kMasterVolume, 0); }

  // Must stay above m: the harness loads the scene in which Manager() then finds the object, and
  // members are built in the order of declaration.
  Harness h;
  AudioManager& m;
};

TEST_F(Sound, WithTheSwitchOffTheMixerSitsAtMinus80AndSoundsStillStartToBeHeardAtOnceWhenOn) {
  EXPECT_EQ(MasterDecibels(), 0) << "the switch is on by default";

  Global::Instance().SetIsSoundOn(false);
  // The switch was changed in the saved settings only, so the new launch has to read it and mute
  // the mixer by itself.
  h.Relaunch();
  AudioManager& off = Manager();
  h.RunFrames(1);
  EXPECT_EQ(MasterDecibels(), -80);
  // By the usual formula, -80 decibels would still be a gain of 0.0001. The mixer treats this
  // level as full silence, so the gain must be exactly 0.
  EXPECT_EQ(engine::AudioMixer::MasterGain(), 0);

  off.PlayZombieDie(3);
  EXPECT_TRUE(off.IsPlaying("僵尸被撞 (3)")) << "sounds run on while muted";
  // No new play request is made between here and the next check on the sound, so it can only be
  // playing because it was started while muted.
  off.OpenAudio(true);
  EXPECT_EQ(MasterDecibels(), 0);
  EXPECT_EQ(engine::AudioMixer::MasterGain(), 1);
  EXPECT_TRUE(off.IsPlaying("僵尸被撞 (3)")) << "and are heard as soon as the switch is on";
  off.OpenAudio(false);
  EXPECT_EQ(MasterDecibels(), -80);
}

TEST_F(Sound, TheFiveZombieHitsHavePlayersBeforeTheFirstKill) {
  // Five and no more: other sounds get their player on first use, and the player counts in later
  // tests build on this number.
  ASSERT_EQ(m.Sound.size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "僵尸被撞 (" + std::to_string(i) + ")";
    EXPECT_TRUE(m.Sound.contains(name)) << name;
    EXPECT_FALSE(m.IsPlaying(name)) << name;
    // The clip must be loaded already, so that the first hit does not have to wait for it.
    EXPECT_TRUE(Player(m, name).clip) << name;
  }
}

// Each event plays its clip; a second request halfway through either starts it over or lets
// it run on.
TEST_F(Sound, EveryEventPlaysItsClipAndRestartsOrRunsOnAsItsModeSays) {
  struct Case {
    const char* event;
    std::function<void(AudioManager&)> play;
    std::vector<std::string> sounds;
    // True when a second request sends the clip back to 0, false when the request leaves a playing
    // clip where it is.
    bool restart;
  };
  // Each event starts from silence and must start exactly the sounds listed. PlayCreateClown is
  // the one entry that starts two. The events that take an index name the variant it selects, so
  // PlayZombieDie(5) must play the clip numbered 5.
  const std::vector<Case> cases = {
      {"PlayBtnClick", [](AudioManager& a) { a.PlayBtnClick(); }, {"普通按键音"}, true},
      {"PlayFlyCar", [](AudioManager& a) { a.PlayFlyCar(); }, {"举起车"}, true},
      {"PlayObstacleThrowCar", [](AudioManager& a) { a.PlayObstacleThrowCar(); }, {"机器人扔车的时候"}, false},
      {"PlayCarDown", [](AudioManager& a) { a.PlayCarDown(); }, {"车被扔落地"}, true},
      {"PlayZombieDie(1)", [](AudioManager& a) { a.PlayZombieDie(1); }, {"僵尸被撞 (1)"}, true},
      {"PlayZombieDie(5)", [](AudioManager& a) { a.PlayZombieDie(5); }, {"僵尸被撞 (5)"}, true},
      {"PlayZombieClownDie", [](AudioManager& a) { a.PlayZombieClownDie(); }, {"小丑僵尸死亡特效"}, true},
      {"PlayCreateMoney", [](AudioManager& a) { a.PlayCreateMoney(); }, {"金钱冒出"}, true},
      {"PlayGetMoney", [](AudioManager& a) { a.PlayGetMoney(); }, {"游戏中收钱"}, true},
      {"PlayGetUIMoney", [](AudioManager& a) { a.PlayGetUIMoney(); }, {"金钱反馈"}, true},
      {"PlayCreateClown", [](AudioManager& a) { a.PlayCreateClown(7); }, {"小丑出现1", "小丑僵尸出现"}, true},
      {"PlayFailUI", [](AudioManager& a) { a.PlayFailUI(); }, {"dying"}, true},
      {"PlaySuccessUI(1)", [](AudioManager& a) { a.PlaySuccessUI(1); }, {"notbad"}, true},
      {"PlaySuccessUI(2)", [](AudioManager& a) { a.PlaySuccessUI(2); }, {"welldone"}, true},
      {"PlayOpenGarage", [](AudioManager& a) { a.PlayOpenGarage(); }, {"打开车库"}, true},
      {"PlayLuckDraw", [](AudioManager& a) { a.PlayLuckDraw(); }, {"读表"}, true},
      {"PlayLuck", [](AudioManager& a) { a.PlayLuck(); }, {"抽奖"}, true},
      {"PlayUnlockCar", [](AudioManager& a) { a.PlayUnlockCar(); }, {"解锁车辆"}, true},
      // The car's loops start over only when they are not already running.
      {"PlayCarDrive(2)", [](AudioManager& a) { a.PlayCarDrive(2, true); }, {"车辆启动后循环(2)"}, false},
      {"PlayCarDrift(3)", [](AudioManager& a) { a.PlayCarDrift(3, true); }, {"漂移 (3)"}, false},
      {"PlayObstacleWalk(1)", [](AudioManager& a) { a.PlayObstacleWalk(1); }, {"机器人走路 (1)"}, false},
      {"PlayObstacleWalk(2)", [](AudioManager& a) { a.PlayObstacleWalk(2); }, {"机器人走路 (2)"}, false},
      {"PlayObstacleAttack", [](AudioManager& a) { a.PlayObstacleAttack(); }, {"机器人攻击"}, false},
      {"PlayPropappear", [](AudioManager& a) { a.PlayPropappear(); }, {"propappear"}, false},
      {"PlayPropgain", [](AudioManager& a) { a.PlayPropgain(); }, {"propgain"}, false},
      {"PlayPropmove", [](AudioManager& a) { a.PlayPropmove(); }, {"propmove"}, false},
      {"PlayThunder", [](AudioManager& a) { a.PlayThunder(); }, {"electricity"}, true},
      {"PlayMissileShoot", [](AudioManager& a) { a.PlayMissileShoot(); }, {"missileshoot"}, true},
      {"PlayMineHit", [](AudioManager& a) { a.PlayMineHit(); }, {"minehit"}, false},
      {"PlayMineCountDown", [](AudioManager& a) { a.PlayMineCountDown(); }, {"countdown"}, false},
      {"PlayMineBoom", [](AudioManager& a) { a.PlayMineBoom(); }, {"mineboom"}, false},
      {"PlayClownhead", [](AudioManager& a) { a.PlayClownhead(); }, {"clownhead"}, false},
      {"PlayClownappear", [](AudioManager& a) { a.PlayClownappear(); }, {"clownappear"}, false},
      {"PlayClownrun", [](AudioManager& a) { a.PlayClownrun(); }, {"clownrun"}, false},
      {"PlayClownbomb", [](AudioManager& a) { a.PlayClownbomb(); }, {"clownbomb"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    c.play(m);
    // The full set is compared, so an event that also starts some other sound fails here.
    EXPECT_EQ(PlayingSounds(m), std::set<std::string>(c.sounds.begin(), c.sounds.end()));
    for (const std::string& name : c.sounds) {
      engine::AudioSource& player = Player(m, name);
      ASSERT_TRUE(player.clip) << name;
      // The middle of the clip is far from both ends, which makes the two modes easy to tell
      // apart. For a clip of 2 seconds, the position after the next request is 0 if it restarted
      // and 1 if it ran on. No frame runs in between, so the clock adds nothing.
      player.SetTime(player.clip->Length() / 2);
    }
    c.play(m);
    for (const std::string& name : c.sounds) {
      engine::AudioSource& player = Player(m, name);
      // Checked separately, because a stopped player could also report a position of 0 and look
      // like a restart.
      EXPECT_TRUE(player.IsPlaying()) << name;
      EXPECT_FLOAT_EQ(player.Time(), c.restart ? 0 : player.clip->Length() / 2) << name;
    }
    // Clears the stage for the next case, whose comparison would otherwise include these sounds.
    StopAll(m);
  }
}

TEST_F(Sound, TwoKillsWithOneHitIndexRestartItAndTwoIndexesPlayTogether) {
  m.PlayZombieDie(2);
  // Moves the second hit away from its beginning, so that a restart can be seen as a jump from 0.2
  // back to 0.
  Player(m, "僵尸被撞 (2)").SetTime(0.2f);
  m.PlayZombieDie(4);
  EXPECT_EQ(PlayingSounds(m), (std::set<std::string>{"僵尸被撞 (2)", "僵尸被撞 (4)"}));
  EXPECT_FLOAT_EQ(Player(m, "僵尸被撞 (2)").Time(), 0.2f) << "another index leaves it alone";
  m.PlayZombieDie(2);
  EXPECT_FLOAT_EQ(Player(m, "僵尸被撞 (2)").Time(), 0) << "the same index starts it over";
}

TEST_F(Sound, IndexesOutsideAnEventsRangePlayNothingAndMakeNoPlayer) {
  // Comparing the number of players before and after shows that a bad index is turned down before
  // a player is made for it. The valid ranges are 1 to 5 for zombie hits, 1 to 2 for success,
  // walking and driving, and 1 to 3 for drifting.
  const size_t players = m.Sound.size();
  m.PlayZombieDie(0);
  m.PlayZombieDie(6);
  m.PlaySuccessUI(0);
  m.PlaySuccessUI(3);
  m.PlayObstacleWalk(3);
  m.PlayCarDrive(0, true);
  m.PlayCarDrive(3, true);
  m.PlayCarDrift(4, true);
  EXPECT_EQ(m.Sound.size(), players);
  EXPECT_TRUE(PlayingSounds(m).empty());
}

TEST_F(Sound, TheCarsLoopsRunOnUntilTheirSwitchGoesOffWhichStopsEveryVariant) {
  m.PlayCarDrive(1, true);
  m.PlayCarDrift(2, true);
  // Half a second of play gives both loops a position to lose. The repeated requests that follow
  // must leave it at 0.5, while a restart would show 0.
  h.AdvanceRealTime(0.5);
  m.PlayCarDrift(2, true);
  m.PlayCarDrive(1, true);
  EXPECT_NEAR(Player(m, "漂移 (2)").Time(), 0.5, 1e-3) << "the same drift keeps running";
  EXPECT_NEAR(Player(m, "车辆启动后循环(1)").Time(), 0.5, 1e-3) << "the same engine keeps running";
  // Another variant starts next to the one already running and does not replace it, so four loops
  // play at once.
  m.PlayCarDrive(2, true);
  m.PlayCarDrift(1, true);
  EXPECT_EQ(PlayingSounds(m),
            (std::set<std::string>{"车辆启动后循环(1)", "车辆启动后循环(2)", "漂移 (1)", "漂移 (2)"}));

  m.PlayCarDrift(3, false);  // any index: every drift stops
  EXPECT_EQ(PlayingSounds(m), (std::set<std::string>{"车辆启动后循环(1)", "车辆启动后循环(2)"}));
  // Index 0 starts nothing when the switch is on, yet with the switch off the index is ignored and
  // both engine loops stop.
  m.PlayCarDrive(0, false);
  EXPECT_TRUE(PlayingSounds(m).empty());
}

TEST_F(Sound, ARobotIdlesWithOneOfItsFiveSoundsAtATime) {
  const std::set<std::string> idle = {"机器人1", "机器人2", "机器人3", "机器人4", "机器人5"};
  std::set<std::string> heard;
  // The idle sound is drawn at random, so many rounds are needed to hear all five. With even
  // draws, the chance that a given one is missed 60 times is 0.8 to the power of 60, about
  // 0.0000015.
  for (int round = 0; round < 60; ++round) {
    m.PlayObstacleIdle(true);
    const std::set<std::string> playing = PlayingSounds(m);
    ASSERT_EQ(playing.size(), 1u);
    // A second request while one idle sound plays must neither add another nor switch to a
    // different one, so the set stays the same.
    m.PlayObstacleIdle(true);
    ASSERT_EQ(PlayingSounds(m), playing) << "no second idle sound while one plays";
    heard.insert(*playing.begin());
    // Odd rounds end the sound through its switch and even rounds let the clip run out, which also
    // shows that idle sounds do not loop. Either way the next round begins in silence.
    if (round % 2) {
      m.PlayObstacleIdle(false);
    } else {
      h.AdvanceRealTime(Player(m, *playing.begin()).clip->Length() + 0.05);  // it ends by itself
    }
    ASSERT_TRUE(PlayingSounds(m).empty());
  }
  EXPECT_EQ(heard, idle);
}

TEST_F(Sound, RandomVariantsAreDrawnFromAllOfTheirClips) {
  struct Case {
    const char* event;
    std::function<void(AudioManager&)> play;
    std::set<std::string> variants;
  };
  const std::vector<Case> cases = {
      {"PlayCarCrash", [](AudioManager& a) { a.PlayCarCrash(); }, {"撞车 (1)", "撞车 (2)", "撞车 (3)"}},
      {"PlayMissileBoom",
       [](AudioManager& a) { a.PlayMissileBoom(); },
       {"missileboom1", "missileboom2", "missileboom3", "missileboom4", "missileboom5"}},
      {"PlayClownhit",
       [](AudioManager& a) { a.PlayClownhit(); },
       {"clownhit", "clownhit2", "clownhit3", "clownhit4"}},
      {"PlayClownmoney",
       [](AudioManager& a) { a.PlayClownmoney(); },
       {"clownmoney", "clownmoney2", "clownmoney3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    std::set<std::string> heard;
    // Sixty draws are plenty for the largest group here, which has five clips.
    for (int i = 0; i < 60; ++i) {
      c.play(m);
      const std::set<std::string> playing = PlayingSounds(m);
      // One request plays one variant, so a call that started several at once would fail here.
      ASSERT_EQ(playing.size(), 1u);
      heard.insert(*playing.begin());
      // The next request would otherwise add its variant to one still playing, and the check for a
      // single sound would fail.
      StopAll(m);
    }
    // Equality works in both directions: each listed clip must turn up, and no clip outside the
    // list may.
    EXPECT_EQ(heard, c.variants);
  }
}

TEST_F(Sound, TheContinueOffersTrackLoopsRestartsAndStops) {
  m.PlayTryAgain(false);
  // Asking to stop must not create a player for the track, so the map stays empty.
  EXPECT_TRUE(m.Music.empty()) << "stopping a track never started does nothing";

  m.PlayTryAgain(true);
  ASSERT_TRUE(m.Music.contains("修车"));
  engine::AudioSource& track = *m.Music.at("修车");
  EXPECT_TRUE(track.loop);
  EXPECT_FALSE(m.IsPlaying("修车")) << "IsPlaying asks about sounds, not tracks";
  // One second past the end of the clip, a track that did not loop would have stopped by itself.
  h.AdvanceRealTime(track.clip->Length() + 1);
  EXPECT_TRUE(track.IsPlaying()) << "past the clip's end";
  // The track is already playing at this point, and the request still sends it back to 0, unlike
  // the car loops, which run on.
  m.PlayTryAgain(true);
  EXPECT_FLOAT_EQ(track.Time(), 0) << "a track starts over even while playing";
  m.PlayTryAgain(false);
  EXPECT_FALSE(track.IsPlaying());

  // Started by its name this time, to show that StopBGMusic also ends a track that was not started
  // through PlayTryAgain.
  m.PlayMusic("修车");
  m.StopBGMusic();
  EXPECT_FALSE(track.IsPlaying());
}

TEST_F(Sound, EachNameGetsOnePlayerForTheManagersLife) {
  for (int i = 0; i < 3; ++i) {
    m.PlayBtnClick();
    m.PlayObstacleAttack();
    m.PreLoad("clownrun");
    m.PlayTryAgain(true);
  }
  // The five zombie hits exist from the start, and the button, the robot attack and the preloaded
  // clown run add three. Repeating the loop adds nothing, since each name reuses its player.
  EXPECT_EQ(m.Sound.size(), 5u + 3u);
  EXPECT_EQ(m.Music.size(), 1u);
  // Every player is an AudioSource component on the manager's own object, so 8 sounds and 1 track
  // make 9 components. A stray one would show that a player was replaced without being removed.
  EXPECT_EQ(m.gameObject().GetComponents<engine::AudioSource>().size(), m.Sound.size() + m.Music.size());
  EXPECT_FALSE(m.IsPlaying("clownrun")) << "a preloaded sound waits to be played";
  m.StopSound("clownrun");
  // Names without a player are ignored by both stop calls, so callers need not know whether a
  // sound was ever played.
  m.StopSound("never registered");
  m.StopMusic("never registered");
  EXPECT_EQ(m.Sound.size(), 5u + 3u) << "stopping registers nothing";
}

// Builds its own harness instead of using the fixture, because the content check has to be relaxed
// before the scene is loaded.
TEST(SoundWithoutContent, AMissingClipLeavesItsPlayerSilent) {
  HarnessOptions options = GameScene();
  options.strictContent = false;  // the missing clip is a content error by design here
  Harness h(options);
  AudioManager& m = Manager();
  m.PlaySound("no such sound", true);
  // The player is registered even though its clip could not be found. It has no clip and does not
  // count as playing, and the request itself must not throw.
  ASSERT_TRUE(m.Sound.contains("no such sound"));
  EXPECT_FALSE(m.Sound.at("no such sound")->clip);
  EXPECT_FALSE(m.IsPlaying("no such sound"));
}

}  // namespace
