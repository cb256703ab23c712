// The run's lifecycle on the real game scene: stage ends, the robot's throw into the next stage,
// the won level and its slow motion, the wreck and the continue, retries, level progression,
// the quest reports and the money kept across launches.
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/session/Global.h"
#include "game/vehicle/CarEngine.h"
#include "tests/flow/FlowFixture.h"

namespace {

using engine::Time;
using flow_test::FlowTest;
using flow_test::LogLines;
using flow_test::QuestLines;
using Lines = std::vector<std::string>;

// These six build the exact lines the quest log is compared with, so a change of wording in the
// game's reports must be made here too. The number is the level followed by the stage: 32 is level
// 3, stage 2.
std::string Begin(int quest) { return "logQuestBegin " + std::to_string(quest); }
std::string Completed(int quest) { return "logQuestCompleted " + std::to_string(quest); }
std::string Failed(int quest) { return "logQuestFailed " + std::to_string(quest); }
std::string Play(int quest) { return "logClick 00015 Play Stage Times position_x_l=" + std::to_string(quest); }
std::string Win(int quest) { return "logClick 00016 Win Stage Times position_x_l=" + std::to_string(quest); }
std::string Lose(int quest) { return "logClick 00017 Lose Stage Times position_x_l=" + std::to_string(quest); }

// A null parent and a missing child both give null. An expectation that a child is absent
// therefore also passes when the parent is gone, so check the parent first where that matters.
engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

class SessionTest : public FlowTest {
 protected:
  // Launches with `levelsWon` levels won, so the level set up is levelsWon + 1.
  void LaunchAtLevel(int levelsWon) {
    // The count of levels won takes effect at launch, so it is stored through a first launch and
    // picked up by a second. No stage is started in between, so the quest log still begins with
    // the requested level.
    Launch();
    h->Prefs().SetInt(Global::kCurUserLevel, levelsWon);
    Relaunch();
  }
};

TEST_F(SessionTest, LaunchBuildsTheLevelSideBySideWithOnlyTheFirstStageShown) {
  Launch();
  MainManager& s = Session();
  EXPECT_EQ(s.GameLevel, 1);
  ASSERT_EQ(s.MaxStage, 2);
  ASSERT_EQ(s.GameStages.size(), 2u);
  // Stage k stands at x = 500 * k, so the second is at 500, built but inactive until its turn
  // comes.
  for (size_t k = 0; k < s.GameStages.size(); ++k) {
    EXPECT_EQ(s.GameStages[k]->transform().Position(), glm::vec3(500.0f * static_cast<float>(k), 0, 0));
    EXPECT_EQ(s.GameStages[k]->ActiveSelf(), k == 0);
  }
  EXPECT_EQ(s.GameScene.Get(), s.GameStages[0].Get());
  EXPECT_EQ(s.GameScene->Name(), "Stage1_1");
  ASSERT_TRUE(s.GameCar);
  EXPECT_EQ(s.GameCar->Name(), "Car01");
  EXPECT_EQ(s.ObjZombies.size(), 40u);
  EXPECT_EQ(s.MoneySuccess, 400);
  EXPECT_EQ(s.MoneyFailed, 130);
  EXPECT_FALSE(s.IsStopGame);
}

TEST_F(SessionTest, ClearingTheLastStageWinsTheLevelInSlowMotionWithoutARobot) {
  Launch();
  MainManager& s = Session();
  // Setting the number alone builds nothing. RetryGame(true) sets the level up again at the stage
  // just chosen, where RetryGame(false) would go back to stage 1.
  s.GameStage = 2;  // the last stage of level 1
  s.RetryGame(true);
  h->RunFrames(1);
  s.StartGame();
  KillStage();
  EXPECT_TRUE(s.IsStopGame);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
  EXPECT_EQ(QuestLines().back(), Win(12));

  // 0.5 s of game time at a time scale of 0.1 is 5 s of real time.
  const double cleared = Time::RealTime();
  // Stepped in real time, because game time now runs at a tenth of it. 4.95 s stops just short of
  // the end of the slow motion.
  h->AdvanceRealTime(4.95);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
  EXPECT_EQ(h->Find(ContentNames::Effect::kFireworks), nullptr);
  // Stepping single frames finds the frame in which the fireworks appear, so the real time
  // measured below is off by a frame or so at most. The limit of 10 ends the loop if they never
  // come.
  for (int frame = 0; frame < 10 && !h->Find(ContentNames::Effect::kFireworks); ++frame) h->RunFrames(1);
  EXPECT_NEAR(Time::RealTime() - cleared, 5.0, 0.02);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  engine::GameObject* fireworks = h->Find(ContentNames::Effect::kFireworks);
  ASSERT_NE(fireworks, nullptr);
  // At the car (which, without its controller yet, keeps falling where it was made).
  EXPECT_EQ(fireworks->transform().Position().x, s.GameCar->transform().Position().x);
  EXPECT_EQ(fireworks->transform().Position().z, s.GameCar->transform().Position().z);

  // From here the scale is 1 again and the fireworks' own life of 3 s is timed in game time,
  // checked 0.1 s either side.
  const double won = Time::Now();
  RunUntil(won, 2.9);
  EXPECT_NE(h->Find(ContentNames::Effect::kFireworks), nullptr);
  RunUntil(won, 3.1);
  EXPECT_EQ(h->Find(ContentNames::Effect::kFireworks), nullptr);
  // A change of stage would be over 6 s after the clearing. At 8 s there is still no robot and the
  // stage number has not moved, so the last stage leads nowhere.
  RunUntil(won, 8);
  EXPECT_FALSE(s.ObstacleObj);
  EXPECT_EQ(s.GameStage, 2);
}

// Checks the whole timetable of a stage change, in game time from the last kill: the robot at 1 s,
// the grip at 4 s, the stomp at 5.3 s and the next stage at 6 s. Each step is tested 0.05 s before
// and after it is due.
TEST_F(SessionTest, StageTwoOfThreeEndsWithTheRobotThrowingTheCarIntoTheLastStage) {
  LaunchAtLevel(2);  // level 3: three stages
  MainManager& s = Session();
  ASSERT_EQ(s.MaxStage, 3);
  s.StartGame();
  KillStage();
  // The change from stage 1 takes 6 s in all, and the extra 0.1 s puts the clock safely past it.
  h->AdvanceGameTime(6.1);
  ASSERT_EQ(s.GameStage, 2);
  EXPECT_EQ(s.QuestIndex(), 32);
  // The session's own handles move on to the new stage and car, so copies are kept here. They turn
  // false once the old objects are destroyed, which is checked at the end.
  engine::Handle<engine::GameObject> stage2 = s.GameScene;
  engine::Handle<engine::GameObject> car = s.GameCar;

  const double cleared = Time::Now();
  KillStage();
  EXPECT_TRUE(s.IsStopGame);
  RunUntil(cleared, 0.95);
  EXPECT_FALSE(s.ObstacleObj);
  RunUntil(cleared, 1.05);  // after the car's turn
  ASSERT_TRUE(s.ObstacleObj);
  engine::GameObject* robot = s.ObstacleObj.Get();
  EXPECT_EQ(robot->ParentObject(), stage2.Get());
  // The robot stands 4 units from the car on the negative x side, so facing the car means looking
  // along positive x.
  EXPECT_NEAR(robot->transform().Position().x, car->transform().Position().x - 4, 1e-4);
  EXPECT_NEAR(robot->transform().Position().z, car->transform().Position().z, 1e-4);
  EXPECT_NEAR(robot->transform().Forward().x, 1, 1e-5);  // facing the car

  RunUntil(cleared, 3.95);
  EXPECT_EQ(car->ParentObject(), nullptr);
  RunUntil(cleared, 4.05);  // 3 s after the robot came: it holds the car
  engine::GameObject* grip = ChildNamed(robot, ContentNames::Child::kRobotGrip);
  ASSERT_NE(grip, nullptr);
  EXPECT_EQ(car->ParentObject(), grip);
  // With its Rigidbody gone and its local position at zero, the car is carried by the grip instead
  // of being moved by physics.
  EXPECT_EQ(car->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(car->transform().LocalPosition(), glm::vec3(0));

  RunUntil(cleared, 5.25);
  EXPECT_EQ(ChildNamed(stage2.Get(), ContentNames::Effect::kRobotStomp), nullptr);
  RunUntil(cleared, 5.35);  // 4.3 s after the robot came: the stomp
  EXPECT_NE(ChildNamed(stage2.Get(), ContentNames::Effect::kRobotStomp), nullptr);

  RunUntil(cleared, 5.95);
  EXPECT_EQ(s.GameStage, 2);
  RunUntil(cleared, 6.05);  // 5 s after the robot came: the next stage
  EXPECT_EQ(s.GameStage, 3);
  EXPECT_EQ(s.GameStage, s.MaxStage);
  EXPECT_FALSE(stage2);
  EXPECT_FALSE(car);
  // GameStages counts from 0 and GameStage from 1, so stage 3 is entry 2.
  EXPECT_EQ(s.GameScene.Get(), s.GameStages[2].Get());
  EXPECT_TRUE(s.GameScene->ActiveSelf());
  EXPECT_TRUE(s.GameCar);
  EXPECT_FALSE(s.IsStopGame);
  EXPECT_EQ(s.ObjZombies.size(), 80u);
  EXPECT_EQ(s.MoneySuccess, 3 * 600);  // the three stages set up in this attempt
  // The order matters as well as the content: a stage is completed and won before the next begins.
  // StartGame was called once only, so the later Begin and Play lines show that following stages
  // start by themselves.
  EXPECT_EQ(QuestLines(), (Lines{Begin(31), Play(31), Completed(31), Win(31), Begin(32), Play(32), Completed(32),
                                 Win(32), Begin(33), Play(33)}));
}

// A content fault must not strand the player in a stage that has ended: without the throwing
// robot's template the next stage still comes on the throw's timetable, and the fault is logged.
TEST_F(SessionTest, WithoutTheRobotTemplateTheStageChangeStillEndsInTheNextStage) {
  Launch();
  const auto roots = engine::Resources::Roots();
  // The template is removed from a copy inside the test's data directory, so the real content is
  // left alone. Only the first root is swapped; the others stay as they were.
  const std::filesystem::path copy = h->DataDir() / "content-without-robot";
  std::filesystem::copy(roots.front(), copy, std::filesystem::copy_options::recursive);
  std::filesystem::remove(copy / (std::string(ContentNames::Template::kRobot) + ".json"));
  std::vector<std::filesystem::path> patched = roots;
  patched.front() = copy;
  engine::Resources::SetRoots(patched);
  // The launch may already have loaded the robot's template, and a cached one would hide the
  // missing file.
  engine::Resources::ClearCache();
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });

  MainManager& s = Session();
  s.StartGame();
  KillStage();
  h->AdvanceGameTime(6.1);
  // The sink writes into a local vector, so it has to go before the test returns. The roots are
  // shared by the whole process and are put back for the tests that follow.
  engine::Log::RemoveSink(sink);
  engine::Resources::SetRoots(roots);
  engine::Resources::ClearErrors();  // the missing template is this test's own doing
  EXPECT_EQ(s.GameStage, 2);
  EXPECT_FALSE(s.IsStopGame);
  EXPECT_TRUE(s.GameCar);
  bool reported = false;
  for (const auto& line : errors) reported |= line.find(ContentNames::Template::kRobot) != std::string::npos;
  EXPECT_TRUE(reported) << "the missing robot is reported";
}

TEST_F(SessionTest, ACarWithItsControllerParksOnCarPointAndFliesIntoTheNextStage) {
  Launch();
  // The extra root beside this source file supplies the FlyTest car. It must be in place before
  // RetryGame, which makes the car by the name set below.
  engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR,
                               std::filesystem::path(__FILE__).parent_path() / "fixtures/cars"});
  Global::Instance().SetGameCarName("FlyTest");
  MainManager& s = Session();
  s.RetryGame(false);
  // The point of the fixture car: it has a controller, without which there would be no parking on
  // CarPoint and no landing to check.
  ASSERT_TRUE(s.mCarEngine);
  const glm::vec3 carPoint1 = s.GameScene->transform().Find("CarPoint")->Position();
  EXPECT_EQ(s.GameCar->transform().Position(), carPoint1);
  h->RunFrames(1);

  s.StartGame();
  KillStage();
  // Stops just before the change at 6 s, then goes frame by frame, so that landingStart is taken
  // in the frame that brings the new stage.
  h->AdvanceGameTime(5.9);  // the robot's throw
  for (int frame = 0; frame < 30 && s.GameStage == 1; ++frame) h->RunFrames(1);
  ASSERT_EQ(s.GameStage, 2);
  ASSERT_TRUE(s.mCarEngine);
  const glm::vec3 carPoint2 = s.GameScene->transform().Find("CarPoint")->Position();
  EXPECT_EQ(carPoint2, carPoint1 + glm::vec3(500, 0, 0));
  const double landingStart = Time::Now();
  // The flight starts 10 units behind and 10 above CarPoint and lasts 1 s, so elapsed seconds
  // serve directly as the fraction of the flight.
  const glm::vec3 from = carPoint2 + glm::vec3(-10, 10, 0);
  // InQuart: about a sixteenth of the way at half time (give or take the frame it began in).
  RunUntil(landingStart, 0.5);
  const float t = static_cast<float>(Time::Now() - landingStart);
  // At t = 0.5 the fourth power is 0.0625, so the car has covered 0.625 of each 10 units and is
  // still 9.375 behind and above. It then moves at about 5 units a second, so the tolerance of 0.1
  // allows for 0.02 s.
  const glm::vec3 expected = from + (carPoint2 - from) * (t * t * t * t);
  EXPECT_NEAR(s.GameCar->transform().Position().x, expected.x, 0.1);
  EXPECT_NEAR(s.GameCar->transform().Position().y, expected.y, 0.1);
  EXPECT_EQ(h->Find(ContentNames::Effect::kCarLandingDust), nullptr);
  RunUntil(landingStart, 1.02);
  EXPECT_NEAR(s.GameCar->transform().Position().x, carPoint2.x, 1e-3);
  engine::GameObject* dust = h->Find(ContentNames::Effect::kCarLandingDust);
  ASSERT_NE(dust, nullptr);
  EXPECT_EQ(dust->transform().Position(), carPoint2);

  // A wreck and a continue put the new car back on this stage's CarPoint.
  s.OverGame();
  // Lets the wreck's 0.5 s of slow motion run out before the continue.
  h->AdvanceGameTime(0.6);
  s.ContinueGame();
  EXPECT_EQ(s.GameCar->transform().Position(), carPoint2);
  EXPECT_TRUE(s.mCarEngine);
}

TEST_F(SessionTest, AWreckSlowsTheGameThenTheContinueKeepsTheStageAsItWas) {
  Launch();
  MainManager& s = Session();
  s.StartGame();
  // Each destroyed zombie leaves the list, so the front is read afresh on every pass and three
  // different ones die: 37 of 40 remain.
  for (int i = 0; i < 3; ++i) s.DestroyZombie(s.ObjZombies.front().Get(), false);
  h->RunFrames(1);
  const double wrecked = Time::Now();
  s.OverGame();
  EXPECT_TRUE(s.IsStopGame);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.4f);
  // The slow motion is timed in game time: 0.5 s at a scale of 0.4 lasts 1.25 s for the player.
  RunUntil(wrecked, 0.45);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.4f);
  RunUntil(wrecked, 0.55);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);

  engine::Handle<engine::GameObject> oldCar = s.GameCar;
  s.ContinueGame();
  h->RunFrames(1);
  EXPECT_FALSE(oldCar);
  ASSERT_TRUE(s.GameCar);
  EXPECT_NE(ChildNamed(s.GameCar.Get(), ContentNames::Effect::kChangeCar), nullptr);
  EXPECT_FALSE(s.IsStopGame);
  EXPECT_EQ(s.ObjZombies.size(), 37u);
  EXPECT_EQ(s.ClearZombieCount, 3);
  EXPECT_EQ(s.AllZombieCount, 40);
  // A continue reports the same quest as begun and played a second time, after the failure and the
  // loss.
  EXPECT_EQ(QuestLines(), (Lines{Begin(11), Play(11), Failed(11), Lose(11), Begin(11), Play(11)}));
  h->AdvanceGameTime(1.1);
  EXPECT_EQ(ChildNamed(s.GameCar.Get(), ContentNames::Effect::kChangeCar), nullptr);
}

TEST_F(SessionTest, RetryRebuildsTheLevelFromStageOneAndRestartsTheRewards) {
  Launch();
  MainManager& s = Session();
  s.StartGame();
  KillStage();
  h->AdvanceGameTime(6.1);
  ASSERT_EQ(s.GameStage, 2);
  // Rewards add up as stages are set up: 400 for each of the two. The retry must bring this back
  // to 400, not add a third share.
  EXPECT_EQ(s.MoneySuccess, 800);
  // Given a value other than zero so that the reset by the retry can be seen.
  s.ClearClownCount = 2;
  engine::Handle<engine::GameObject> stage2 = s.GameScene;

  s.RetryGame(false);
  h->RunFrames(1);
  EXPECT_FALSE(stage2);
  EXPECT_EQ(s.GameStage, 1);
  EXPECT_EQ(s.GameLevel, 1);
  EXPECT_EQ(s.GameScene->Name(), "Stage1_1");
  EXPECT_EQ(s.MoneySuccess, 400);
  EXPECT_EQ(s.MoneyFailed, 130);
  EXPECT_EQ(s.ClearClownCount, 0);
  EXPECT_EQ(s.ObjZombies.size(), 40u);
}

TEST_F(SessionTest, PastTheLastLevelTheNextLevelIsAnEarlierOne) {
  Launch();
  MainManager& s = Session();
  // Levels without a folder build no stages; the draw is what is checked here.
  struct Case {
    int maxLevel;
    std::set<int> expected;
    int wins;
  };
  // The last level is left out of the draw unless it is the only one. The number of wins makes a
  // missed level unlikely: with even chances, 40 draws from four levels miss one about 4 times in
  // 100,000.
  const Case cases[] = {{5, {1, 2, 3, 4}, 40}, {3, {1, 2}, 20}, {1, {1}, 5}};
  for (const auto& [maxLevel, expected, wins] : cases) {
    s.MaxLevel = maxLevel;
    std::set<int> drawn;
    for (int i = 0; i < wins; ++i) {
      // NextLevel overwrites the level with its draw, so it is put back to the last one each time;
      // from a lower level the call would only step up by one.
      s.GameLevel = maxLevel;
      s.NextLevel();
      drawn.insert(s.GameLevel);
      EXPECT_EQ(s.GameStage, 1);
      h->RunFrames(1);
    }
    EXPECT_EQ(drawn, expected) << "MaxLevel " << maxLevel;
  }
  s.MaxLevel = 3;
  s.GameLevel = 1;
  s.NextLevel();
  EXPECT_EQ(s.GameLevel, 2);
  EXPECT_EQ(s.GameScene->Name(), "Stage2_1");
  EXPECT_EQ(s.MoneySuccess, 500);  // the new level's first stage only
}

TEST_F(SessionTest, ARelaunchPastTheLastLevelSetsUpTheLastLevel) {
  LaunchAtLevel(30);
  MainManager& s = Session();
  EXPECT_EQ(s.CurUserLevel, 30);
  EXPECT_EQ(s.GameLevel, s.MaxLevel);
  EXPECT_EQ(s.GameScene->Name(), "Stage" + std::to_string(s.MaxLevel) + "_1");
  // The quest number follows the 30 levels won: level 31, stage 1 gives 311.
  EXPECT_EQ(s.QuestIndex(), 311);
}

TEST_F(SessionTest, MoneyIsStoredOnFocusLossAndQuitAndTheFirstQuitIsReportedOnce) {
  Launch();
  Session().SetBigTotalMoney(BigInteger(12345));
  EXPECT_EQ(ToDecimalString(Global::Instance().TotalMoney()), "12345") << "the bank is stored as it changes";
  h->App().OnFocusChanged(false);
  EXPECT_EQ(ToDecimalString(Global::Instance().TotalMoney()), "12345");
  // No focus loss follows this amount, so finding it after the relaunch does not depend on that
  // path.
  Session().SetBigTotalMoney(BigInteger(777));

  // Taken before the relaunch, because the quit reports how long this first run lasted.
  const double seconds = Time::RealTime();
  Relaunch();
  EXPECT_EQ(ToDecimalString(Session().BigTotalMoney()), "777");
  Lines quits;
  for (const auto& line : LogLines())
    if (line.find("0000") != std::string::npos && line.find("First") != std::string::npos) quits.push_back(line);
  ASSERT_EQ(quits.size(), 2u);
  const std::string secondsPrefix = "logClick 00002 First Leave Game flag_s=";
  // Asks whether the line starts with the prefix. It is an ASSERT because the next line cuts the
  // prefix off and parses the rest as a number.
  ASSERT_EQ(quits[0].rfind(secondsPrefix, 0), 0u) << quits[0];
  EXPECT_NEAR(std::stod(quits[0].substr(secondsPrefix.size())), seconds, 0.05);
  EXPECT_EQ(quits[1], "logClick 00003 First Play Times flag_s=1");  // the runs started so far
  EXPECT_EQ(Global::Instance().GameFirst(), 1);

  // The log keeps the lines of earlier runs, so only those added by the second quit and later are
  // searched.
  const size_t before = LogLines().size();
  Relaunch();
  Lines after = LogLines();
  for (size_t i = before; i < after.size(); ++i) EXPECT_EQ(after[i].find("First"), std::string::npos) << after[i];
}

}  // namespace
