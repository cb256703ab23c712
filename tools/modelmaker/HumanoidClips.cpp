/*
 * Animates the two-legged models by code: each clip is a small function that takes a phase p, from
 * 0 at the start to 1 at the end, and writes one frame's bone angles and offsets into a Pose. The
 * recipes are built from a few curve helpers (sine, pulse, smoothed keys) and a few body helpers
 * for arms, strides, knee bends and the zombie stance. Because a Pose sums repeated rotations and
 * moves of a node, helpers can be layered in one recipe and later calls refine earlier ones. The
 * two public entry points pick a recipe table, and AddAll has ClipRecorder turn each row into a
 * clip appended to the model. The model's nodes have to be in place before that.
 */
#include "tools/modelmaker/HumanoidClips.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/modelmaker/ClipRecorder.h"
#include "tools/modelmaker/HumanoidRig.h"

namespace modelmaker {

namespace {

using R = HumanoidRig;
constexpr float kTau = 6.28318530718f;

// Phase and shift are in turns, not radians. With a whole number of cycles the value at p = 1
// equals that at p = 0, which is what lets the looping recipes close without a jump. A positive
// shift runs ahead: shift 0.1 peaks at p = 0.15 instead of 0.25.
float Wave(float p, float cycles = 1.0f, float shift = 0.0f) { return std::sin(kTau * (cycles * p + shift)); }
// 0 at the clip's ends, 1 in the middle: a smooth pulse for "there and back" moves.
float Pulse(float p, float cycles = 1.0f) { return 0.5f - 0.5f * std::cos(kTau * cycles * p); }

// Piecewise smooth interpolation through (phase, value) keys.
float Keys(std::initializer_list<std::pair<float, float>> keys, float p) {
  // Needs at least one key, with phases in ascending order. Outside the keyed range the first or
  // last value is held, so a curve may start late or stop early.
  const std::vector<std::pair<float, float>> k(keys);
  if (p <= k.front().first) return k.front().second;
  for (size_t i = 1; i < k.size(); ++i) {
    if (p <= k[i].first) {
      // The divisor can't be zero: if two keys share a phase, the earlier one has already caught
      // p, and the curve simply steps there.
      const float t = (p - k[i - 1].first) / (k[i].first - k[i - 1].first);
      // Smoothstep has zero slope at both ends, so the motion eases to a stop at each key. Between
      // (0.3, 0) and (0.45, 1), p = 0.375 gives t = 0.5 and s = 0.5, while t = 0.25 gives only s =
      // 0.156.
      const float s = t * t * (3.0f - 2.0f * t);
      return k[i - 1].second + (k[i].second - k[i - 1].second) * s;
    }
  }
  return k.back().second;
}

// Negative pitch swings a hanging arm forward and up: -90 points it straight ahead, -180 overhead.
// The roll is mirrored between the sides, so a positive rollOut spreads both arms away from the
// body.
void Arms(Pose& pose, float pitchL, float pitchR, float rollOut = 0.0f) {
  pose.Rotate(R::kLUpperArm, pitchL, 0.0f, -rollOut);
  pose.Rotate(R::kRUpperArm, pitchR, 0.0f, rollOut);
}

// A stride: legs swing opposite each other, the knee bends as its leg comes forward.
void Stride(Pose& pose, float p, float swing, float knee, float bob) {
  const float s = Wave(p);
  pose.Rotate(R::kLThigh, -swing * s);
  pose.Rotate(R::kRThigh, swing * s);
  // Clamping at zero keeps the knee from bending the wrong way. The shift makes the bend peak at p
  // = 0.15, before the left thigh is furthest forward at p = 0.25; the right leg does the same
  // half a cycle later.
  pose.Rotate(R::kLCalf, knee * std::max(0.0f, Wave(p, 1.0f, 0.1f)));
  pose.Rotate(R::kRCalf, knee * std::max(0.0f, -Wave(p, 1.0f, 0.1f)));
  // The absolute value gives two dips per stride, one for each step.
  pose.Move(R::kPelvis, {0.0f, -bob * std::abs(Wave(p, 1.0f, 0.25f)), 0.0f});
}

// Knees bend and the body dips `depth`, `cycles` times per clip.
void Bounce(Pose& pose, float p, float cycles, float depth) {
  const float b = Pulse(p, cycles);
  // The calf turns back twice as far as the thigh turns forward, so the foot stays roughly below
  // the hip. The depth is not derived from these angles: a 0.42 leg bent this way shortens by
  // about 0.04, so a depth near 0.04 keeps the feet near the floor.
  pose.Rotate(R::kLThigh, -25.0f * b);
  pose.Rotate(R::kRThigh, -25.0f * b);
  pose.Rotate(R::kLCalf, 50.0f * b);
  pose.Rotate(R::kRCalf, 50.0f * b);
  pose.Move(R::kPelvis, {0.0f, -depth * b, 0.0f});
}

// The zombie stance: hunched, both arms reaching forward.
void Reach(Pose& pose) {
  pose.Rotate(R::kSpine, 14.0f);
  pose.Rotate(R::kHead, -6.0f);
  Arms(pose, -82.0f, -82.0f, 4.0f);
  pose.Rotate(R::kLForearm, -8.0f);
  pose.Rotate(R::kRForearm, -8.0f);
}

// One row of a clip table. The frame count is the number of keys minus one, at 30 frames per
// second; a looping recipe must give the same pose at p = 0 and p = 1.
struct ClipRecipe {
  const char* name;
  int frames;
  bool loop;
  ClipRecorder::Recipe recipe;
};

// Built once on the first call and shared by all zombie models, which works because none of these
// recipes depends on the model.
const std::vector<ClipRecipe>& ZombieRecipes() {
  static const std::vector<ClipRecipe> kRecipes = {
      {"idle1", 23, true,
       [](float p, Pose& pose) {  // sway and breathe
         Reach(pose);
         pose.Rotate(R::kSpine, 4.0f * Wave(p));
         // Added to the -82 degrees from Reach, so the arms drift between -90 and -74, the right
         // one a tenth of a cycle ahead.
         Arms(pose, 8.0f * Wave(p), 8.0f * Wave(p, 1.0f, 0.1f));
         pose.Rotate(R::kHead, 0.0f, 0.0f, 12.0f * Wave(p));
         pose.Rotate(R::kPelvis, 0.0f, 0.0f, -4.0f * Wave(p));
       }},
      {"idle2", 23, true,
       [](float p, Pose& pose) {  // arms down, looking around
         pose.Rotate(R::kSpine, 10.0f, 12.0f * Wave(p));
         Arms(pose, -35.0f + 10.0f * Wave(p), -35.0f - 10.0f * Wave(p), 6.0f);
         pose.Rotate(R::kHead, 5.0f, 45.0f * Wave(p));
       }},
      {"idle3", 23, true,
       [](float p, Pose& pose) {  // raise the roof: hands pump above the head
         const float pump = Pulse(p, 2.0f);
         Arms(pose, -165.0f + 25.0f * pump, -165.0f + 25.0f * pump, 20.0f);
         pose.Rotate(R::kLForearm, -40.0f * pump);
         pose.Rotate(R::kRForearm, -40.0f * pump);
         pose.Rotate(R::kHead, -10.0f + 15.0f * pump);
         Bounce(pose, p, 2.0f, 0.04f);
       }},
      {"idle4", 23, true,
       [](float p, Pose& pose) {  // side shuffle with swinging arms
         pose.Move(R::kPelvis, {0.05f * Wave(p), 0.0f, 0.0f});
         pose.Rotate(R::kPelvis, 0.0f, 0.0f, 8.0f * Wave(p));
         pose.Rotate(R::kSpine, 8.0f, 0.0f, -14.0f * Wave(p));
         Arms(pose, -70.0f, -70.0f);
         // Both arms get the same roll sign here, so they swing to the same side; rollOut in Arms
         // would spread them apart instead.
         pose.Rotate(R::kLUpperArm, 0.0f, 0.0f, 45.0f * Wave(p));
         pose.Rotate(R::kRUpperArm, 0.0f, 0.0f, 45.0f * Wave(p));
         pose.Rotate(R::kHead, 0.0f, 0.0f, -10.0f * Wave(p));
         Bounce(pose, p, 2.0f, 0.03f);
       }},
      {"idle5", 23, true,
       [](float p, Pose& pose) {  // disco point: up to the sky, down across the body
         const float up = 0.5f + 0.5f * Wave(p);
         // At up = 1 the arm is at pitch -155 and rolled 30 outward; at up = 0 it is at pitch -30
         // and rolled 30 inward, across the body.
         pose.Rotate(R::kRUpperArm, -30.0f - 125.0f * up, 0.0f, -30.0f + 60.0f * up);
         pose.Rotate(R::kLUpperArm, -20.0f, 0.0f, -40.0f);
         pose.Rotate(R::kLForearm, -100.0f);
         pose.Rotate(R::kPelvis, 0.0f, 15.0f * Wave(p), 6.0f * Wave(p));
         pose.Rotate(R::kHead, -10.0f * up, 20.0f * up);
         Bounce(pose, p, 2.0f, 0.025f);
       }},
      {"idle6", 23, true,
       [](float p, Pose& pose) {  // head bang
         const float bang = Pulse(p, 2.0f);
         pose.Rotate(R::kSpine, 10.0f + 25.0f * bang);
         pose.Rotate(R::kHead, -10.0f + 35.0f * bang);
         Arms(pose, -40.0f + 20.0f * bang, -40.0f + 20.0f * bang, 25.0f);
         pose.Rotate(R::kLForearm, -60.0f);
         pose.Rotate(R::kRForearm, -60.0f);
         Bounce(pose, p, 2.0f, 0.03f);
       }},
      {"idle7", 23, true,
       [](float p, Pose& pose) {  // the twist
         pose.Rotate(R::kPelvis, 0.0f, 30.0f * Wave(p));
         pose.Rotate(R::kSpine, 5.0f, -55.0f * Wave(p));
         pose.Rotate(R::kLThigh, -30.0f);
         pose.Rotate(R::kRThigh, -30.0f);
         pose.Rotate(R::kLCalf, 55.0f);
         pose.Rotate(R::kRCalf, 55.0f);
         // The fixed knee bend above shortens the legs by about 0.05, which the constant part of
         // the drop makes up for; the pulse adds a small dip twice per loop.
         pose.Move(R::kPelvis, {0.0f, -0.05f - 0.02f * Pulse(p, 2.0f), 0.0f});
         Arms(pose, -30.0f, -30.0f, 50.0f);
         pose.Rotate(R::kLForearm, -90.0f);
         pose.Rotate(R::kRForearm, -90.0f);
       }},
      {"idle8", 23, true,
       [](float p, Pose& pose) {  // jumping jacks
         const float open = Pulse(p);
         Arms(pose, 0.0f, 0.0f, 15.0f + 150.0f * open);
         pose.Rotate(R::kLThigh, 0.0f, 0.0f, -4.0f - 16.0f * open);
         pose.Rotate(R::kRThigh, 0.0f, 0.0f, 4.0f + 16.0f * open);
         // Two hops per loop: the body is back down at p = 0.5, when the limbs are fully spread,
         // and again at the end, when they are closed.
         pose.Move(R::kPelvis, {0.0f, 0.06f * std::abs(Wave(p)), 0.0f});
         pose.Rotate(R::kHead, -8.0f * open);
       }},
      {"idle9", 23, true,
       [](float p, Pose& pose) {  // hands up, swaying together
         Arms(pose, -165.0f, -165.0f, 10.0f);
         pose.Rotate(R::kLUpperArm, 0.0f, 0.0f, 30.0f * Wave(p));
         pose.Rotate(R::kRUpperArm, 0.0f, 0.0f, 30.0f * Wave(p));
         pose.Rotate(R::kLForearm, 20.0f * Wave(p, 2.0f));
         pose.Rotate(R::kRForearm, 20.0f * Wave(p, 2.0f));
         pose.Rotate(R::kSpine, -4.0f, 0.0f, 14.0f * Wave(p));
         pose.Rotate(R::kPelvis, 0.0f, 0.0f, -8.0f * Wave(p));
         pose.Rotate(R::kHead, 0.0f, 0.0f, 12.0f * Wave(p));
         Bounce(pose, p, 2.0f, 0.02f);
       }},
      {"run1", 11, true,
       [](float p, Pose& pose) {  // the shamble: arms out front, stiff stride
         Reach(pose);
         Stride(pose, p, 32.0f, 40.0f, 0.015f);
         Arms(pose, 10.0f * Wave(p), -10.0f * Wave(p));
         pose.Rotate(R::kPelvis, 0.0f, 10.0f * Wave(p));
         pose.Rotate(R::kHead, 0.0f, 0.0f, 8.0f * Wave(p));
       }},
      {"run2", 11, true,
       [](float p, Pose& pose) {  // frantic: arms flail up and down
         pose.Rotate(R::kSpine, 22.0f);
         Stride(pose, p, 48.0f, 75.0f, 0.03f);
         Arms(pose, -95.0f + 55.0f * Wave(p), -95.0f - 55.0f * Wave(p), 12.0f);
         pose.Rotate(R::kHead, -15.0f, 0.0f, 10.0f * Wave(p));
       }},
      {"run3", 11, true,
       [](float p, Pose& pose) {  // the lurch: one stiff leg, one dangling arm
         pose.Rotate(R::kSpine, 12.0f, 0.0f, 14.0f * Wave(p));
         pose.Rotate(R::kPelvis, 0.0f, 0.0f, -10.0f * Wave(p));
         // Written out instead of using Stride, because the legs differ: the left swings 40
         // degrees and bends its knee, the right swings 25 and its calf is never posed.
         pose.Rotate(R::kLThigh, -40.0f * Wave(p));
         pose.Rotate(R::kLCalf, 60.0f * std::max(0.0f, Wave(p, 1.0f, 0.1f)));
         pose.Rotate(R::kRThigh, 25.0f * Wave(p));
         pose.Move(R::kPelvis, {0.0f, -0.03f * Pulse(p), 0.0f});
         pose.Rotate(R::kLUpperArm, -90.0f + 10.0f * Wave(p));
         pose.Rotate(R::kRUpperArm, -15.0f + 25.0f * Wave(p), 0.0f, 10.0f);
         pose.Rotate(R::kHead, 10.0f, 0.0f, 25.0f);
       }},
      {"run4", 10, true,
       [](float p, Pose& pose) {  // the sprint: leaning in, arms trailing behind
         pose.Rotate(R::kSpine, 38.0f);
         pose.Rotate(R::kHead, -30.0f);
         Stride(pose, p, 55.0f, 85.0f, 0.035f);
         Arms(pose, 60.0f + 8.0f * Wave(p), 60.0f - 8.0f * Wave(p), 12.0f);
       }},
      {"jump1", 18, false,
       [](float p, Pose& pose) {  // springs out of a crouch, lands reaching
         // The crouch holds until 0.3, is gone by 0.45, and returns at 0.9 as the landing.
         // Together with the air curve the pelvis goes from -0.12 to +0.16 at p = 0.6 and ends at
         // -0.024.
         const float crouch = Keys({{0.0f, 1.0f}, {0.3f, 1.0f}, {0.45f, 0.0f}, {0.8f, 0.0f}, {0.9f, 0.6f}, {1.0f, 0.2f}}, p);
         const float air = Keys({{0.35f, 0.0f}, {0.6f, 1.0f}, {0.85f, 0.0f}}, p);
         pose.Move(R::kPelvis, {0.0f, -0.12f * crouch + 0.16f * air, 0.0f});
         pose.Rotate(R::kLThigh, -60.0f * crouch);
         pose.Rotate(R::kRThigh, -60.0f * crouch);
         pose.Rotate(R::kLCalf, 110.0f * crouch);
         pose.Rotate(R::kRCalf, 110.0f * crouch);
         pose.Rotate(R::kSpine, 30.0f * crouch - 8.0f * air);
         // The arms start behind the body, swing overhead, and end at -82, the arm pitch of Reach,
         // so the clip finishes close to the zombie stance.
         const float arms = Keys({{0.0f, 40.0f}, {0.3f, 40.0f}, {0.55f, -170.0f}, {0.85f, -90.0f}, {1.0f, -82.0f}}, p);
         Arms(pose, arms, arms, 15.0f * air);
       }},
      {"attack1", 11, false,
       [](float p, Pose& pose) {  // claw swipe with the right hand
         Reach(pose);
         const float wind = Keys({{0.0f, 0.0f}, {0.35f, 1.0f}, {0.6f, -1.0f}, {1.0f, 0.0f}}, p);
         // The sign of wind selects the phase of the blow, and the clamps give each its own
         // strength. On top of Reach's -82, the arm is at -142 and rolled 50 outward at full
         // wind-up (+1), then at -52 and rolled 50 inward at the end of the swipe (-1).
         pose.Rotate(R::kRUpperArm, -60.0f * std::max(0.0f, wind) + 30.0f * std::max(0.0f, -wind), 0.0f,
                     50.0f * wind);
         pose.Rotate(R::kSpine, 0.0f, 30.0f * wind);
       }},
      {"attack2", 11, false,
       [](float p, Pose& pose) {  // two-handed lunge
         Reach(pose);
         const float lunge = Keys({{0.0f, 0.0f}, {0.3f, -0.4f}, {0.55f, 1.0f}, {1.0f, 0.0f}}, p);
         pose.Rotate(R::kSpine, 28.0f * lunge);
         Arms(pose, -30.0f * lunge, -30.0f * lunge);
         // The drop uses the absolute value, so the body sinks both when drawing back (-0.4) and
         // when lunging (1); the forward offset keeps its sign. The clamps below step the left leg
         // out only in the lunge.
         pose.Move(R::kPelvis, {0.0f, -0.03f * std::abs(lunge), 0.06f * lunge});
         pose.Rotate(R::kLThigh, -30.0f * std::max(0.0f, lunge));
         pose.Rotate(R::kLCalf, 40.0f * std::max(0.0f, lunge));
       }},
  };
  return kRecipes;
}

// The grip carries the car through the throw: down in front, up over the head, out forward.
void CarryCar(Pose& pose, float p) {
  // The key phases match those of the arms and lean curves in the throwing clip, so retiming one
  // means retiming all. Both offsets return to zero, leaving the node at its rest place at the
  // end.
  const float y = Keys({{0.0f, 0.0f}, {0.3f, -0.15f}, {0.65f, 0.85f}, {0.8f, 0.7f}, {1.0f, 0.0f}}, p);
  const float z = Keys({{0.0f, 0.0f}, {0.3f, 0.0f}, {0.65f, -0.55f}, {0.8f, 0.25f}, {1.0f, 0.0f}}, p);
  pose.Move("car", {0.0f, y, z});
}

// Returned by value, unlike the zombie table, because one recipe depends on whether this
// particular model has a grip.
std::vector<ClipRecipe> ActorRecipes(bool hasGrip) {
  return {
      {"jump1", 30, false,
       [](float p, Pose& pose) {  // drops in from above and absorbs the landing
         const float height = Keys({{0.0f, 1.2f}, {0.35f, 0.0f}}, p);
         const float squash = Keys({{0.3f, 0.0f}, {0.45f, 1.0f}, {0.8f, 0.0f}}, p);
         // Squaring the height makes the start 1.2 * 1.2 * 1.2 = 1.728 units up, halfway down in
         // phase (p = 0.175) 0.432, and zero at 0.35. The squash begins at 0.3, just before the
         // drop ends, so the two movements blend.
         pose.Move(R::kPelvis, {0.0f, 1.2f * height * height - 0.1f * squash, 0.0f});
         pose.Rotate(R::kLThigh, -40.0f * squash, 0.0f, -8.0f * squash);
         pose.Rotate(R::kRThigh, -40.0f * squash, 0.0f, 8.0f * squash);
         pose.Rotate(R::kLCalf, 70.0f * squash);
         pose.Rotate(R::kRCalf, 70.0f * squash);
         pose.Rotate(R::kSpine, 20.0f * squash);
         Arms(pose, -40.0f * height, -40.0f * height, 40.0f * height + 25.0f * squash);
       }},
      {"idle1", 48, true,
       [](float p, Pose& pose) {  // heavy breathing
         pose.Rotate(R::kSpine, 4.0f + 3.0f * Wave(p));
         pose.Rotate(R::kHead, 0.0f, 6.0f * Wave(p));
         Arms(pose, -10.0f + 5.0f * Wave(p), -10.0f + 5.0f * Wave(p), 12.0f);
         pose.Move(R::kPelvis, {0.0f, -0.01f * Pulse(p), 0.0f});
       }},
      {"idle2", 60, true,
       [](float p, Pose& pose) {  // looks around
         pose.Rotate(R::kSpine, 2.0f, 12.0f * Wave(p));
         pose.Rotate(R::kHead, 0.0f, 40.0f * Wave(p));
         Arms(pose, -10.0f, -10.0f, 10.0f + 5.0f * Wave(p));
       }},
      {"run1", 30, true,
       [](float p, Pose& pose) {  // stomping walk
         Stride(pose, p, 26.0f, 35.0f, 0.02f);
         pose.Rotate(R::kPelvis, 0.0f, 6.0f * Wave(p), 4.0f * Wave(p, 1.0f, 0.25f));
         pose.Rotate(R::kSpine, 6.0f, -8.0f * Wave(p));
         // Each arm swings against the leg on its own side: when the left thigh goes forward, the
         // left arm goes back.
         Arms(pose, 22.0f * Wave(p), -22.0f * Wave(p), 12.0f);
       }},
      {"attack1", 36, false,
       [](float p, Pose& pose) {  // wind-up and a two-fisted sweep, striking 0.8 s in
         // Seen from high above an overhead blow hides in its own arms, so the swing is
         // sideways: the body twists right with both arms drawn back and out (0.55 s), then
         // sweeps them round to straight ahead while lunging (0.8 s), holds, and recovers.
         const float wind = Keys({{0.0f, 0.0f}, {0.42f, 1.0f}, {0.55f, 1.0f}, {0.667f, 0.0f}}, p);
         // Phases are fractions of 36 frames, or 1.2 s, so full strike at 0.667 falls at 0.8 s and
         // holds until 0.96 s. Changing the frame count moves the blow in time unless these keys
         // are rescaled. Strike starts at 0.52, before wind fades from 0.55, so one pose flows
         // into the other.
         const float strike = Keys({{0.52f, 0.0f}, {0.667f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}}, p);
         pose.Rotate(R::kSpine, -10.0f * wind + 30.0f * strike, 35.0f * wind - 8.0f * strike);
         pose.Rotate(R::kHead, 12.0f * strike, -25.0f * wind + 5.0f * strike);
         // At full strike both arms reach pitch -95 and roll 12 inward; the roll signs differ
         // because the sides are mirrored.
         pose.Rotate(R::kRUpperArm, 30.0f * wind - 95.0f * strike, 0.0f, 88.0f * wind - 12.0f * strike);
         pose.Rotate(R::kLUpperArm, -75.0f * wind - 95.0f * strike, 0.0f, -20.0f * wind + 12.0f * strike);
         pose.Rotate(R::kRForearm, -45.0f * wind - 5.0f * strike);
         pose.Rotate(R::kLForearm, -70.0f * wind - 5.0f * strike);
         pose.Move(R::kPelvis, {0.0f, -0.04f * wind - 0.05f * strike, -0.05f * wind + 0.16f * strike});
         pose.Rotate(R::kLThigh, 10.0f * wind - 42.0f * strike);
         pose.Rotate(R::kLCalf, 48.0f * strike);
         pose.Rotate(R::kRThigh, -12.0f * wind + 24.0f * strike);
         pose.Rotate(R::kRCalf, 18.0f * wind + 20.0f * strike);
       }},
      {"attack2", 45, false,
       [hasGrip](float p, Pose& pose) {  // picks the car up and throws it
         const float arms = Keys({{0.0f, -10.0f}, {0.3f, -70.0f}, {0.65f, -175.0f}, {0.8f, -90.0f}, {1.0f, -10.0f}}, p);
         const float lean = Keys({{0.0f, 0.0f}, {0.3f, 35.0f}, {0.65f, -12.0f}, {0.8f, 25.0f}, {1.0f, 0.0f}}, p);
         Arms(pose, arms, arms, 10.0f);
         pose.Rotate(R::kSpine, lean);
         // The flag is captured by value, so the recipe stays valid after this function returns. A
         // model without the grip plays the same body movement.
         if (hasGrip) CarryCar(pose, p);
       }},
      {"hit1", 15, false,
       [](float p, Pose& pose) {  // knocked back
         const float hit = Keys({{0.0f, 0.0f}, {0.2f, 1.0f}, {1.0f, 0.0f}}, p);
         pose.Rotate(R::kSpine, -28.0f * hit);
         pose.Rotate(R::kHead, -20.0f * hit);
         Arms(pose, -50.0f * hit, -50.0f * hit, 30.0f * hit);
       }},
      {"hit2", 15, false,
       [](float p, Pose& pose) {  // knocked sideways
         const float hit = Keys({{0.0f, 0.0f}, {0.2f, 1.0f}, {1.0f, 0.0f}}, p);
         pose.Rotate(R::kSpine, 0.0f, 15.0f * hit, 28.0f * hit);
         pose.Rotate(R::kHead, 0.0f, 0.0f, 20.0f * hit);
         Arms(pose, -30.0f * hit, -90.0f * hit, 40.0f * hit);
       }},
      {"hit3", 15, false,
       [](float p, Pose& pose) {  // squashed down, head shaking
         const float hit = Keys({{0.0f, 0.0f}, {0.15f, 1.0f}, {1.0f, 0.0f}}, p);
         // Widening to 1.15 on two axes while flattening to 0.8 keeps the volume about the same
         // (1.06), which reads as squashing rather than shrinking.
         pose.Scale(R::kPelvis, {1.0f + 0.15f * hit, 1.0f - 0.2f * hit, 1.0f + 0.15f * hit});
         // Three head shakes, scaled by the fading hit so that they die out and end at rest.
         pose.Rotate(R::kHead, 10.0f * hit, 25.0f * hit * Wave(p, 3.0f));
         Arms(pose, 0.0f, 0.0f, 60.0f * hit);
       }},
      {"death1", 36, false,
       [](float p, Pose& pose) {  // topples backwards and stays down
         // The small negative key first tips the body 8.8 degrees forward, then it falls to -88,
         // rebounds to about -82 and settles. The last key is at 0.9 and its value is held, so the
         // body stays down.
         const float fall = Keys({{0.0f, 0.0f}, {0.15f, -0.1f}, {0.7f, 1.0f}, {0.8f, 0.93f}, {0.9f, 1.0f}}, p);
         pose.Rotate(R::kRoot, -88.0f * fall);
         Arms(pose, -20.0f * fall, -20.0f * fall, 80.0f * fall);
         pose.Rotate(R::kLThigh, -30.0f * fall);
         pose.Rotate(R::kRThigh, -15.0f * fall);
         pose.Rotate(R::kHead, -15.0f * fall);
       }},
  };
}

// Appends in table order and never clears, so calling it twice on a model duplicates its clips.
void AddAll(ModelSpec& spec, float unit, const std::vector<ClipRecipe>& recipes) {
  for (const ClipRecipe& r : recipes) {
    spec.clips.push_back(ClipRecorder::Record(spec, r.name, r.frames, r.loop, unit, r.recipe));
  }
}

}  // namespace

void HumanoidClips::AddZombieClips(ModelSpec& spec, float unit) { AddAll(spec, unit, ZombieRecipes()); }

void HumanoidClips::AddActorClips(ModelSpec& spec, float unit) {
  // Looks only at nodes already in the spec, and by name alone. A "car" node added after this call
  // would not be carried in the throw.
  const bool hasGrip =
      std::any_of(spec.nodes.begin(), spec.nodes.end(), [](const NodeSpec& n) { return n.name == "car"; });
  AddAll(spec, unit, ActorRecipes(hasGrip));
}

}  // namespace modelmaker
