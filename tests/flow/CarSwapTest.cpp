// Swapping the car outside a run (the garage's choice, a lent trial car) and the fitting rig:
// the stage, the bank and the chase camera carry over to the new car.
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/catalog/ContentNames.h"
#include "game/screens/UIManager.h"
#include "game/vehicle/CarCameraFollow.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"
#include "tests/flow/FlowFixture.h"

namespace {

using engine::GameObject;
using flow_test::FlowTest;

// The camera is looked up afresh on each call, and a missing main camera or follower gives null,
// so the test asserts the result before it reads Target.
CarCameraFollow* ChaseCamera() {
  engine::Camera* main = engine::Camera::Main();
  return main ? main->gameObject().GetComponent<CarCameraFollow>() : nullptr;
}

// One way of swapping and what the session must say afterwards. The last two names part company
// for a lent car: Car03 is driven and stands in UseRandomCarName, while CarName stays Car01.
struct SwapCase {
  const char* what;
  bool lent;            // ChangeCarByName("Car03") instead of ChangeCar() with "Car02" stored
  const char* newCar;   // the car driven afterwards
  const char* carName;  // MainManager.CarName afterwards
  const char* lentName; // MainManager.UseRandomCarName afterwards
};

// FlowTest already derives from testing::Test, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base.
class CarSwapTest : public FlowTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(CarSwapTest, TheNewCarParksOnTheStageWithTheBankAndTheCameraKept) {
  const SwapCase& c = GetParam();
  Launch();
  MainManager& s = Session();
  s.AddMoney(250);
  h->RunFrames(1);
  const BigInteger bank = s.BigTotalMoney();
  engine::Handle<GameObject> stage = s.GameScene;
  // Handles are used because the swap removes the old car: the handle then tests false, where a
  // raw pointer would dangle.
  engine::Handle<GameObject> oldCar = s.GameCar;
  const glm::vec3 carPoint = stage->transform().Find(ContentNames::Child::kCarPoint)->Position();
  // The old car stands about 7.6 units from CarPoint, so a new car that merely took over its
  // position would fail the distance check below.
  s.GameCar->transform().SetPosition(carPoint + glm::vec3(7, 0, 3));  // somewhere on the stage

  if (c.lent) {
    s.ChangeCarByName("Car03");
  } else {
    // ChangeCar takes no name, so the choice has to be stored before the call.
    Global::Instance().SetGameCarName("Car02");
    s.ChangeCar();
  }
  h->RunFrames(1);

  ASSERT_TRUE(s.GameCar);
  EXPECT_FALSE(oldCar);
  EXPECT_EQ(s.GameCar->Name(), c.newCar);
  EXPECT_EQ(s.CarName, c.carName);
  EXPECT_EQ(s.UseRandomCarName, c.lentName);
  // The session keeps its own reference to the car's engine, which must move to the new car along
  // with GameCar.
  EXPECT_EQ(s.mCarEngine.Get(), s.GameCar->GetComponent<CarEngine>());
  EXPECT_LT(glm::distance(s.GameCar->transform().Position(), carPoint), 1e-3f);
  EXPECT_EQ(s.GameScene.Get(), stage.Get());
  EXPECT_EQ(s.GameStage, 1);
  EXPECT_EQ(s.BigTotalMoney(), bank);
  ASSERT_NE(ChaseCamera(), nullptr);
  EXPECT_EQ(ChaseCamera()->Target.Get(), &s.GameCar->transform());
  EXPECT_FALSE(InputManager::Instance()->CanDrift());

  // Only the lent car arrives with the swap effect, which lasts a second.
  const engine::Transform* effect = s.GameCar->transform().Find(ContentNames::Effect::kChangeCar);
  EXPECT_EQ(effect != nullptr, c.lent);
  // 1.1 s is just past the effect's one second. The child is then looked up again, since the
  // pointer found earlier may no longer be valid.
  h->AdvanceGameTime(1.1);
  EXPECT_EQ(s.GameCar->transform().Find(ContentNames::Effect::kChangeCar), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Swaps, CarSwapTest,
                         ::testing::Values(SwapCase{"StoredCar", false, "Car02", "Car02", ""},
                                           SwapCase{"LentCar", true, "Car03", "Car01", "Car03"}),
                         [](const auto& info) { return std::string(info.param.what); });

class FittingTest : public FlowTest {};

TEST_F(FittingTest, TheCarRidesTheRigForFiveSecondsThenTheBarPressesThePropsButton) {
  Launch();
  // Two uses are stored so that the count tells one press (1) from none (2) or a double press (0).
  Global::Instance().SetUnlockProp(4, true);
  Global::Instance().SetUsedProp(4, true);
  Global::Instance().SetPropCount(4, 2);
  UIManager::Instance()->CheckPropUnLock();
  MainManager& s = Session();
  engine::Handle<GameObject> car = s.GameCar;
  auto* body = car->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  // Taken before EquipProp, so the frame run after it counts towards the 4.9 and 5.1 s marks,
  // which RunUntil measures from here and not from its last call.
  const double start = engine::Time::Now();
  s.EquipProp(4);
  h->RunFrames(1);

  GameObject* rig = h->Find("Model_props_zhuangpei_01");
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(car->transform().Parent(), rig->transform().Find(ContentNames::Child::kFittingRigCar));
  EXPECT_FALSE(body->UseGravity());
  EXPECT_FALSE(InputManager::Instance()->CanDrift());
  auto* clip = rig->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsPlaying("fit"));

  // The two marks bracket the five seconds: at 4.9 s the car is still on the rig with both uses
  // left, and by 5.1 s it is off the rig with gravity and drifting back and one use spent.
  RunUntil(start, 4.9);
  EXPECT_NE(car->transform().Parent(), nullptr);
  EXPECT_EQ(Global::Instance().GetPropCount(4), 2);
  RunUntil(start, 5.1);
  EXPECT_EQ(car->transform().Parent(), nullptr);
  EXPECT_TRUE(body->UseGravity());
  EXPECT_TRUE(InputManager::Instance()->CanDrift());
  EXPECT_EQ(Global::Instance().GetPropCount(4), 1) << "the bar pressed the prop's button";
  EXPECT_NE(h->Find("Model_props_zhuangpei_01"), nullptr);  // the rig stays
}

TEST_F(FittingTest, WithoutACarNothingIsFitted) {
  Launch();
  MainManager& s = Session();
  s.ClearGameScene();
  h->RunFrames(1);
  // A fitted rig stays in the scene, as the test above shows, so finding none a frame later means
  // that the fitting never began.
  s.EquipProp(1);
  h->RunFrames(1);
  EXPECT_EQ(h->Find("Model_props_zhuangpei_01"), nullptr);
}

}  // namespace
