#pragma once
// Whether the juice layer plays. Two switches, both off until the game executable turns them
// on, so the test harness sees the game without any of it; a test about one of the pieces turns
// its switch on and off again.
//  - On: the camera shake, the combo counter and the coin pop-ups; they only change what is
//    drawn, so the executable has them on for a player and for the autopilot alike.
//  - HitStopOn: the hit-stop, which slows game time; the autopilot plays without it so that a
//    seeded run stays the same run.
class JuiceSwitch {
 public:
  static bool On() { return on_; }
  static void SetOn(bool on) { on_ = on; }
  static bool HitStopOn() { return hitStopOn_; }
  static void SetHitStopOn(bool on) { hitStopOn_ = on; }

 private:
  static inline bool on_ = false;
  static inline bool hitStopOn_ = false;
};
