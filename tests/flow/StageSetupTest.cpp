// Stage set-up on the real game scene: the tuning copied from the stage, the money and clown
// hand-out over the live zombies, the random order behind it, prop unlocks, and the test-scene
// spawner.
#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/SpawnManager.h"
#include "game/flow/StageMgr.h"
#include "game/session/Global.h"
#include "tests/flow/FlowFixture.h"

namespace {

using flow_test::FlowTest;

// Checks how a stage's tuning becomes money and clown flags on its zombies, and covers the shuffle
// and the grid spawner on their own. SetUpStage restarts the stage, overwrites its tuning, clears
// and trims its zombies, then runs InitLevelData before InitZombie; Count reads the outcome back
// from ObjZombies as a HandOut. Tests that use the session or the scene call Launch first, while
// the shuffle test calls a static function and does without it.
struct HandOut {
  int carriers = 0;
  int clowns = 0;
  int64_t each = 0;  // the money of a carrier (all carry the same)
  int64_t total = 0;
};

HandOut Count(const MainManager& s) {
  HandOut out;
  for (const auto& z : s.ObjZombies) {
    // Compared with zero, not tested for being positive, because a share can be negative and such
    // a zombie still counts as a carrier.
    if (z->Money() != 0) {
      ++out.carriers;
      // Keeps the amount of the last carrier seen; an uneven hand-out shows up in the total, which
      // for 20 carriers of 45 must be 900.
      out.each = z->Money();
      out.total += z->Money();
    }
    if (z->CanCreateClown()) {
      ++out.clowns;
      EXPECT_NE(z->Money(), 0) << "a clown spawner always carries money";
    }
  }
  return out;
}

// Back to what a stage's zombies carry when it is created: nothing.
void ClearHandOut(engine::GameObject& stage) {
  for (Zombie* z : stage.GetComponentsInChildren<Zombie>(true)) {
    z->SetMoney(0);
    z->SetCanCreateClown(false);
  }
}

// The money fields of a stage's StageMgr.
struct Tuning {
  int64_t Money;
  int64_t MoneyZombieCount;
  int ZombieClownCount;
  int64_t ZombieClownMoney;
};

class StageSetupTest : public FlowTest {
 protected:
  // A fresh copy of stage 1 of level 1 (40 zombies) with this tuning and only `activeZombies`
  // of its zombies left active, then the stage data set up again.
  void SetUpStage(const Tuning& tuning, int activeZombies) {
    MainManager& s = Session();
    s.RetryGame(false);
    // Looked up only after RetryGame, which puts a new copy of the stage in place; a pointer taken
    // before it would belong to the old one.
    StageMgr* stage = s.GameScene->GetComponent<StageMgr>();
    stage->Money = tuning.Money;
    stage->MoneyZombieCount = tuning.MoneyZombieCount;
    stage->ZombieClownCount = tuning.ZombieClownCount;
    stage->ZombieClownMoney = tuning.ZombieClownMoney;
    // Wipes any hand-out already made, since money left on a zombie that the new draw passes over
    // would be counted as a carrier's.
    ClearHandOut(*s.GameScene);
    auto zombies = s.GameScene->GetComponentsInChildren<Zombie>();
    for (size_t i = static_cast<size_t>(activeZombies); i < zombies.size(); ++i) zombies[i]->gameObject().SetActive(false);
    s.InitLevelData();
    s.InitZombie();
  }
};

TEST_F(StageSetupTest, MoneyIsHandedOutToTheStagesCarriers) {
  Launch();
  struct Case {
    const char* what;
    Tuning tuning;
    int active;
    HandOut expected;
    // Active zombies plus the tuned clown count: 40 and 5 give 45, even in the case where only 4
    // zombies end up able to make a clown.
    int allZombies;
  };
  // The share is (Money - clowns x clown money) / MoneyZombieCount in integers: (50 - 5 x 20) / 4
  // is -12.5 and truncates toward zero to -12. The divisor is the tuned count, not the number of
  // zombies found, so 600 / 60 gives 10 each and 40 zombies hold only 400 together.
  const Case cases[] = {
      {"clowns' share first: (1000 - 5 x 20) / 20", Tuning{1000, 20, 5, 20}, 40, {20, 5, 45, 900}, 45},
      {"the remainder is dropped: 100 / 3", Tuning{100, 3, 0, 20}, 40, {3, 0, 33, 99}, 40},
      {"30 zombies, 20 carriers: 10 carry nothing", Tuning{1000, 20, 5, 20}, 30, {20, 5, 45, 900}, 35},
      {"less money than the clowns take: negative shares", Tuning{50, 4, 5, 20}, 40, {4, 4, -12, -48}, 45},
      {"no carriers: nobody carries", Tuning{1000, 0, 0, 20}, 40, {0, 0, 0, 0}, 40},
      {"more carriers than zombies: every zombie carries", Tuning{600, 60, 0, 20}, 40, {40, 0, 10, 400}, 40},
  };
  for (const Case& c : cases) {
    SetUpStage(c.tuning, c.active);
    MainManager& s = Session();
    EXPECT_EQ(s.ObjZombies.size(), static_cast<size_t>(c.active)) << c.what;
    EXPECT_EQ(s.AllZombieCount, c.allZombies) << c.what;
    const HandOut got = Count(s);
    EXPECT_EQ(got.carriers, c.expected.carriers) << c.what;
    EXPECT_EQ(got.clowns, c.expected.clowns) << c.what;
    EXPECT_EQ(got.each, c.expected.each) << c.what;
    EXPECT_EQ(got.total, c.expected.total) << c.what;
  }
}

TEST_F(StageSetupTest, WhoCarriesDependsOnThePinnedRandomSource) {
  Launch();
  auto carriers = [&](uint64_t seed) {
    // Seeded before the set-up so that every draw made during it starts from the same state.
    engine::Random::Seed(seed);
    SetUpStage(Tuning{1000, 20, 5, 20}, 40);
    std::vector<bool> out;
    for (const auto& z : Session().ObjZombies) out.push_back(z->Money() != 0);
    return out;
  };
  EXPECT_EQ(carriers(3), carriers(3));
  // Two seeds could in principle pick the same carriers, so this relies on 3 and 4 giving
  // different ones.
  EXPECT_NE(carriers(3), carriers(4));
}

TEST_F(StageSetupTest, StageTuningIsCopiedAndAStageWithoutItKeepsThePreviousOne) {
  Launch();
  MainManager& s = Session();
  StageMgr* stage = s.GameScene->GetComponent<StageMgr>();
  stage->ZombieClownCount = 2;
  stage->ClownClickAward = 150;
  stage->ClownClickCount = 14;
  stage->ClownMoveSpeed = 2.5f;
  stage->UnlockPropId = 3;
  s.InitLevelData();
  EXPECT_EQ(s.ClownClickAward, 150);
  EXPECT_EQ(s.LastClownClickCount, 14);
  EXPECT_FLOAT_EQ(s.ClownMoveSpeed, 2.5f);
  EXPECT_TRUE(Global::Instance().UnlockProp(3));
  // The total adds up over set-ups instead of being replaced, so a second InitLevelData without a
  // retry counts the stage's money again.
  EXPECT_EQ(s.MoneySuccess, 800);  // set up twice in this attempt

  // A stage without clowns keeps the clown bonus of the last one that had them.
  stage->ZombieClownCount = 0;
  stage->ClownClickAward = 999;
  stage->UnlockPropId = 5;  // not a prop: unlocks nothing
  s.InitLevelData();
  EXPECT_EQ(s.ClownClickAward, 150);
  EXPECT_EQ(s.ClownClickCount, 14);
  // Prop 3 is left out because the first half of the test unlocked it.
  for (int prop : {1, 2, 4}) EXPECT_FALSE(Global::Instance().UnlockProp(prop)) << prop;

  // Without tuning: no clowns, nobody carries, the rest stays.
  s.RetryGame(false);
  h->RunFrames(1);
  engine::Engine::ActiveScene()->Destroy(s.GameScene->GetComponent<StageMgr>());
  // Lets the removal take effect before InitLevelData looks for a StageMgr.
  h->RunFrames(1);
  // Marker values: the money must survive the set-up, while both counts must go back to zero.
  s.Money = 4321;
  s.ZombieClownCount = 5;
  s.ClearZombieCount = 7;
  ClearHandOut(*s.GameScene);
  s.InitLevelData();
  s.InitZombie();
  EXPECT_EQ(s.Money, 4321);
  EXPECT_EQ(s.ZombieClownCount, 0);
  EXPECT_EQ(s.ClearZombieCount, 0);
  EXPECT_EQ(s.AllZombieCount, 40);
  EXPECT_EQ(Count(s).carriers, 0);
}

TEST_F(StageSetupTest, TheRandomOrderNeverDrawsThePoolsLastEntryWhileOthersRemain) {
  engine::Random::Seed(11);
  using V = std::vector<int>;
  // The lower bound is included and the upper one is not, so equal bounds give an empty list.
  // Reversed bounds give zeros, as many as the distance between them: 5 and 2 give three.
  EXPECT_EQ(MainManager::GetIndexRandomNum(0, 1), (V{0}));
  EXPECT_EQ(MainManager::GetIndexRandomNum(5, 5), V{});
  EXPECT_EQ(MainManager::GetIndexRandomNum(5, 2), (V{0, 0, 0}));
  for (int i = 0; i < 50; ++i) {
    // With two entries the last cannot be drawn first, which leaves 0, 1 as the only order.
    EXPECT_EQ(MainManager::GetIndexRandomNum(0, 2), (V{0, 1}));
    const V three = MainManager::GetIndexRandomNum(4, 7);
    EXPECT_NE(three.front(), 6);
    V sorted = three;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (V{4, 5, 6}));
  }
  std::set<V> seen;
  for (int i = 0; i < 200; ++i) {
    V order = MainManager::GetIndexRandomNum(0, 10);
    seen.insert(order);
    std::sort(order.begin(), order.end());
    V all(10);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all);
  }
  // A loose bound: some repeats among 200 draws are fine, but a shuffle stuck on a few orders
  // fails.
  EXPECT_GT(seen.size(), 150u);
}

TEST_F(StageSetupTest, TheSpawnerFillsItsGridTwoUnitsApart) {
  Launch();
  auto* spawner = h->Scene().CreateObject("Spawner")->AddComponent<SpawnManager>();
  spawner->spawnPrefab = engine::Resources::Load(ContentNames::Template::kMoney);
  spawner->gridWidth = 3;
  spawner->gridHeight = 2;
  h->RunFrames(1);
  std::vector<glm::vec3> positions;
  for (const auto& root : h->Scene().Roots())
    if (root->Name() == "Money") positions.push_back(root->transform().Position());
  // The list is compared in order, so x must be the outer loop and z the inner one: 3 columns at
  // 0, 2, 4 and 2 rows at 0, 2.
  const std::vector<glm::vec3> expected = {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}, {2, 0, 2}, {4, 0, 0}, {4, 0, 2}};
  EXPECT_EQ(positions, expected);
}

}  // namespace
