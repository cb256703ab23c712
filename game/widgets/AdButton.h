#pragma once
// A screen's rewarded-advert button: lit with its ready sprites and colours while an advert is
// loaded, greyed otherwise, reporting its placement's request ids; playing the advert reports the
// placement's whole sequence (open, tap, and how it ended) whatever becomes of the screen, and
// passes each outcome to the screen only while the screen lives. A paid view reports shown,
// finished and its close with the reward, then shown and closed again when the advert goes
// 0.2 s later; a view left early reports shown and closed.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdOutcome.h"
#include "game/widgets/AdPlacement.h"

class AdButton {
 public:
  static constexpr float kGrey = 0.5f;  // the greyed texts' shade

  struct Look {
    engine::Handle<engine::ui::Button> button;
    std::vector<engine::Handle<engine::ui::Image>> images;
    std::vector<std::string> readySprites;  // per image, with an advert loaded
    std::vector<std::string> greySprites;   // and without
    std::vector<engine::Handle<engine::ui::Text>> texts;  // greyed with the button
  };

  AdButton() = default;
  // Takes the look; the texts' colours as they are now are their ready colours.
  explicit AdButton(Look look);

  // Lights or greys the button and reports the placement's ready or not-ready id.
  void Enable(bool enable, const AdPlacement& placement);
  // Plays a rewarded advert for `placement`: reports its open id, then for each end of the view
  // its "shown" id, the screen's own step (`onOutcome` with Rewarded or Closed, while `screen`
  // lives), then the view's finish and close ids, so the screen's own reports fall in between as
  // they always have. Failed reaches the screen too; Shown is not passed on.
  // A non-empty `openDetail` goes with the open id as its value.
  static void Play(const AdPlacement& placement, engine::Component& screen,
                   std::function<void(CUtil::AdOutcome)> onOutcome, const std::string& openDetail = "");

 private:
  static void Report(const char* id, void (*sdkCall)(const std::string&));

  Look look_;
  std::vector<glm::vec4> readyColors_;
};
