#pragma once
// The device's vibrator as the desktop offers it: every pulse is recorded (tests read the
// record; the last kPulsesKept are kept, as a game that vibrates on every kill would otherwise
// grow it without end) and, when SDL's joystick subsystem is running, played as a rumble on
// every attached joystick or gamepad. Nothing here starts SDL or a window.
#include <cstddef>
#include <cstdint>
#include <vector>

class Vibrator {
 public:
  struct Pulse {
    int64_t milliseconds;
    double realTime;  // engine real time when it was requested
  };

  // The length we give the device's default vibration (a request without a length).
  static constexpr int64_t kDefaultMilliseconds = 400;
  static constexpr size_t kPulsesKept = 256;

  static Vibrator& Service();

  void Vibrate(int64_t milliseconds);
  void VibrateDefault() { Vibrate(kDefaultMilliseconds); }
  const std::vector<Pulse>& Pulses() const { return pulses_; }
  void ClearPulses() { pulses_.clear(); }

 private:
  static void Rumble(int64_t milliseconds);

  std::vector<Pulse> pulses_;
};
