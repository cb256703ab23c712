/*
 * Drives the garage manager directly, without the garage screen, and checks what a choice, a draw
 * or a relaunch leaves in the global state, the stored preferences, the paints and the car
 * objects. Locks are changed either through the manager or by writing the integer stored under the
 * type's own name, 1 for unlocked and 0 for locked. Each test launches the game first, because the
 * manager and the session it asks for belong to the running game.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/Rotate.h"
#include "tests/garage/GarageFixture.h"

namespace garage_test {
namespace {

// The set holds paint pointers, so two variants sharing one paint would leave it smaller than the
// catalogue and fail the last check.
TEST_F(GarageTest, EveryVariantIsItsOwnTemplateDrawnWithItsOwnPaint) {
  Launch();
  std::set<const engine::Material*> materials;
  for (const std::string& type : Garage().CarTypeDic().Types()) {
    for (const CarType& variant : Garage().CarTypeDic().Variants(type)) {
      auto car = engine::Resources::Load(Garage().CarPath + variant.CarName);
      ASSERT_TRUE(car) << variant.CarName;
      const engine::Transform* chassis = car->Root().transform().Find("Base/Chasis");
      ASSERT_TRUE(chassis) << variant.CarName;
      EXPECT_EQ(chassis->gameObject().GetComponent<engine::MeshRenderer>()->material.Shared(), variant.CarMat) << variant.CarName;
      materials.insert(variant.CarMat.get());
    }
    // A colour change has to land on another colour, which takes at least two variants.
    EXPECT_GE(Garage().CarTypeDic().Variants(type).size(), 2u) << type;
  }
  EXPECT_GT(Garage().CarTypeDic().Types().size(), 9u);  // both pages of the car list hold cars
  EXPECT_EQ(materials.size(), Garage().CarTypes.size());
}

// The first type is locked by hand before the garage loads its car, so the unlock seen afterwards
// must come from that load. The turntable's copy turns with Rotate and has no CarEngine, unlike a
// car that is driven.
TEST_F(GarageTest, AFreshInstallDrivesTheDefaultCarAndOpeningTheGarageUnlocksTheFirstType) {
  Launch();
  Global& global = Global::Instance();
  EXPECT_EQ(global.GameCarName(), "Car01");
  EXPECT_EQ(global.GameCarTypeName(), "Car01");
  const std::string first = Garage().CarTypeDic().Types().front();
  h->Prefs().SetInt(first, 0);
  Garage().LoadCarObj(true);
  h->RunFrames(1);
  EXPECT_TRUE(global.IsUnlockCarType(first));
  ASSERT_TRUE(Garage().Car());
  EXPECT_EQ(Garage().Car()->GetComponent<CarEngine>(), nullptr);
  EXPECT_NE(Garage().Car()->GetComponent<Rotate>(), nullptr);
}

// Passing true selects the type as locked. The black goes into the paint of the first variant,
// which is why Car03_2 is checked as well as other types.
TEST_F(GarageTest, ALockedTypeIsASilhouetteOfItsFirstVariantOnly) {
  Launch();
  Garage().SelectCarType("Car03", true);
  h->RunFrames(1);
  ASSERT_TRUE(Garage().Car());
  EXPECT_EQ(ChassisColor(*Garage().Car()), kBlack);
  EXPECT_EQ(PaintColor("Car03"), kBlack);
  for (const char* other : {"Car03_2", "Car01", "Car04"}) EXPECT_EQ(PaintColor(other), kWhite) << other;
  ASSERT_TRUE(Session().GetGameCar());
  EXPECT_EQ(ChassisColor(*Session().GetGameCar()), kWhite);  // the road car keeps its paint
  EXPECT_FALSE(Global::Instance().IsUnlockCarType("Car03"));
  // The black sits in the catalogue's paint and not just on the preview, so it stays until this
  // call puts white back.
  Garage().ResetCarMat();
  EXPECT_EQ(PaintColor("Car03"), kWhite);
}

// Colour indexes count from 0 while the names count from 1 and the first has no suffix, so index 2
// is Car05_3. Going to Car01 and back shows that the colour is remembered per type.
TEST_F(GarageTest, AnUnlockedTypeShowsItsLastChosenColour) {
  Launch();
  Global& global = Global::Instance();
  Garage().SelectCarType("Car05", false);
  EXPECT_EQ(global.GameCarName(), "Car05");  // no colour chosen yet: the first
  EXPECT_EQ(global.GameCarTypeName(), "Car05");
  EXPECT_TRUE(global.IsUnlockCarType("Car05"));
  Garage().SelectCarColor(2);
  EXPECT_EQ(global.GameCarName(), "Car05_3");
  EXPECT_EQ(global.GetUnlockCarTypeIndex("Car05"), 2);
  Garage().SelectCarType("Car01", false);
  Garage().SelectCarType("Car05", false);
  EXPECT_EQ(global.GameCarName(), "Car05_3");
  h->RunFrames(1);
  ASSERT_TRUE(Garage().Car());
  EXPECT_EQ(Garage().Car()->Name(), "Car05_3");
}

// The draw is uniform over the locked types and their variants, and never an unlocked type.
TEST_F(GarageTest, TheTrialDrawOnlyPicksLockedTypesAndLeavesThemLocked) {
  Launch();
  struct Case {
    std::vector<std::string> locked;
  };
  // Three locked types with four colours give 12 names. With a uniform draw, 200 tries miss one of
  // them about three times in ten million runs, so the exact counts below are steady.
  for (const Case& c : {Case{{"Car07"}}, Case{{"Car02", "Car11"}}, Case{{"Car01", "Car06", "Car12"}}}) {
    UnlockAllBut(c.locked);
    std::set<std::string> types, cars;
    for (int i = 0; i < 200; ++i) {
      Garage().LoadRandomCar();
      types.insert(Garage().carType);
      cars.insert(Garage().RandomCarName());
    }
    EXPECT_EQ(types, std::set<std::string>(c.locked.begin(), c.locked.end()));
    EXPECT_EQ(cars.size(), 4 * c.locked.size());  // every colour of them comes up
    for (const std::string& type : c.locked) EXPECT_FALSE(Global::Instance().IsUnlockCarType(type));
  }
  h->RunFrames(1);
  ASSERT_TRUE(Garage().Car());
  EXPECT_EQ(ChassisColor(*Garage().Car()), kWhite);  // the trial car shows in colour
}

// An empty list of exceptions unlocks the whole catalogue. Locking Car09 again in the store must
// change the answer at once, so the manager may not keep an old one.
TEST_F(GarageTest, WithEveryTypeUnlockedThereIsNoTrialCar) {
  Launch();
  UnlockAllBut({});
  EXPECT_TRUE(Garage().AllUnlockCar());
  Garage().LoadRandomCar();
  EXPECT_EQ(Garage().RandomCarName(), "");
  EXPECT_TRUE(h->Logs().Contains("every car unlocked"));
  h->Logs().Clear();
  h->Prefs().SetInt("Car09", 0);
  EXPECT_FALSE(Garage().AllUnlockCar());
}

// Index 3 is the fourth colour, Car08_4. Both the stored names and the car built on the road are
// checked after the relaunch.
TEST_F(GarageTest, TheChosenCarSurvivesARelaunch) {
  Launch();
  Garage().SelectCarType("Car08", false);
  Garage().SelectCarColor(3);
  Relaunch();
  EXPECT_EQ(Global::Instance().GameCarName(), "Car08_4");
  EXPECT_EQ(Global::Instance().GameCarTypeName(), "Car08");
  ASSERT_TRUE(Session().GetGameCar());
  EXPECT_EQ(Session().GetGameCar()->Name(), "Car08_4");
}

// A kill can come at any moment: the choice is on the disk at the end of the frame it was made.
TEST_F(GarageTest, TheChosenCarIsOnTheDiskAtTheEndOfItsFrame) {
  Launch();
  Garage().SelectCarType("Car11", false);
  Garage().SelectCarColor(1);
  h->RunFrames(1);
  // A second store opened on the same folder reads the files, so a choice still held only in the
  // running game's memory would not show here.
  const engine::Prefs onDisk(h->DataDir());
  EXPECT_EQ(onDisk.GetString(Global::kCarName, ""), "Car11_2");
  EXPECT_EQ(onDisk.GetString(Global::kCarTypeName, ""), "Car11");
  EXPECT_EQ(onDisk.GetInt("Car11", 0), 1);
}

// The unknown names are written straight to the store, as no choice in the garage could produce
// them. The log is cleared before the relaunch, and the count takes lines naming Car99_7; a line
// with only the type Car99 would not count.
TEST_F(GarageTest, AStoredCarThatNoLongerExistsFallsBackToTheDefaultWithOneLine) {
  Launch();
  h->Prefs().SetString(Global::kCarName, "Car99_7");
  h->Prefs().SetString(Global::kCarTypeName, "Car99");
  h->Logs().Clear();
  Relaunch();
  EXPECT_EQ(Global::Instance().GameCarName(), "Car01");
  EXPECT_EQ(Global::Instance().GameCarTypeName(), "Car01");
  int lines = 0;
  for (const std::string& line : h->Logs().Lines()) lines += line.find("Car99_7") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  ASSERT_TRUE(Session().GetGameCar());
  EXPECT_EQ(Session().GetGameCar()->Name(), "Car01");
}

}  // namespace
}  // namespace garage_test
