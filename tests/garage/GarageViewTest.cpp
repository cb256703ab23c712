// The garage as the player sees it in the real game scene, rendered offscreen at the two phone
// sizes: the player's car on the turntable with the first page of the car list, a locked car's
// black silhouette, the random unlock's lottery in the middle of its sweep, and the second page.
// With DD_GARAGE_SHOTS set to a folder, each frame is written there as garage-<what>-<w>x<h>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/garage/UICarItem.h"
#include "game/garage/UICenterOnChild.h"
#include "game/garage/UIGarage.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIRunning.h"
#include "tests/support/OffscreenApp.h"

namespace {

void Save(const engine::Image& frame, const std::string& what, glm::ivec2 size) {
  if (const char* dir = std::getenv("DD_GARAGE_SHOTS"))
    frame.WritePng(std::string(dir) + "/garage-" + what + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
}

// Near-black pixels in the band above the colour row where the turntable's car is shown.
int DarkPixelsOverThePlatform(const engine::Image& frame, glm::ivec2 size) {
  int dark = 0;
  for (int y = size.y * 62 / 100; y < size.y * 86 / 100; ++y)
    for (int x = size.x * 30 / 100; x < size.x * 70 / 100; ++x) {
      const glm::u8vec4 c = frame.Pixel(x, y);
      dark += c.x < 24 && c.y < 24 && c.z < 24 ? 1 : 0;
    }
  return dark;
}

TEST(GarageView, TheGarageShowsTheCarListTheSilhouetteAndTheLottery) {
  for (glm::ivec2 size : {glm::ivec2(360, 640), glm::ivec2(1080, 1920)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    testing_support::OffscreenApp app("Game", size);
    ASSERT_TRUE(app.Started());
    app.RunFrames(10);
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CloseUIByName(UIRunning::UIName);
    ui->CloseUIByName(UILevelShow::UIName);
    ui->LoadUIByName(UIGarage::UIName);
    app.RunFrames(60);
    UIGarage* garage = ui->OpenScreen<UIGarage>(UIGarage::UIName);
    ASSERT_NE(garage, nullptr);
    const engine::Image player = app.RenderFrame();
    Save(player, "page0", size);

    UICarItem* locked = garage->CarItemList()[3];
    ASSERT_TRUE(locked->IsLock());
    locked->OnBtnClick();
    app.RunFrames(60);
    const engine::Image silhouette = app.RenderFrame();
    Save(silhouette, "silhouette", size);
    EXPECT_GT(DarkPixelsOverThePlatform(silhouette, size), DarkPixelsOverThePlatform(player, size) + size.x * size.y / 2000)
        << "the locked car shows as a black shape";

    garage->OnUnlockRandomBtnClick();
    app.RunFrames(50);
    ASSERT_TRUE(garage->LotteryRunning());
    Save(app.RenderFrame(), "lottery", size);
    for (int i = 0; i < 900 && garage->LotteryRunning(); ++i) app.RunFrames(1);
    EXPECT_FALSE(garage->LotteryRunning());

    garage->CenterOnChild->ToRight();
    app.RunFrames(90);
    EXPECT_EQ(garage->CenterOnChild->GetCurrentPageIndex(), 1);
    Save(app.RenderFrame(), "page1", size);
  }
}

}  // namespace
