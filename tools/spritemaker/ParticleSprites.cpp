#include "tools/spritemaker/ParticleSprites.h"

#include "tools/spritemaker/Canvas.h"
#include "tools/spritemaker/Paint.h"
#include "tools/spritemaker/Shape.h"

namespace spritemaker {

namespace {

constexpr glm::vec2 kCentre{32, 32};
const glm::vec4 kWhite{1, 1, 1, 1};

SpriteDef Particle(const char* name, std::function<void(Canvas&)> draw) {
  return {name, ParticleSprites::kSize, ParticleSprites::kSize, std::nullopt, std::move(draw)};
}

// A four-pointed twinkle over a soft glow: sparks, sparkles, glitter.
void Spark(Canvas& c) {
  c.Fill(Shape::Circle(kCentre, 14), Paint::Radial({1, 1, 1, 0.7f}, {1, 1, 1, 0}, kCentre, 14), 6);
  c.Fill(Shape::Star(kCentre, 29, 5, 4), kWhite, 1.5f);
  c.Fill(Shape::Circle(kCentre, 6), kWhite, 2);
}

// A coin seen face on: a bright face, a darker rim and a shine, so a tint reads as gold.
void Coin(Canvas& c) {
  c.Fill(Shape::Circle(kCentre, 28), glm::vec4(0.72f, 0.72f, 0.72f, 1));
  c.Fill(Shape::Circle(kCentre, 22), kWhite);
  c.Fill(Shape::RoundedBox({27, 18}, {37, 46}, 4), glm::vec4(0.82f, 0.82f, 0.82f, 1));
  c.Fill(Shape::Arc(kCentre, 17, 110, 160, 4), kWhite);
}

// A strip of paper, a little tilted: confetti and ribbons.
void Confetti(Canvas& c) { c.Fill(Shape::RoundedBox({12, 24}, {52, 40}, 3).Rotate(20, kCentre), kWhite); }

// A soft lumpy cloud: smoke, dust, puffs.
void Puff(Canvas& c) {
  const Shape cloud = Shape::Circle({24, 36}, 15) | Shape::Circle({40, 34}, 16) | Shape::Circle({32, 24}, 14);
  c.Fill(cloud, Paint::Radial(kWhite, {0.85f, 0.85f, 0.85f, 1}, kCentre, 28), 8);
}

// A thin, very soft cloud that thickens toward its middle: tyre smoke and the smoke of a wreck,
// which pile up into clouds where many overlap.
void Smoke(Canvas& c) {
  const Shape cloud = Shape::Circle({25, 35}, 16) | Shape::Circle({40, 36}, 15) | Shape::Circle({33, 25}, 15) |
                      Shape::Circle({32, 40}, 14);
  c.Fill(cloud, Paint::Radial(kWhite, {1, 1, 1, 0.35f}, {32, 33}, 26), 10);
}

// A tongue of flame, its tip up: round at the root, licking to a point, brightest low in its
// body. Two shapes, so that fire made of both flickers as the tongues come and go.
Shape Tongue(glm::vec2 root, float radius, glm::vec2 tip) {
  const glm::vec2 across(radius * 0.92f, 0);
  return Shape::Circle(root, radius) | Shape::Polygon({root - across, tip, root + across});
}

void Flame(Canvas& c) {
  c.Fill(Tongue({32, 44}, 14, {33, 5}), Paint::Radial(kWhite, {1, 1, 1, 0.7f}, {32, 44}, 30), 4);
}

void FlameForked(Canvas& c) {
  const Shape forks = Tongue({30, 45}, 13, {24, 8}) | Tongue({38, 46}, 9, {45, 18});
  c.Fill(forks, Paint::Radial(kWhite, {1, 1, 1, 0.7f}, {32, 45}, 30), 4);
}

// A round glow that fades to nothing at its rim: the flash of a crash.
void Glow(Canvas& c) { c.Fill(Shape::Circle(kCentre, 29), Paint::Radial(kWhite, {1, 1, 1, 0}, kCentre, 29), 2); }

// A five-pointed star: the stars of a hit.
void Star(Canvas& c) { c.Fill(Shape::Star(kCentre, 28, 12, 5).Offset(1), kWhite, 1.5f); }

}  // namespace

std::vector<SpriteDef> ParticleSprites::All() {
  return {Particle("Spark", Spark), Particle("Coin", Coin), Particle("Confetti", Confetti), Particle("Puff", Puff),
          Particle("Star", Star),
          Particle("Smoke", Smoke),     Particle("Flame", Flame), Particle("FlameForked", FlameForked),
          Particle("Glow", Glow)};
}

}  // namespace spritemaker
