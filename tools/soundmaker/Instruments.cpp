/*
 * Renders each building block by making tones, struck partials or noise, colouring them with
 * filters that may follow a curve, and shaping the level with an envelope; further layers are
 * mixed in at offsets in seconds. Larger blocks reuse smaller ones, as Coin does with Bell and
 * Explosion with Thump and Crunch. No state is kept between calls except in the caller's rng, so
 * the order of calls that draw from it affects the result.
 */
#include "tools/soundmaker/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"

namespace soundmaker {

// Twelve semitones double the frequency: note 81 gives 880 Hz. Fractional notes work too.
float Instruments::Note(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

Signal Instruments::Pluck(Wave wave, float hz, float seconds, float brightness) {
  Signal note = Synth::Tone(wave, hz, seconds);
  // With the default brightness a 440 Hz note closes from 3520 to 528 Hz over the first 60
  // percent, so it ends close to its fundamental.
  note.LowPass(Curve::Glide(hz * brightness * 2, hz * 1.2f, seconds * 0.6f));
  // Rings on past its length at a gentle fall, then closes over the last fifth.
  note.Shape(Curve::Perc(0.003f, seconds * 2.5f) * Curve::Points({{seconds * 0.8f, 1}, {seconds, 0}}));
  return note;
}

Signal Instruments::Held(Wave wave, const Curve& hz, float seconds, float attack, float release) {
  Signal note = Synth::Tone(wave, hz, seconds);
  // The release ends exactly at the note's length. seconds should exceed release, or the fade is
  // already under way at time zero.
  note.Shape(Curve::Adsr(attack, 0.15f, 0.75f, seconds - release, release));
  return note;
}

Signal Instruments::Bell(float hz, float seconds) {
  // Higher partials get shorter decays, down to 12 percent of the length, so the strike starts
  // bright and the fundamental rings on alone.
  return Synth::Strike(hz,
                       {{1, 1, seconds},
                        {2.0f, 0.35f, seconds * 0.5f},
                        {3.01f, 0.2f, seconds * 0.3f},
                        {4.16f, 0.12f, seconds * 0.2f},
                        {5.43f, 0.08f, seconds * 0.12f}},
                       seconds);
}

Signal Instruments::Coin(float hz) {
  const float second = hz * 4.0f / 3.0f;
  // The first note fades to zero at 0.07 s, just as the ring enters, and the ring's 0.38 s then
  // fills the 0.45 s exactly. Changing one of these times means adjusting the others.
  Signal coin(0.45f);
  Signal first = Synth::Tone(Wave::Square, hz, 0.07f, 0.3f);
  first.LowPass(hz * 5).Shape(Curve::Adsr(0.002f, 0.05f, 0.8f, 0.06f, 0.01f));
  coin.Mix(first, 0, 0.5f);
  Signal ring = Synth::Tone(Wave::Square, second, 0.38f, 0.3f);
  ring.LowPass(Curve::Glide(second * 6, second * 1.5f, 0.3f)).Shape(Curve::Perc(0.002f, 0.38f));
  coin.Mix(ring, 0.07f, 0.5f);
  coin.Mix(Bell(second * 2, 0.3f), 0.07f, 0.3f);
  return coin;
}

Signal Instruments::Sparkle(engine::Random& rng, float lowHz, float highHz, int count, float seconds) {
  std::vector<float> times;
  for (int i = 0; i < count; ++i) times.push_back(rng.RangeFloat(0, seconds * 0.7f));
  // Pitch follows the index, so the times must be in order for the tinks to move steadily from
  // lowHz to highHz.
  std::sort(times.begin(), times.end());
  Signal out(seconds);
  for (int i = 0; i < count; ++i) {
    // A single tink would divide 0 by 0, so it takes lowHz. With 5 tinks from 3000 to 5000 Hz, the
    // third has rise 0.5 and lands near 3873 Hz before the 3 percent jitter.
    const float rise = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
    const float hz = lowHz * std::pow(highHz / lowHz, rise) * rng.RangeFloat(0.97f, 1.03f);
    out.Mix(Bell(hz, rng.RangeFloat(0.12f, 0.3f)), times[static_cast<size_t>(i)], rng.RangeFloat(0.4f, 0.7f));
  }
  return out;
}

Signal Instruments::Thump(float fromHz, float toHz, float seconds) {
  Signal thump = Synth::Tone(Wave::Sine, Curve::Glide(fromHz, toHz, seconds * 0.6f), seconds);
  thump.Shape(Curve::Perc(0.002f, seconds)).Drive(1.5f);
  return thump;
}

Signal Instruments::Whoosh(engine::Random& rng, const Curve& centreHz, float seconds) {
  Signal whoosh = Synth::Noise(seconds, rng);
  whoosh.BandPass(centreHz, 1.8f);
  // The peak comes slightly after the middle, and both ends are at zero so the noise neither
  // starts nor stops with a click.
  whoosh.Shape(Curve::Points({{0, 0}, {seconds * 0.55f, 1}, {seconds, 0}}));
  return whoosh;
}

Signal Instruments::Crunch(engine::Random& rng, float seconds, float brightnessHz) {
  Signal crunch = Synth::Crackle(Curve::Line(2500, 150, seconds), seconds, rng);
  Signal body = Synth::Noise(seconds, rng);
  body.LowPass(Curve::Glide(brightnessHz, brightnessHz * 0.15f, seconds)).Shape(Curve::Perc(0.001f, seconds * 0.6f));
  crunch.Mix(body, 0, 1.2f);
  crunch.Shape(Curve::Perc(0.001f, seconds)).Drive(3).Crush(6, 2);
  return crunch;
}

Signal Instruments::Explosion(engine::Random& rng, float size) {
  // Size 1 lasts 1.2 s and its thump starts at 110 Hz; size 0.6 lasts 0.84 s and starts near 183
  // Hz. size must be above 0, since it divides the pitch.
  const float length = 0.9f * size + 0.3f;
  Signal boom = Thump(110 / size, 28, length * 0.8f);
  Signal blast = Synth::Noise(length, rng);
  blast.LowPass(Curve::Glide(6000, 180, length * 0.7f)).Shape(Curve::Perc(0.004f, length));
  boom.Mix(blast, 0, 1.1f);
  Signal debris = Synth::Crackle(Curve::Line(1800, 40, length), length, rng);
  debris.HighPass(1200).Shape(Curve::Perc(0.01f, length));
  boom.Mix(debris, 0.02f, 0.5f);
  boom.Mix(Crunch(rng, 0.25f * size, 5000), 0, 0.5f);
  boom.Drive(2.2f);
  // A second, softer rumble as the blast rolls away.
  Signal rumble = Synth::Noise(length, rng);
  // The 0.12 s peak always falls inside the sound, as length is over 0.3 s for a positive size.
  // This layer joins after Drive, so only the earlier layers are driven, while Room covers them
  // all.
  rumble.LowPass(220).Shape(Curve::Points({{0, 0}, {0.12f, 1}, {length, 0}}));
  boom.Mix(rumble, 0.05f, 1.4f);
  boom.Room(0.5f, 0.25f);
  return boom;
}

Signal Instruments::Clank(engine::Random& rng, float hz, float seconds) {
  Signal clank = Synth::Strike(hz,
                               {{1, 1, seconds},
                                {1.51f, 0.7f, seconds * 0.8f},
                                {2.33f, 0.6f, seconds * 0.6f},
                                {2.93f, 0.45f, seconds * 0.5f},
                                {3.87f, 0.35f, seconds * 0.35f},
                                {5.11f, 0.25f, seconds * 0.25f}},
                               seconds);
  // The 30 ms burst of high noise is the contact itself; the partials alone would sound like
  // ringing without a hit.
  Signal hit = Synth::Noise(0.03f, rng);
  hit.HighPass(2000).Shape(Curve::Perc(0.0005f, 0.03f));
  clank.Mix(hit, 0, 0.8f);
  return clank;
}

Signal Instruments::Servo(const Curve& hz, float seconds) {
  Signal motor = Synth::Tone(Wave::Saw, hz, seconds);
  // 2.01 rather than 2 sets the square slightly off the saw's second harmonic, so they beat: at
  // 200 Hz, 402 against 400 Hz gives two beats a second.
  motor.Mix(Synth::Tone(Wave::Square, hz * Curve(2.01f), seconds), 0, 0.4f);
  motor.BandPass(hz * Curve(3.0f), 1.5f);
  motor.Shape(Curve::Wave(0.85f, 0.15f, 31) * Curve::Adsr(0.03f, 0.1f, 0.9f, seconds - 0.06f, 0.06f));
  return motor;
}

Signal Instruments::Honk(float hz, float seconds) {
  // Scoops up from 85 percent of hz in 40 ms, then sags to 97 percent. seconds must be longer than
  // 0.04, because Points sorts by time and a shorter honk would swap the last two points.
  const Curve pitch = Curve::Points({{0, hz * 0.85f}, {0.04f, hz}, {seconds, hz * 0.97f}});
  Signal honk = Synth::Chorus(Wave::Square, pitch, seconds, 18, 2);
  // A ratio of 1.5 puts the saw a fifth above the main pitch.
  honk.Mix(Synth::Tone(Wave::Saw, pitch * Curve(1.5f), seconds), 0, 0.3f);
  honk.BandPass(hz * 3.5f, 1.2f).Drive(2.5f);
  honk.Shape(Curve::Adsr(0.01f, 0.05f, 0.8f, seconds - 0.04f, 0.04f));
  return honk;
}

Signal Instruments::Whistle(const Curve& hz, float seconds) {
  const Curve pitch = hz * Curve::Wave(1, 0.01f, 6);
  Signal whistle = Synth::Tone(Wave::Sine, pitch, seconds);
  whistle.Mix(Synth::Tone(Wave::Sine, pitch * Curve(2.0f), seconds), 0, 0.08f);
  whistle.Shape(Curve::Adsr(0.03f, 0.1f, 0.85f, seconds - 0.06f, 0.06f));
  return whistle;
}

Signal Instruments::Boing(float hz, float seconds) {
  // The base pitch rises to 1.5 times hz while a 16 Hz wobble dies away: it starts at up to 35
  // percent and is below 5 percent after half a second. seconds must not be 0.
  const Curve pitch([=](float t) {
    return hz * (1 + 0.5f * t / seconds) * (1 + 0.35f * std::sin(2 * 3.14159265f * 16 * t) * std::exp(-4 * t));
  });
  Signal boing = Synth::Tone(Wave::Triangle, pitch, seconds);
  boing.LowPass(hz * 6).Shape(Curve::Perc(0.003f, seconds));
  return boing;
}

Signal Instruments::Beep(float hz, float seconds) {
  Signal beep = Synth::Tone(Wave::Sine, hz, seconds);
  // The low pass at three times hz keeps just the lower harmonics of the square, giving the sine a
  // slight edge.
  beep.Mix(Synth::Tone(Wave::Square, hz, seconds, 0.5f).LowPass(hz * 3), 0, 0.15f);
  beep.Shape(Curve::Adsr(0.004f, 0.05f, 0.85f, seconds - 0.015f, 0.015f));
  return beep;
}

}  // namespace soundmaker
