#pragma once
// Short vibration pulses on game events: light for a zombie run over, medium for a clown
// zombie, strong when the run ends on a wall or a robot. Each does nothing while the stored
// vibration switch is off, and pulses closer than 0.1 s of real time to the last one sent are
// dropped (so a burst of kills gives one pulse, and a dropped request does not move the window).
// On the phone a pulse goes to the system vibrator; here to the desktop Vibrator.
#include <cstdint>

class VibrateHD {
 public:
  static constexpr double kSpacingSeconds = 0.1;

  static void SmallVibrate();       // 50 ms
  static void MediumVibrate();      // 80 ms
  static void LargeVibrate();       // 100 ms
  static void SuperLargeVibrate();  // 150 ms
  static void Vibrate(int64_t tm);
  // The device's default vibration, when the switch is on (no spacing rule).
  static void HandelVibrate();
  // Forgets the last pulse's time, for a process that boots the engine again (the test harness):
  // a new engine's real time starts at 0 again.
  static void Reset();

 private:
  static void SwitchedVibrate(int64_t tm);

  static float lastTActionTime;
};
