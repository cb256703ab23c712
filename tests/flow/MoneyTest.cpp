// Kill rewards on the real game scene: a drop appears 1.8 s after the kill and pays when its
// wait ends or the car drives into it, its effects, the big total, and the bound on death
// effects.
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/Money.h"
#include "game/session/ResMgr.h"
#include "game/session/Global.h"
#include "tests/flow/FlowFixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using flow_test::FlowTest;
using Effect = ContentNames::Effect;

// A null parent and a missing child both give null. Lookups can therefore be nested, as in
// ChildNamed(Drop(), c.idle), and a test can check absence by comparing with nullptr.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->transform().Find(name);
  return t ? &t->gameObject() : nullptr;
}

class MoneyTest : public FlowTest {
 protected:
  // The game scene with an empty purse (a development build starts with some money).
  void SetUp() override {
    // The base SetUp clears the SDK state before the launch can report anything. Launch then has
    // to come before Session(), which dereferences the MainManager instance.
    FlowTest::SetUp();
    Launch();
    Session().SetBigTotalMoney(0);
  }
  GameObject* Stage() { return Session().GameScene.Get(); }
  // Searches the active stage afresh on every call, so null means that no drop lies there now.
  // Tests that run several cases must clear one drop before making the next.
  GameObject* Drop() { return ChildNamed(Stage(), "Money"); }
  // The total is a BigInteger that may exceed 64 bits, so it is compared as decimal text.
  std::string Total() { return ToDecimalString(Session().BigTotalMoney()); }
};

const glm::vec3 kAside{5, 0, 5};  // on the first stage's ground, away from the car

TEST_F(MoneyTest, ADropOf45AppearsAfterTheKillAndPaysWhenItsWaitEnds) {
  // Read before the kill so that all checks share one origin. The pairs at 1.45/1.55, 1.75/1.85
  // and 3.75/3.85 s bracket the burst at 1.5 s, the drop at 1.8 s and the payment at 3.8 s, which
  // is a wait of 2 s.
  const double killed = Time::Now();
  Session().CreateMoney(kAside, 45, ZombieType::ZombieNormal);

  RunUntil(killed, 1.45);
  EXPECT_EQ(ChildNamed(Stage(), Effect::kCoinsBurstOut), nullptr);
  RunUntil(killed, 1.55);
  GameObject* burst = ChildNamed(Stage(), Effect::kCoinsBurstOut);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().Position(), kAside + glm::vec3(0, 0.6f, 0));

  RunUntil(killed, 1.75);
  EXPECT_EQ(Drop(), nullptr);
  RunUntil(killed, 1.85);
  GameObject* drop = Drop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->transform().Position(), kAside);
  EXPECT_EQ(drop->GetComponent<Money>()->moneyNum, 45);
  GameObject* glow = ChildNamed(drop, Effect::kMoneyIdle);
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->transform().LocalPosition(), glm::vec3(0, 0.1f, 0));
  // The pile pops up from a fifth of its size (the template draws it at 1.6) within 0.3 s.
  GameObject* model = ChildNamed(drop, "MoneyModel");
  ASSERT_NE(model, nullptr);
  // At most 0.1 s into the pop the pile must still be short of its full 1.6, yet no smaller than
  // its starting size of 0.2 * 1.6 = 0.32.
  EXPECT_LT(model->transform().LocalScale().x, 1.5f);
  EXPECT_GE(model->transform().LocalScale().x, 0.2f * 1.6f);
  RunUntil(killed, 2.2);
  EXPECT_FLOAT_EQ(model->transform().LocalScale().x, 1.6f);

  RunUntil(killed, 3.75);
  EXPECT_EQ(Total(), "0");
  RunUntil(killed, 3.85);
  EXPECT_EQ(Total(), "45");
  EXPECT_EQ(Drop(), nullptr);
  GameObject* collect = ChildNamed(Stage(), Effect::kCoinCollect);
  ASSERT_NE(collect, nullptr);
  EXPECT_EQ(collect->transform().Position(), kAside + glm::vec3(0, 0.6f, 0));
  GameObject* sparkle = ChildNamed(Stage(), Effect::kCoinPickupSparkle);
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->transform().Position(), kAside + glm::vec3(0, 1.5f, 0));
  RunUntil(killed, 5.9);
  EXPECT_EQ(ChildNamed(Stage(), Effect::kCoinCollect), nullptr);
}

TEST_F(MoneyTest, TheCarCollectsADropOnContactAndItPaysOnce) {
  const double killed = Time::Now();
  Session().CreateMoney(kAside, 45, ZombieType::ZombieNormal);
  RunUntil(killed, 1.85);
  ASSERT_NE(Drop(), nullptr);
  // The car arrives about 0.05 s after the drop appears, long before the wait would end at 3.8 s,
  // so the 45 can only come from the contact.
  Session().GameCar->transform().SetPosition(kAside);
  h->RunFrames(3);
  EXPECT_EQ(Total(), "45");
  EXPECT_EQ(Drop(), nullptr);
  RunUntil(killed, 4.5);  // the stopped wait pays nothing more
  EXPECT_EQ(Total(), "45");
}

TEST_F(MoneyTest, TheCollectionEffectFollowsTheKindOfZombieAndTheKindOfStage) {
  struct Case {
    ZombieType type;
    bool gameLevel;
    const char* idle;
    const char* collect;
  };
  // The zombie type picks the idle glow. The two clown rows differ only in gameLevel, which
  // changes the collect effect but not the glow.
  const Case cases[] = {
      {ZombieType::ZombieNormal, true, Effect::kMoneyIdle, Effect::kCoinCollect},
      {ZombieType::ZombieClown, true, Effect::kMoneyIdleClown, Effect::kCoinCollectClown},
      {ZombieType::ZombieClown, false, Effect::kMoneyIdleClown, Effect::kCoinCollectBonus},
  };
  // The purse is not emptied between cases, so the expected total grows: 20, 40, 60.
  int64_t paid = 0;
  for (const Case& c : cases) {
    Session().IsGameLevel = c.gameLevel;
    const double killed = Time::Now();
    Session().CreateMoney(kAside, 20, c.type);
    RunUntil(killed, 1.85);
    ASSERT_NE(Drop(), nullptr);
    EXPECT_NE(ChildNamed(Drop(), c.idle), nullptr) << c.idle;
    RunUntil(killed, 3.85);
    paid += 20;
    EXPECT_EQ(Total(), std::to_string(paid));
    EXPECT_NE(ChildNamed(Stage(), c.collect), nullptr) << c.collect;
    RunUntil(killed, 6);  // the effects are gone before the next case
  }
}

TEST_F(MoneyTest, ADropOfNothingOrOfAnUnknownKindStaysAndPaysNothing) {
  const std::pair<int64_t, ZombieType> cases[] = {
      {0, ZombieType::ZombieNormal}, {-12, ZombieType::ZombieNormal}, {30, ZombieType::None},
      {30, ZombieType::ZombieObstacle}};
  for (const auto& [amount, type] : cases) {
    const double killed = Time::Now();
    Session().CreateMoney(kAside, amount, type);
    // 4 s is past the 3.8 s at which a paying drop would have paid and vanished.
    RunUntil(killed, 4);
    EXPECT_EQ(Total(), "0");
    GameObject* drop = Drop();
    ASSERT_NE(drop, nullptr) << amount;
    // Such a drop never leaves by itself. It is destroyed here, with a frame for that to take
    // effect, so that the next case's Drop() cannot find the old one.
    engine::Engine::ActiveScene()->Destroy(drop);
    h->RunFrames(1);
  }
}

TEST_F(MoneyTest, TheTotalPassesTwoToTheSixtyThirdWithoutOverflow) {
  // The shift is done on a BigInteger because 2^63 does not fit a signed 64-bit integer. The start
  // is 9223372036854775798, and adding 45 gives 9223372036854775843, which is 36 above the int64_t
  // maximum.
  const BigInteger justBelow = (BigInteger(1) << 63) - 10;
  Session().SetBigTotalMoney(justBelow);
  const double killed = Time::Now();
  Session().CreateMoney(kAside, 45, ZombieType::ZombieNormal);
  RunUntil(killed, 3.85);
  EXPECT_EQ(Total(), "9223372036854775843");
  h->App().OnFocusChanged(false);
  EXPECT_EQ(h->Prefs().GetString(Global::kTotalMoney, ""), "9223372036854775843");
}

// A kill can come at any moment: what the player was shown as banked must already be on the
// disk, with no focus loss or quit to save it.
TEST_F(MoneyTest, BankedMoneyIsOnTheDiskAtTheEndOfTheFrameThatPaidIt) {
  const double killed = Time::Now();
  Session().CreateMoney(kAside, 45, ZombieType::ZombieNormal);
  RunUntil(killed, 1.85);
  ASSERT_NE(Drop(), nullptr);
  Session().GameCar->transform().SetPosition(kAside);
  for (int frame = 0; frame < 3 && Total() == "0"; ++frame) h->RunFrames(1);
  ASSERT_EQ(Total(), "45");
  const engine::Prefs onDisk(h->DataDir());
  EXPECT_EQ(onDisk.GetString(Global::kTotalMoney, ""), "45");
}

TEST_F(MoneyTest, ABurstOfKillsLeavesTheTenNewestDeathEffects) {
  // Handles turn false once their object is destroyed, so effects that are already gone can still
  // be asked about.
  std::vector<engine::Handle<GameObject>> effects;
  for (int i = 0; i < 15; ++i) {  // 15 kills within a second
    GameObject* eff = ResMgr::Instance()->LoadEffect(Effect::kZombieDeath1);
    ASSERT_NE(eff, nullptr);
    effects.emplace_back(eff);
    Session().AddZombieDieEff(eff);
    Session().AddZombieDieEff(eff);  // a second report of the same effect changes nothing
    h->RunFrames(4);
  }
  EXPECT_EQ(Session().ZombieDieEffs.size(), 10u);
  // 15 effects less the 10 kept means that indices 0 to 4 are destroyed and 5 to 14 live on.
  for (size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(static_cast<bool>(effects[i]), i >= 5) << i;

  // A wreck forgets them without destroying any.
  Session().OverGame();
  h->RunFrames(1);
  EXPECT_TRUE(Session().ZombieDieEffs.empty());
  for (size_t i = 5; i < effects.size(); ++i) EXPECT_TRUE(effects[i]) << i;
}

}  // namespace
