#pragma once
// Whether the juice layer plays: camera shake, hit-stop, the combo counter and coin pop-ups.
// It is off until the game executable turns it on for a player, so the test harness and the
// autopilot see the game without it (hit-stop slows time, and seeded runs must stay the same
// run); a test that is about one of those pieces turns it on and off again.
class JuiceSwitch {
 public:
  static bool On() { return on_; }
  static void SetOn(bool on) { on_ = on; }

 private:
  static inline bool on_ = false;
};
