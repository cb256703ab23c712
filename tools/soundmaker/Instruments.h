#pragma once
// Building blocks the recipe groups share: a coin ping, a body thump, a whoosh, an explosion,
// struck metal, a servo motor, a clown horn... Each returns a complete sound starting at once
// with its own envelope, ready to Mix into a recipe at some time.
#include "tools/soundmaker/Curve.h"
#include "tools/soundmaker/Signal.h"
#include "tools/soundmaker/Synth.h"

namespace engine {
class Random;
}

namespace soundmaker {

class Instruments {
 public:
  // Frequency of a MIDI note number (69 = A4 = 440 Hz).
  static float Note(float midi);

  // A plucked or struck note whose brightness falls with its level.
  static Signal Pluck(Wave wave, float hz, float seconds, float brightness = 4);
  // A held note with soft attack and release: brass, pads, beeps.
  static Signal Held(Wave wave, const Curve& hz, float seconds, float attack = 0.01f, float release = 0.05f);
  // Small glassy bell.
  static Signal Bell(float hz, float seconds);
  // Coin pick-up: a quick note then one a fourth above, ringing (sparkles upward).
  static Signal Coin(float hz);
  // `count` bell tinks at random times over `seconds`, pitches rising from low to high.
  static Signal Sparkle(engine::Random& rng, float lowHz, float highHz, int count, float seconds);
  // A low sine falling in pitch: body hits, kicks, the floor of a boom.
  static Signal Thump(float fromHz, float toHz, float seconds);
  // Noise through a band pass following `centreHz`, swelling and fading.
  static Signal Whoosh(engine::Random& rng, const Curve& centreHz, float seconds);
  // Crunch: dense crackle and filtered noise, bit-crushed; the grit of crashes and blasts.
  static Signal Crunch(engine::Random& rng, float seconds, float brightnessHz);
  // An explosion; `size` about 1 (bigger is longer and deeper).
  static Signal Explosion(engine::Random& rng, float size);
  // Struck metal plate or beam (inharmonic partials plus a hit transient).
  static Signal Clank(engine::Random& rng, float hz, float seconds);
  // Electric motor whine following `hz`.
  static Signal Servo(const Curve& hz, float seconds);
  // Bulb horn of a clown, with its little pitch scoop.
  static Signal Honk(float hz, float seconds);
  // Slide whistle following `hz`.
  static Signal Whistle(const Curve& hz, float seconds);
  // Cartoon spring: a tone wobbling fast around a rising pitch.
  static Signal Boing(float hz, float seconds);
  // Short clean beep.
  static Signal Beep(float hz, float seconds);
};

}  // namespace soundmaker
