// The prop bar on the real game scene from the second run on: the reveal of a newly unlocked
// prop, spending from the stock, the advert that adds one, and the lock's tip.
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/powerups/UIProp.h"
#include "game/powerups/UIPropItem.h"
#include "game/services/ads/LocalAdSdk.h"
#include "tests/ads/AdsFixture.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using ads_test::kAdvertClose;
using engine::Time;

// Where prop `id`'s button and its advert button are on the 540 x 960 window.
glm::vec2 PropButton(int id) { return {105 + 110 * (id - 1), 75}; }
// The advert button shares its prop's x and lies 64 further in y: prop 2's are at (215, 75) and
// (215, 139).
glm::vec2 AdvertButton(int id) { return PropButton(id) + glm::vec2(0, 64); }

// Reads the stored count and not the number on the button, so a test can check the two against
// each other.
int Stock(int id) { return Global::Instance().GetPropCount(id); }

// rfind with position 0 can match only at the start of a line, so this counts lines that begin
// with `start`. Each comparison adds 1 or 0.
int Count(const std::vector<std::string>& lines, const std::string& start) {
  int n = 0;
  for (const auto& line : lines) n += line.rfind(start, 0) == 0;
  return n;
}

class PropBarTest : public screens_test::ScreensTest {
 protected:
  // The game goes first, while its network and advert settings still stand. These are static and
  // outlive the harness, so they must be cleared here or the next test would inherit them.
  void TearDown() override {
    h.reset();
    engine::Application::SetNetworkOverride(std::nullopt);
    LocalAdSettings::SetOverride({});
    LocalAdSdk::Reset();
  }
  // A returning player on the home screen, with prop `id` unlocked and `stock` of it.
  void LaunchHome(int id, int stock, bool revealed) {
    // The first launch makes the player's store available to write to. The relaunch then starts
    // the game with the prop's state in place, as a returning player would find it.
    LaunchWith(1);
    Global::Instance().SetUnlockProp(id, true);
    Global::Instance().SetUsedProp(id, revealed);
    Global::Instance().SetPropCount(id, stock);
    Relaunch();
  }
  UIProp* Bar() { return Ui().OpenScreen<UIProp>(UIProp::UIName); }
  // Ids start at 1 and the list at 0, so prop 4 is entry 3. The bar must be open, because its
  // pointer is used unchecked.
  UIPropItem& Item(int id) { return *Bar()->PropItems[static_cast<size_t>(id - 1)]; }
  // The chainsaw hangs under this node of the car, so a node without children means that none is
  // mounted.
  bool ChainsawMounted() { return Session().GameCar->transform().Find("Base/Chasis/Props_Car_dianju_01")->ChildCount() > 0; }
};

// The stock starts at 7 so that a grant that sets it to 3 can be told from one that adds 3, which
// would give 10. The grant falls between 0.9 s and 1.1 s into the reveal, and the panel has closed
// by 2.6 s.
TEST_F(PropBarTest, ARevealGrantsThreeFreeUsesOnceAndNotAgainAfterARelaunch) {
  LaunchHome(4, 7, false);
  ASSERT_NE(Bar(), nullptr);
  Tap(kMiddle);  // the run starts: the bar looks for new props
  EXPECT_TRUE(Global::Instance().UsedProp(4));
  EXPECT_TRUE(Bar()->GetProp->ActiveSelf()) << "the reveal plays";
  h->AdvanceGameTime(0.9);
  EXPECT_EQ(Stock(4), 7);
  h->AdvanceGameTime(0.2);
  EXPECT_EQ(Stock(4), 3) << "exactly 3, whatever it was";
  EXPECT_EQ(Item(4).txtNum->text, "3");
  h->AdvanceGameTime(1.5);
  EXPECT_FALSE(Bar()->GetProp->ActiveSelf());
  EXPECT_TRUE(Bar()->Arr->ActiveSelf()) << "the arrow points at the new prop";

  // With the stock emptied, a second grant would show as 3. The flag set by the first reveal must
  // survive the relaunch to prevent it.
  Global::Instance().SetPropCount(4, 0);
  Relaunch();
  Tap(kMiddle);
  h->AdvanceGameTime(2);
  EXPECT_EQ(Stock(4), 0);
  EXPECT_FALSE(Bar()->GetProp->ActiveSelf());
}

// One row of the spending test. `stageOver` is copied to the session's IsStopGame, and `mounted`
// also tells whether a use must be logged.
struct SpendCase {
  const char* what;
  int stock;
  bool stageOver;
  int stockAfter;
  bool mounted;
};

class PropSpendTest : public PropBarTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(PropSpendTest, ATapSpendsOneAndMountsThePropOnlyWithStockWhileTheStageRuns) {
  const SpendCase& c = GetParam();
  // The prop is marked as already revealed, so no reveal changes the stock during the test.
  LaunchHome(4, c.stock, true);
  Tap(kMiddle);
  Session().IsStopGame = c.stageOver;
  Tap(PropButton(4));
  EXPECT_EQ(Stock(4), c.stockAfter);
  EXPECT_EQ(ChainsawMounted(), c.mounted);
  EXPECT_EQ(Count(flow_test::LogLines(), "logClick 00031 Use Props"), c.mounted ? 1 : 0);
  // A second tap within the rest does nothing.
  Tap(PropButton(4));
  // In the stocked case one prop is still left here, so it is the rest after the first tap that
  // stops the second, not an empty stock.
  EXPECT_EQ(Stock(4), c.stockAfter);
}

// The last row has stock to spend, so its refusal can come only from the stage being over.
INSTANTIATE_TEST_SUITE_P(Stocks, PropSpendTest,
                         ::testing::Values(SpendCase{"Stocked", 2, false, 1, true},
                                           SpendCase{"Empty", 0, false, 0, false},
                                           SpendCase{"StageOver", 2, true, 2, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Three views are opened: one closed after 1.5 s, which earns nothing, and two closed after 4.2 s,
// which earn one each. The stock goes 1, 1, 2, 3.
TEST_F(PropBarTest, AnAdvertAddsExactlyOneForEachCompletedViewAndNoneForOneLeftEarly) {
  LocalAdSettings::SetOverride(ads_test::DefaultScript);
  LaunchHome(2, 1, true);
  // The network is forced on after the launch, and the advert then has a second of real time to
  // load.
  engine::Application::SetNetworkOverride(true);
  h->AdvanceRealTime(1);  // an advert loads
  ASSERT_TRUE(Item(2).objAd->ActiveSelf());

  Tap(AdvertButton(2));
  h->AdvanceRealTime(1.5);
  Tap(kAdvertClose);  // left before its reward
  // This is the same wait that the completed views get below, so a reward given by mistake would
  // have had time to arrive.
  h->AdvanceGameTime(1.2);
  EXPECT_EQ(Stock(2), 1);

  for (int view = 1; view <= 2; ++view) {
    // Another advert needs time to load before the button is tapped again.
    h->AdvanceRealTime(1);
    Tap(AdvertButton(2));
    h->AdvanceRealTime(4.2);
    Tap(kAdvertClose);
    h->AdvanceGameTime(1.2);
    EXPECT_EQ(Stock(2), 1 + view);
    EXPECT_EQ(Item(2).txtNum->text, std::to_string(1 + view));
  }
  // The view that was left early must not be logged as a gain either.
  EXPECT_EQ(Count(flow_test::LogLines(), "logClick 00032 Gain Props"), 2);
}

TEST_F(PropBarTest, WithoutAnAdvertTheButtonSaysTheVideoIsLoading) {
  LaunchHome(2, 1, true);  // offline: no advert can load
  Tap(AdvertButton(2));
  EXPECT_EQ(Bar()->txtTip->text, UIPropItem::kVideoLoading);
  EXPECT_EQ(Stock(2), 1);
}

// The unlock levels don't follow the ids: prop 4 comes first at level 5, then 1 at 7, 3 at 9 and 2
// at 11.
TEST_F(PropBarTest, ALockedPropsTipNamesTheLevelThatUnlocksIt) {
  LaunchWith(1);
  const std::pair<int, const char*> tips[] = {{1, "Level 7 unlock"}, {2, "Level 11 unlock"}, {3, "Level 9 unlock"}, {4, "Level 5 unlock"}};
  for (const auto& [id, tip] : tips) {
    ASSERT_TRUE(Item(id).ImgLock->gameObject().ActiveSelf());
    Tap(PropButton(id));
    EXPECT_EQ(Bar()->txtTip->text, tip);
    EXPECT_GT(Bar()->txtTip->color.w, 0.9f) << "opaque at first";
    // `w` is the colour's alpha. Waiting out the fade also means that the next prop's opacity
    // check sees a newly shown tip and not the remains of this one.
    h->AdvanceGameTime(1.1);
    EXPECT_LT(Bar()->txtTip->color.w, 0.01f) << "faded out";
  }
}

}  // namespace
