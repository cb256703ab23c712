// The home screen: the bonus-stage progress and the free-trial offer, which is looked for
// twice a second while none is on offer (each miss is reported).
#include <algorithm>

#include "tests/screens/ScreensFixture.h"

namespace {

using engine::Time;
using screens_test::ScreensTest;

// The text is current level over bonus level and the bar their quotient, 2/3 for levels 2 and 3.
// From equality on, the text turns to "Ready" and the bar stays full, so 4 over 3 gives 1 and not
// 1.33.
TEST_F(ScreensTest, TheBonusProgressShowsLevelsOverTheBonusLevelThenReady) {
  LaunchWith(1);
  UIMain* home = Screen<UIMain>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->txtBonusProcess->text, "0/3") << "set by the session at launch";
  struct Case {
    int cur, bonus;
    const char* text;
    float fill;
  };
  for (const Case& c : {Case{2, 3, "2/3", 2.0f / 3.0f}, Case{4, 3, "Ready", 1}, Case{3, 3, "Ready", 1}, Case{0, 8, "0/8", 0}}) {
    SCOPED_TRACE(c.text);
    home->SetBonusProcess(c.cur, c.bonus);
    EXPECT_EQ(home->txtBonusProcess->text, c.text);
    EXPECT_FLOAT_EQ(home->imgBonusProcess->fillAmount, c.fill);
  }
}

// Steps frame by frame and notes the time whenever the number of reports grows. Four noted times
// give three intervals; the report made on enabling is not timed.
TEST_F(ScreensTest, WithNoTrialCarOnOfferTheMissIsReportedEveryHalfSecond) {
  LaunchWith(1);
  auto misses = [] {
    const auto lines = flow_test::LogLines();
    return std::count(lines.begin(), lines.end(), "logClick 61002 Try For Free Hide");
  };
  EXPECT_EQ(misses(), 1) << "when the screen was enabled";
  std::vector<double> reportedAt;
  for (auto seen = misses(); reportedAt.size() < 4;) {
    h->RunFrames(1);
    if (misses() == seen) continue;
    seen = misses();
    reportedAt.push_back(Time::Now());
  }
  for (size_t i = 1; i < reportedAt.size(); ++i) {
    EXPECT_GT(reportedAt[i] - reportedAt[i - 1], 0.5);
    // The wait can only end on a frame, so up to two frames at 60 per second are allowed on top:
    // 0.533 s.
    EXPECT_LT(reportedAt[i] - reportedAt[i - 1], 0.5 + 2.0 / 60.0);
  }
}

}  // namespace
