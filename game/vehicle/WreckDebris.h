#pragma once
// Loose body panels thrown off a wrecked car: `count` thin boxes of `pieceSize` burst out from
// the object's position, spinning, fall under `gravity`, bounce on the ground (the height they
// started from, keeping `bounce` of their speed) and come to rest there. They are only drawn:
// no bodies, no colliders, and their own random numbers, so the game plays the same with or
// without them. Paint() gives them the car's colour (before or after they are thrown), every
// other piece a shade darker.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/MaterialSlot.h"

class WreckDebris : public engine::Component {
 public:
  int count = 6;
  glm::vec2 speed{3, 6};     // outward, units per second
  glm::vec2 lift{3, 6};      // upward, units per second
  glm::vec2 spin{200, 600};  // degrees per second
  glm::vec3 pieceSize{0.36f, 0.05f, 0.26f};
  float gravity = 16;        // units per second squared
  float bounce = 0.35f;
  engine::MaterialSlot material{"Materials/CarPaint"};

  static void DeclareFields(engine::Fields<WreckDebris>& f);

  void Start() override;
  void Update() override;

  void Paint(const glm::vec4& colour);
  int PieceCount() const { return static_cast<int>(pieces_.size()); }
  const engine::Transform* PieceAt(int i) const { return pieces_[static_cast<size_t>(i)].object.Get(); }

 private:
  struct Flying {
    engine::Handle<engine::Transform> object;
    glm::vec3 velocity{0.0f};
    glm::vec3 axis{0, 1, 0};
    float spin = 0;  // degrees per second
  };
  void Throw();
  void Move(Flying& p, float dt) const;
  void ApplyPaint();

  std::vector<Flying> pieces_;
  engine::Random random_;
  float ground_ = 0;
  glm::vec4 paint_{1.0f};
  bool painted_ = false;
};
