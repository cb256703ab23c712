#pragma once
// Easing curves: map linear progress t in [0, 1] to eased progress. Every curve gives 0 at t = 0
// and 1 at t = 1; the Back and Elastic curves overshoot in between. The formulas are the usual
// Penner ones (Back overshoot 1.70158).
namespace engine {

enum class EaseType {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

// Eased progress for linear progress t; t is clamped to [0, 1] first.
float Ease(EaseType type, float t);

}  // namespace engine
