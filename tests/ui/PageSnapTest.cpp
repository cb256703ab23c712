/*
 * Checks which page a released scroll position snaps to, and how far one step of the glide moves
 * towards it.
 */
#include "engine/ui/PageSnap.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::PageSnap;

TEST(PageSnap, AReleaseGoesToTheNearerPageAndATieToTheLowerOne) {
  const std::vector<float> two = PageSnap::Positions(2);
  ASSERT_EQ(two, (std::vector<float>{0, 1}));
  struct Case {
    float at;
    int page;
  };
  for (const Case& c : {Case{0.49f, 0}, Case{0.5f, 0}, Case{0.51f, 1}, Case{-0.2f, 0}, Case{1.3f, 1}})
    EXPECT_EQ(PageSnap::NearestPage(two, c.at), c.page) << c.at;
  EXPECT_EQ(PageSnap::NearestPage(PageSnap::Positions(3), 0.74f), 1);
}

TEST(PageSnap, TheGlideIsALerpAtItsRateThatNeverOvershoots) {
  // The factor is rate times seconds: 8 x 0.05 = 0.4 here, and 8 x 0.5 = 4 below.
  EXPECT_FLOAT_EQ(PageSnap::Glide(0, 1, 8, 0.05f), 0.4f);
  EXPECT_FLOAT_EQ(PageSnap::Glide(0, 1, 8, 0.5f), 1.0f);  // the factor is clamped to 1
}

}  // namespace
