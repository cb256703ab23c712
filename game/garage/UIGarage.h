#pragma once
// The screen "UIGarage", where the bank's money goes. The car types fill a two-page list (nine a
// page) with a lock on each locked type; the selected type turns on the garage platform and, if
// unlocked, offers its colours as a row of swatches. Cars are never bought directly: the random
// unlock takes the page's price and runs a lottery that sweeps a highlight over the page's locked
// cars, slows down and stops on one of them, which is unlocked and becomes the player's car. The
// colour change works the same way over the swatches (paid, or after a rewarded advert) and never
// lands on the current colour. A second advert button pays a fixed sum.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/LotterySweep.h"
#include "game/services/ads/AdOutcome.h"
#include "game/session/BigInteger.h"
#include "game/widgets/AdButton.h"

class GarageManager;
class UICarItem;
class UICenterOnChild;
class UIColorItem;

class UIGarage : public engine::Component {
 public:
  static constexpr const char* UIName = "UIGarage";
  static constexpr int kItemsPerPage = 9;
  static constexpr int kGridSide = 3;      // a page lays its items out three by three
  static constexpr float kCellGap = 24;    // canvas pixels between neighbouring items
  static constexpr float kSlideInDistance = 400;  // canvas pixels the buttons rise into place from
  static constexpr float kSlideInSeconds = 0.5f;
  static constexpr float kGuideSeconds = 0.5f;  // how often the unlock's affordability is looked at
  static constexpr float kGrey = 0.5f;
  static constexpr float kAdMoneySeconds = 2.0f;  // the advert's money counts up after its burst
  static constexpr const char* kAdMoneyEff = "Effect_UI_LingQuJingQianJiangLi_A_01";

  engine::Handle<UICenterOnChild> CenterOnChild;
  engine::Handle<engine::Transform> CarItemGrid;
  engine::Handle<engine::Transform> CarItemGrid2;
  engine::Handle<engine::GameObject> CarColor;
  std::shared_ptr<const engine::Template> CarItemPrefab;
  std::vector<engine::Handle<UIColorItem>> ColorItems;
  engine::Handle<engine::ui::Text> txtChangeColorPrice;
  engine::Handle<engine::ui::Text> txtChangeCarPrice;
  engine::Handle<engine::ui::Text> txtAdMoney;
  engine::Handle<engine::GameObject> UnlockButton;
  engine::Handle<engine::GameObject> GetFreeBtn;
  engine::Handle<engine::GameObject> CloseBtn;
  engine::Handle<engine::GameObject> ChangeColorBtn;
  engine::Handle<engine::ui::Button> UnlockBtn;  // the unlock button itself (greyed when not affordable)
  engine::Handle<engine::ui::Button> ChangeColorAdBtn;
  std::vector<engine::Handle<engine::ui::Image>> ChangeColorAdImage;
  std::vector<std::string> ChangeColorAdHight;
  std::vector<std::string> ChangeColorAdGray;
  engine::Handle<engine::ui::Text> ChangeColorText;
  engine::Handle<engine::ui::Button> WatchAdBtn;
  std::vector<engine::Handle<engine::ui::Image>> AdImage;
  std::vector<std::string> AdHight;
  std::vector<std::string> AdGray;
  engine::Handle<engine::ui::Text> AdAddText;
  engine::Handle<engine::ui::Text> AdNumText;
  engine::Handle<engine::GameObject> Tip;
  std::vector<engine::Handle<engine::ui::Image>> ImgUnlocks;
  std::vector<std::string> spriteUnlockH;
  std::vector<std::string> spriteUnlockG;
  engine::Handle<engine::ui::Text> txtUnlockRandom;
  int flowCount = 2;
  int flowColorCount = 3;

  static void DeclareFields(engine::Fields<UIGarage>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIGarage>& h) {
    h.Add("OnUnlockRandomBtnClick", &UIGarage::OnUnlockRandomBtnClick);
    h.Add("OnChangeColorBtnClick", &UIGarage::OnChangeColorBtnClick);
    h.Add("OnChangeColorBtnAdClick", &UIGarage::OnChangeColorBtnAdClick);
    h.Add("OnAdvBtnClick", &UIGarage::OnAdvBtnClick);
    h.Add("OnCloseBtnClick", &UIGarage::OnCloseBtnClick);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  // The price of a random unlock on the current page: the stored "PriceIndex" rule on page 0,
  // the garage's fixed second-page price on page 1.
  int64_t PagePrice() const;
  // The items of the current page whose type is locked, in list order.
  std::vector<int> LockedItemsOfPage() const;
  bool IsAllUnlock() const;
  bool LotteryRunning() const { return lotteryRunning_; }
  const std::vector<UICarItem*>& CarItemList() const { return carItems_; }

  void GarageGuide();
  void EnableUnlockRandom(bool _enable);
  void ShowUIGarageBtn(bool _show);

  void OnUnlockRandomBtnClick();
  void OnChangeColorBtnClick();
  void OnChangeColorBtnAdClick();
  void OnAdvBtnClick();
  void OnCloseBtnClick();

  // A car item was tapped or reached by the lottery's highlight.
  void CarItemClicked(UICarItem& item);
  void ColorItemClicked(UIColorItem& item);

 private:
  void BuildCarList(GarageManager& garage);
  UICarItem* AddCarItem(GarageManager& garage, const std::string& type, int n);
  void ShowTypeColors(GarageManager& garage, const std::string& type);
  void ClearCarMarks();
  void ClearColorMarks();
  void UpdateAds();
  void UpdateCarPrice();
  // Starts a colour lottery over every swatch but the current one.
  void StartColorLottery();
  engine::Routine RandomCar(std::vector<LotterySweep::Step> steps);
  engine::Routine RandomColor(std::vector<LotterySweep::Step> steps);
  void CarLotteryWon(int count);
  void AdMoneyPaid(CUtil::AdOutcome outcome);
  void ColorAdEnded(CUtil::AdOutcome outcome);

  std::vector<UICarItem*> carItems_;  // children of this screen: they live as long as it does
  int carItemIndex_ = 0;
  int colorItemIndex_ = 0;
  int lastCarIndex_ = 0;
  int lastColorIndex_ = 0;
  float timer_ = 0;
  bool lotteryRunning_ = false;
  int adShown_ = -1;  // the advert buttons' last look: -1 none yet, 0 grey, 1 lit
  glm::vec4 unlockTextColor_{1};
  glm::vec4 priceTextColor_{1};
  AdButton moneyAd_;
  AdButton colorAd_;
};
