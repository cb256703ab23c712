/*
 * Runs the garage screen: it builds the car list, keeps the unlock button in step with the
 * player's money and plays the two lotteries. Awake captures the lit label colours and builds the
 * advert buttons, Start fills the list, and Update then refreshes price and adverts. Clicks on
 * items and swatches, from the player or from a lottery step, end in CarItemClicked and
 * ColorItemClicked, which move the marks and pass the choice to GarageManager. A lottery draws its
 * winner before its routine starts, and lotteryRunning_ keeps a second one from starting
 * meanwhile.
 */
#include "game/garage/UIGarage.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/GarageManager.h"
#include "game/garage/UICarItem.h"
#include "game/garage/UICenterOnChild.h"
#include "game/garage/UIColorItem.h"
#include "game/services/HollyfenMgr.h"
#include "game/session/GaragePrice.h"
#include "game/session/Global.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/widgets/AdOffer.h"

REGISTER_COMPONENT(UIGarage);
REGISTER_UI_HANDLERS(UIGarage);

namespace {

// The ids are matched by position, not by number: the fifth entry is _65003, after _65006.
// kColorPlacement follows the same order, so a change to AdPlacement's layout has to be carried
// into both.
const AdPlacement kMoneyPlacement{HollyfenMgr::_65001, HollyfenMgr::_65002, HollyfenMgr::_65004, HollyfenMgr::_65006,
                                  HollyfenMgr::_65003, HollyfenMgr::_65005, HollyfenMgr::_65008};
const AdPlacement kColorPlacement{HollyfenMgr::_67001, HollyfenMgr::_67002, HollyfenMgr::_67004, HollyfenMgr::_67006,
                                  HollyfenMgr::_67003, HollyfenMgr::_67005, HollyfenMgr::_67008};
const glm::vec4 kSilhouette{0, 0, 0, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

AudioManager* Audio() { return AudioManager::Instance(); }

BigInteger Money() {
  // Without a session the balance reads as 0, so a positive price counts as unaffordable instead
  // of failing.
  const Session* session = Session::Instance();
  return session ? session->BigTotalMoney() : BigInteger(0);
}

// The variant last chosen for `type`, within its variants.
int SavedVariant(const GarageManager& garage, const std::string& type) {
  // A stored index can lie outside the type's variants: with 3 variants, 2 is kept, while 5 or -1
  // falls back to 0. Callers index Variants with the result, so the type needs at least one
  // variant.
  const int count = static_cast<int>(garage.CarTypeDic().Variants(type).size());
  const int saved = Global::Instance().GetUnlockCarTypeIndex(type);
  return saved >= 0 && saved < count ? saved : 0;
}

// The button rises into its place from kSlideInDistance below it.
void SlideIn(engine::GameObject* button) {
  auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  // The resting place is read before the button is moved, as it is the tween's target: a button
  // resting at y = 100 jumps to -300 and climbs back to 100 in half a second. Calling this again
  // during the climb would take a halfway height for the resting place.
  const float y = rect->anchoredPosition.y;
  // The tween's callback runs on later frames, when the rectangle may be gone, so it holds a
  // handle and checks it instead of keeping the raw pointer.
  engine::Handle<engine::ui::RectTransform> held(rect);
  rect->anchoredPosition.y = y - UIGarage::kSlideInDistance;
  engine::Tween::Value(*button, rect->anchoredPosition.y, y, UIGarage::kSlideInSeconds, [held](float v) {
    if (held) held->anchoredPosition.y = v;
  });
}

// Item `cell` of a page takes its cell of the page's three by three grid, read row by row.
void PlaceInCell(engine::GameObject& item, int cell) {
  auto* rect = item.GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const float side = static_cast<float>(UIGarage::kGridSide);
  const float column = static_cast<float>(cell % UIGarage::kGridSide);
  const float row = static_cast<float>(cell / UIGarage::kGridSide);
  // Anchors are fractions of the page with y pointing up, while rows count down from the top,
  // hence the 1 - row. Cell 5 is column 2, row 1, and spans x from 2/3 to 1 and y from 1/3 to 2/3.
  rect->anchorMin = {column / side, 1.0f - (row + 1.0f) / side};
  rect->anchorMax = {(column + 1.0f) / side, 1.0f - row / side};
  rect->anchoredPosition = glm::vec2(0);
  // With stretched anchors sizeDelta is added to the cell's own size, so the negative value makes
  // the item 24 pixels smaller than its cell each way, which leaves the gap.
  rect->sizeDelta = glm::vec2(-UIGarage::kCellGap);
}

}  // namespace

void UIGarage::DeclareFields(engine::Fields<UIGarage>& f) {
  f.Add("CenterOnChild", &UIGarage::CenterOnChild);
  f.Add("CarItemGrid", &UIGarage::CarItemGrid);
  f.Add("CarItemGrid2", &UIGarage::CarItemGrid2);
  f.Add("CarColor", &UIGarage::CarColor);
  f.Add("CarItemPrefab", &UIGarage::CarItemPrefab);
  f.Add("ColorItems", &UIGarage::ColorItems);
  f.Add("txtChangeColorPrice", &UIGarage::txtChangeColorPrice);
  f.Add("txtChangeCarPrice", &UIGarage::txtChangeCarPrice);
  f.Add("txtAdMoney", &UIGarage::txtAdMoney);
  f.Add("UnlockButton", &UIGarage::UnlockButton);
  f.Add("GetFreeBtn", &UIGarage::GetFreeBtn);
  f.Add("CloseBtn", &UIGarage::CloseBtn);
  f.Add("ChangeColorBtn", &UIGarage::ChangeColorBtn);
  f.Add("UnlockBtn", &UIGarage::UnlockBtn);
  f.Add("ChangeColorAdBtn", &UIGarage::ChangeColorAdBtn);
  f.Add("ChangeColorAdImage", &UIGarage::ChangeColorAdImage);
  f.Add("ChangeColorAdHight", &UIGarage::ChangeColorAdHight);
  f.Add("ChangeColorAdGray", &UIGarage::ChangeColorAdGray);
  f.Add("ChangeColorText", &UIGarage::ChangeColorText);
  f.Add("WatchAdBtn", &UIGarage::WatchAdBtn);
  f.Add("AdImage", &UIGarage::AdImage);
  f.Add("AdHight", &UIGarage::AdHight);
  f.Add("AdGray", &UIGarage::AdGray);
  f.Add("AdAddText", &UIGarage::AdAddText);
  f.Add("AdNumText", &UIGarage::AdNumText);
  f.Add("Tip", &UIGarage::Tip);
  f.Add("ImgUnlocks", &UIGarage::ImgUnlocks);
  f.Add("spriteUnlockH", &UIGarage::spriteUnlockH);
  f.Add("spriteUnlockG", &UIGarage::spriteUnlockG);
  f.Add("txtUnlockRandom", &UIGarage::txtUnlockRandom);
  f.Add("flowCount", &UIGarage::flowCount);
  f.Add("flowColorCount", &UIGarage::flowColorCount);
}

// The labels' colours as the template has them are their designed, lit colours.
void UIGarage::Awake() {
  // The colours have to be read before the first EnableUnlockRandom call, which Start makes
  // through GarageGuide: that call may paint the labels grey, and grey would then be kept as the
  // lit colour.
  if (txtUnlockRandom) unlockTextColor_ = txtUnlockRandom->color;
  if (txtChangeCarPrice) priceTextColor_ = txtChangeCarPrice->color;
  moneyAd_ = AdButton({WatchAdBtn, AdImage, AdHight, AdGray, {AdAddText, AdNumText}});
  colorAd_ = AdButton({ChangeColorAdBtn, ChangeColorAdImage, ChangeColorAdHight, ChangeColorAdGray, {ChangeColorText}});
  // Runs after both AdButtons are built, because it sets their look straight away.
  UpdateAds();
}

void UIGarage::Start() {
  SlideIn(UnlockButton.Get());
  SlideIn(GetFreeBtn.Get());
  HollyfenMgr::Click(HollyfenMgr::_00005);
  GarageManager* garage = GarageManager::Instance();
  if (!garage) return;
  garage->ShowCarEff(true, true);
  // CarItemClicked ignores taps while this flag is set, so the screen opens with it cleared.
  garage->IsSelectCar = false;
  garage->LoadCarObj(true);
  SetText(txtChangeColorPrice, std::to_string(garage->changeColorPrice));
  SetText(txtAdMoney, std::to_string(garage->adMoney));
  for (size_t i = 0; i < ColorItems.size(); ++i) {
    if (UIColorItem* swatch = ColorItems[i].Get()) {
      // Each swatch's index is its position in ColorItems, and ColorItemClicked uses it directly
      // as the variant index. The order of the list therefore decides which colour a swatch gives.
      swatch->SetColorIndex(static_cast<int>(i));
      swatch->SetGarage(this);
    }
  }
  BuildCarList(*garage);
  // Comes after BuildCarList, since the check for locked cars reads carItems_.
  GarageGuide();
}

// Creates one item per car type in catalogue order and marks the item and swatch of the player's
// present car. An empty catalogue leaves the screen as it is.
void UIGarage::BuildCarList(GarageManager& garage) {
  if (garage.CarTypeDic().Empty()) return;
  const Global& global = Global::Instance();
  const std::vector<std::string>& types = garage.CarTypeDic().Types();
  for (int n = 0; n < static_cast<int>(types.size()); ++n) {
    UICarItem* item = AddCarItem(garage, types[static_cast<size_t>(n)], n);
    if (!item || item->carType != global.GameCarTypeName()) continue;
    carItemIndex_ = n;
    item->SetChoose(true);
    ShowTypeColors(garage, item->carType);
    // A negative result, for a car name with no variant index, becomes 0, so the first swatch is
    // marked.
    colorItemIndex_ = std::max(0, garage.CarTypeDic().VariantIndex(global.GameCarName()));
    ClearColorMarks();
    if (colorItemIndex_ < static_cast<int>(ColorItems.size()) && ColorItems[static_cast<size_t>(colorItemIndex_)])
      ColorItems[static_cast<size_t>(colorItemIndex_)]->SetChoose(true);
  }
  // Opens the list on the page that holds the player's car: index 8 is still on page 0, index 9 is
  // the first on page 1.
  if (CenterOnChild) CenterOnChild->SetCurrentPageIndex(carItemIndex_ >= kItemsPerPage ? 1 : 0);
  if (IsAllUnlock()) SetShown(UnlockButton.Get(), false);
}

// Item n goes to the first grid below 9 and to the second from there on, with its cell counted
// afresh: n = 12 is cell 3 of the second page, the start of its second row. Returns null, after
// logging, if the template, the grid or the UICarItem component is missing.
UICarItem* UIGarage::AddCarItem(GarageManager& garage, const std::string& type, int n) {
  engine::Transform* grid = n < kItemsPerPage ? CarItemGrid.Get() : CarItemGrid2.Get();
  engine::GameObject* object = CarItemPrefab && grid ? CarItemPrefab->Instantiate(*GetScene(), grid) : nullptr;
  UICarItem* item = object ? object->GetComponent<UICarItem>() : nullptr;
  if (!item) {
    engine::Log::Error("The garage's car item template is missing or has no UICarItem");
    return nullptr;
  }
  object->SetActive(true);
  PlaceInCell(*object, n % kItemsPerPage);
  const bool locked = !Global::Instance().IsUnlockCarType(type);
  item->carIndex = n;
  item->carType = type;
  item->SetGarage(this);
  item->SetIsLock(locked);
  item->SetChoose(false);
  const std::vector<CarType>& variants = garage.CarTypeDic().Variants(type);
  // A locked type shows as a black silhouette and hides its colours; an unlocked one appears in
  // the colour last chosen for it.
  item->ShowColor(locked ? kSilhouette : variants[static_cast<size_t>(SavedVariant(garage, type))].CarColor);
  garage.TintType(type, locked ? kSilhouette : kWhite);
  // Lottery steps and carItemIndex_ use positions in this list as car indices, so items have to be
  // appended in the order of n.
  carItems_.push_back(item);
  return item;
}

void UIGarage::ShowTypeColors(GarageManager& garage, const std::string& type) {
  const std::vector<CarType>& variants = garage.CarTypeDic().Variants(type);
  for (size_t i = 0; i < ColorItems.size(); ++i) {
    UIColorItem* swatch = ColorItems[i].Get();
    // Swatches beyond the type's last variant keep the colour they had.
    if (swatch && swatch->imgColor && i < variants.size()) swatch->imgColor->color = variants[i].CarColor;
  }
}

// ---- Every frame ---------------------------------------------------------------------------------

void UIGarage::Update() {
  UpdateCarPrice();
  UpdateAds();
}

// The look of the advert buttons follows whether an advert can be shown; the placements hear of
// a change only, as every advert button of the game reports.
void UIGarage::UpdateAds() {
  // adShown_ starts at -1, which equals neither 0 nor 1, so the first call gets past the
  // comparison and sets both buttons.
  const int shown = AdOffer::RewardedAvailable() ? 1 : 0;
  if (shown == adShown_) return;
  adShown_ = shown;
  moneyAd_.Enable(shown == 1, kMoneyPlacement);
  colorAd_.Enable(shown == 1, kColorPlacement);
}

void UIGarage::UpdateCarPrice() {
  const int64_t price = PagePrice();
  // The label and the manager's copy of the price are refreshed every frame, so they follow a page
  // change at once. The button's state is looked at again only when more than half a second has
  // built up in timer_.
  if (GarageManager* garage = GarageManager::Instance()) garage->unlockPrice = price;
  SetText(txtChangeCarPrice, std::to_string(price));
  timer_ += engine::Time::DeltaTime();
  if (timer_ <= kGuideSeconds) return;
  timer_ = 0;
  if (LockedItemsOfPage().empty()) return EnableUnlockRandom(false);
  GarageGuide();
}

int64_t UIGarage::PagePrice() const {
  const GarageManager* garage = GarageManager::Instance();
  const int page = CenterOnChild ? CenterOnChild->GetCurrentPageIndex() : 0;
  // Without a garage the first-page price is used on either page. That price follows the stored
  // index, which CarLotteryWon raises by one for each first-page win.
  if (page == 0 || !garage) return GaragePrice::ForPriceIndex(Global::Instance().PriceIndex());
  return garage->unlockPrice2;
}

std::vector<int> UIGarage::LockedItemsOfPage() const {
  const int page = CenterOnChild ? CenterOnChild->GetCurrentPageIndex() : 0;
  const int first = page == 0 ? 0 : kItemsPerPage;
  // With 14 items, page 0 covers 0 to 8 and page 1 covers 9 to 13. The results are positions in
  // carItems_, not cells of the page, and can go to the lottery unchanged.
  const int end = page == 0 ? kItemsPerPage : static_cast<int>(carItems_.size());
  std::vector<int> locked;
  for (int i = first; i < end && i < static_cast<int>(carItems_.size()); ++i) {
    if (carItems_[static_cast<size_t>(i)]->IsLock()) locked.push_back(i);
  }
  return locked;
}

bool UIGarage::IsAllUnlock() const {
  const GarageManager* garage = GarageManager::Instance();
  // With no garage everything counts as unlocked, which hides the unlock button rather than
  // offering a draw that cannot be carried out.
  return !garage || garage->AllUnlockCar();
}

// The unlock is lit only if the balance covers the current page's price and that page still has a
// locked car; a balance equal to the price is enough. Call it after anything that changes money,
// price or locks, otherwise the button lags until the next timed look.
void UIGarage::GarageGuide() { EnableUnlockRandom(Money() >= BigInteger(PagePrice()) && !LockedItemsOfPage().empty()); }

void UIGarage::EnableUnlockRandom(bool _enable) {
  if (UnlockBtn) UnlockBtn->SetInteractable(_enable);
  SetShown(Tip.Get(), _enable);
  const std::vector<std::string>& sprites = _enable ? spriteUnlockH : spriteUnlockG;
  // Images and sprites are paired by position, and the loop stops at the shorter list, so surplus
  // images keep their sprite.
  for (size_t i = 0; i < ImgUnlocks.size() && i < sprites.size(); ++i)
    if (ImgUnlocks[i]) ImgUnlocks[i]->sprite = sprites[i];
  const glm::vec4 grey(kGrey, kGrey, kGrey, 1);
  if (txtUnlockRandom) txtUnlockRandom->color = _enable ? unlockTextColor_ : grey;
  if (txtChangeCarPrice) txtChangeCarPrice->color = _enable ? priceTextColor_ : grey;
}

void UIGarage::ShowUIGarageBtn(bool _show) {
  // The unlock button stays hidden once every car is unlocked, even when the other buttons come
  // back after a lottery.
  SetShown(UnlockButton.Get(), _show && !IsAllUnlock());
  SetShown(GetFreeBtn.Get(), _show);
  SetShown(CloseBtn.Get(), _show);
  SetShown(ChangeColorBtn.Get(), _show);
  if (CenterOnChild) CenterOnChild->ShowObjRoot(_show);
}

// ---- The car list ------------------------------------------------------------------------------

void UIGarage::ClearCarMarks() {
  for (UICarItem* item : carItems_) item->SetChoose(false);
}

void UIGarage::ClearColorMarks() {
  for (const auto& swatch : ColorItems)
    if (swatch) swatch->SetChoose(false);
}

void UIGarage::CarItemClicked(UICarItem& item) {
  GarageManager* garage = GarageManager::Instance();
  // The colour lottery sets IsSelectCar for its whole run, so the car cannot be switched while its
  // colours are being swept.
  if (!garage || garage->IsSelectCar) return;
  ClearCarMarks();
  ShowTypeColors(*garage, item.carType);
  // A locked type has no choice of its own yet, so its mark goes to swatch 0. colorItemIndex_ is
  // left alone in that case, and the colour row is hidden below.
  const int saved = item.IsLock() ? 0 : SavedVariant(*garage, item.carType);
  ClearColorMarks();
  if (saved < static_cast<int>(ColorItems.size()) && ColorItems[static_cast<size_t>(saved)])
    ColorItems[static_cast<size_t>(saved)]->SetChoose(true);
  carItemIndex_ = item.carIndex;
  if (!item.IsLock()) {
    colorItemIndex_ = saved;
    item.ShowColor(garage->CarTypeDic().Variants(item.carType)[static_cast<size_t>(saved)].CarColor);
  }
  SetShown(CarColor.Get(), !item.IsLock());
  item.SetChoose(true);
  garage->SelectCarType(item.carType, item.IsLock());
}

void UIGarage::ColorItemClicked(UIColorItem& swatch) {
  GarageManager* garage = GarageManager::Instance();
  if (!garage) return;
  // Swatches act on the player's current car type, taken from Global rather than from the
  // highlighted item.
  const std::string type = Global::Instance().GameCarTypeName();
  const std::vector<CarType>& variants = garage->CarTypeDic().Variants(type);
  // Checked before any mark is cleared, so a swatch without a variant changes nothing: with 4
  // variants, a tap on swatch 4 is ignored and the old mark stays.
  if (swatch.colorIndex < 0 || swatch.colorIndex >= static_cast<int>(variants.size())) return;
  ClearColorMarks();
  for (UICarItem* item : carItems_) {
    if (item->carType == type) item->ShowColor(variants[static_cast<size_t>(swatch.colorIndex)].CarColor);
  }
  swatch.SetChoose(true);
  colorItemIndex_ = swatch.colorIndex;
  garage->SelectCarColor(swatch.colorIndex);
}

// ---- The car lottery ---------------------------------------------------------------------------

void UIGarage::OnUnlockRandomBtnClick() {
  if (AudioManager* audio = Audio()) audio->PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00012);
  Session* session = Session::Instance();
  if (lotteryRunning_ || !session || Money() < BigInteger(PagePrice())) return;
  // The candidates are gathered before the money is taken, so a page with no locked car costs
  // nothing; the button is just hidden.
  const std::vector<int> candidates = LockedItemsOfPage();
  if (candidates.empty()) return SetShown(UnlockButton.Get(), false);
  if (!session->SpendMoney(PagePrice())) return;
  ShowUIGarageBtn(false);
  GarageGuide();
  lastCarIndex_ = carItemIndex_;
  // The selected car's mark is removed so that the sweep's highlight is the only one showing.
  if (lastCarIndex_ < static_cast<int>(carItems_.size())) carItems_[static_cast<size_t>(lastCarIndex_)]->SetChoose(false);
  // The winner is settled here and the plan is built to end on it; the sweep itself decides
  // nothing. The routine takes the steps by value, so they outlive this call.
  const int winner = LotterySweep::Draw(candidates);
  lotteryRunning_ = true;
  StartRoutine(RandomCar(LotterySweep::Plan(candidates, flowCount, winner)));
  if (AudioManager* audio = Audio()) audio->PlayLuck();
}

engine::Routine UIGarage::RandomCar(std::vector<LotterySweep::Step> steps) {
  for (const LotterySweep::Step& step : steps) {
    co_await engine::WaitSeconds(step.wait);
    UICarItem* item = carItems_[static_cast<size_t>(step.index)];
    if (lastCarIndex_ < static_cast<int>(carItems_.size())) carItems_[static_cast<size_t>(lastCarIndex_)]->SetChoose(false);
    lastCarIndex_ = step.index;
    item->SetChoose(true);
    // The last step skips the ordinary click below, because the car is still locked at this point.
    // CarLotteryWon removes the lock first and then clicks.
    if (step.final) {
      CarLotteryWon(step.index);
      co_return;
    }
    item->OnBtnClick();
    if (AudioManager* audio = Audio()) audio->PlayLuckDraw();
  }
}

void UIGarage::CarLotteryWon(int count) {
  UICarItem* item = carItems_[static_cast<size_t>(count)];
  carItemIndex_ = count;
  item->SetIsLock(false);
  item->OnBtnClick();  // selecting it unlocked stores the unlock for good
  if (GarageManager* garage = GarageManager::Instance()) garage->LoadEff();
  if (AudioManager* audio = Audio()) {
    audio->PlayLuck();
    audio->PlayUnlockCar();
  }
  lotteryRunning_ = false;
  // Follows the click, because ShowUIGarageBtn asks whether all cars are unlocked and has to count
  // the new one.
  ShowUIGarageBtn(true);
  Global& global = Global::Instance();
  // Only first-page wins move the price on, as the second page has a fixed price. It happens
  // before GarageGuide below, which then judges affordability by the new price.
  if (count < kItemsPerPage) global.SetPriceIndex(global.PriceIndex() + 1);
  // Reported counting from one: the car at index 0 is sent as "1".
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00018, std::to_string(count + 1));
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00019, std::to_string(count + 1));
  GarageGuide();
}

// ---- The colour lottery --------------------------------------------------------------------------

void UIGarage::OnChangeColorBtnClick() {
  if (AudioManager* audio = Audio()) audio->PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00013);
  const GarageManager* garage = GarageManager::Instance();
  Session* session = Session::Instance();
  // SpendMoney stands last in the chain, so a click during a lottery or without a garage or
  // session takes no money.
  if (lotteryRunning_ || !garage || !session || !session->SpendMoney(garage->changeColorPrice)) return;
  StartColorLottery();
  GarageGuide();
}

void UIGarage::OnChangeColorBtnAdClick() {
  if (AudioManager* audio = Audio()) audio->PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00013);
  if (lotteryRunning_) return;
  AdButton::Play(kColorPlacement, *this, [this](CUtil::AdOutcome outcome) { ColorAdEnded(outcome); });
}

void UIGarage::ColorAdEnded(CUtil::AdOutcome outcome) {
  // lotteryRunning_ is tested again because a paid lottery may have started between the tap on the
  // advert button and the advert's end.
  if (outcome == CUtil::AdOutcome::Rewarded && !lotteryRunning_) StartColorLottery();
}

void UIGarage::StartColorLottery() {
  GarageManager* garage = GarageManager::Instance();
  if (!garage) return;
  // Limits the draw to swatches that have a variant behind them: with 6 swatches and 4 variants
  // only indices 0 to 3 take part.
  const int colors = std::min(static_cast<int>(ColorItems.size()),
                              static_cast<int>(garage->CarTypeDic().Variants(Global::Instance().GameCarTypeName()).size()));
  const std::vector<int> candidates = LotterySweep::OtherThan(colors, colorItemIndex_);
  if (candidates.empty()) return;
  // Blocks car taps until the final step of RandomColor clears it.
  garage->IsSelectCar = true;
  lotteryRunning_ = true;
  ShowUIGarageBtn(false);
  lastColorIndex_ = colorItemIndex_;
  ClearColorMarks();
  const int winner = LotterySweep::Draw(candidates);
  StartRoutine(RandomColor(LotterySweep::Plan(candidates, flowColorCount, winner)));
  if (AudioManager* audio = Audio()) audio->PlayLuck();
}

engine::Routine UIGarage::RandomColor(std::vector<LotterySweep::Step> steps) {
  for (const LotterySweep::Step& step : steps) {
    co_await engine::WaitSeconds(step.wait);
    UIColorItem* swatch = ColorItems[static_cast<size_t>(step.index)].Get();
    if (!swatch) continue;
    // The click goes through ColorItemClicked, which moves the mark and recolours the car, so each
    // step really applies its colour and the final one needs no separate selection.
    swatch->OnBtnClick();  // the car takes that colour
    lastColorIndex_ = step.index;
    if (!step.final) {
      if (AudioManager* audio = Audio()) audio->PlayLuckDraw();
      continue;
    }
    colorItemIndex_ = step.index;
    GarageManager* garage = GarageManager::Instance();
    if (garage) {
      garage->LoadEff();
      // Car taps and further lotteries are released only on the final step, before the buttons are
      // shown again.
      garage->IsSelectCar = false;
    }
    if (AudioManager* audio = Audio()) audio->PlayLuck();
    lotteryRunning_ = false;
    ShowUIGarageBtn(true);
    GarageGuide();
  }
}

// ---- Money advert and leaving ------------------------------------------------------------------------

void UIGarage::OnAdvBtnClick() {
  if (AudioManager* audio = Audio()) audio->PlayBtnClick();
  AdButton::Play(kMoneyPlacement, *this, [this](CUtil::AdOutcome outcome) { AdMoneyPaid(outcome); });
}

void UIGarage::AdMoneyPaid(CUtil::AdOutcome outcome) {
  const GarageManager* garage = GarageManager::Instance();
  Session* session = Session::Instance();
  if (outcome != CUtil::AdOutcome::Rewarded || !garage || !session) return;
  if (ResMgr* res = ResMgr::Instance()) {
    // The burst is removed after 2.2 seconds, slightly after the sound that starts at 2 seconds.
    if (engine::GameObject* eff = res->LoadEffect(kAdMoneyEff, true)) GetScene()->Destroy(eff, kAdMoneySeconds + 0.2f);
  }
  // The money is credited at once and only the sound waits, so the balance does not depend on the
  // delayed call. GarageGuide follows, so the unlock can light up straight away.
  session->AddMoney(garage->adMoney);
  GarageGuide();
  DelayExec(kAdMoneySeconds, [] {
    if (AudioManager* audio = Audio()) audio->PlayGetUIMoney();
  });
}

void UIGarage::OnCloseBtnClick() {
  if (AudioManager* audio = Audio()) audio->PlayBtnClick();
  if (GarageManager* garage = GarageManager::Instance()) {
    // Turns off the car effect that Start turned on; the material and camera are put back before
    // the session is told to leave.
    garage->ShowCarEff(false, true);
    garage->ResetCarMat();
    garage->ShowGarageCamera(false);
  }
  if (Session* session = Session::Instance()) session->LeaveGarage();
}
