#pragma once
// The screen "UIClown", the clown bonus. During a run it is only the clown counter: a clown head
// with "X" and the clowns killed so far, the point the icon of a dying clown flies to. After a
// won level with clowns killed, its click panel turns every tap on the screen into a hit on the
// big clown; once the clown has burst, its result panel offers clowns x award, or twice that
// after a rewarded advert while one is ready. Paying hands the screen back to the session,
// which closes it and brings the home screens back.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdOutcome.h"
#include "game/widgets/AdButton.h"

class UIClown : public engine::Component {
 public:
  static constexpr const char* UIName = "UIClown";
  static constexpr float kTapPulseScale = 1.4f;
  static constexpr float kTapPulseSeconds = 0.2f;
  static constexpr float kCloseDelaySeconds = 0.1f;
  static constexpr int kAdvertPayoutFactor = 2;

  engine::Handle<engine::ui::Text> txtClownNum;
  engine::Handle<engine::ui::Text> txtCollect2Num;
  engine::Handle<engine::ui::Text> txtCollect2;
  engine::Handle<engine::ui::Text> txtCollectNum;
  engine::Handle<engine::ui::Text> txtCollect;
  engine::Handle<engine::GameObject> ClickPanel;
  engine::Handle<engine::ui::Text> txtClick;
  engine::Handle<engine::GameObject> Icon;
  engine::Handle<engine::GameObject> ResultPanel;
  engine::Handle<engine::ui::Button> btnAd;
  std::vector<engine::Handle<engine::ui::Image>> ImgAds;  // the pictures on the advert button
  std::vector<std::string> ImgAdH;                        // their sprites with an advert ready
  std::vector<std::string> ImgAdG;                        // and without
  engine::Handle<engine::ui::Text> txtClaim;

  static void DeclareFields(engine::Fields<UIClown>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIClown>& h) {
    h.Add("OnBgClick", &UIClown::OnBgClick);
    h.Add("OnClaimClick", &UIClown::OnClaimClick);
    h.Add("OnCollectClick", &UIClown::OnCollectClick);
  }

  void Awake() override;
  void Update() override;

  int ClownNum() const { return clownNum_; }
  // Reads the clowns killed from the session; no clown hides the counter.
  void UpdateClownNum();
  // The counter icon's centre in screen pixels (the icon flights' end).
  glm::vec2 IconScreenPoint() const;
  void ShowClickPanel();
  void ShowResultPanel();
  // The result labels: the plain reward, and the advert's multiplier and reward.
  void UpdateCollect();

  void OnBgClick();
  void OnClaimClick();
  void OnCollectClick();

  // clowns x award, and twice that: 32-bit products, as the award is.
  static int32_t PlainReward(int clowns, int award);
  static int32_t AdvertReward(int clowns, int award);

 private:
  void UpdateAd();
  void AdvertEnded(CUtil::AdOutcome outcome);
  // Pays `amount` into the bank once, then hands the screen back to the session.
  void Pay(int64_t amount);

  int clownNum_ = 0;
  bool paid_ = false;
  int adShown_ = -1;  // the advert button's last look: -1 none yet, 0 grey, 1 lit
  engine::TweenHandle pulse_;
  AdButton adButton_;
};
