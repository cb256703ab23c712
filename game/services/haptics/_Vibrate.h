#pragma once
// The simpler pulses of the test scene: no vibration switch, no spacing rule.
namespace CUtil {

class _Vibrate {
 public:
  static void vibrateSmall();   // 20 ms
  static void vibrateMedium();  // 45 ms
  static void vibrateLarge();   // 85 ms
};

}  // namespace CUtil
