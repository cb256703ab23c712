/*
 * Swaps the clip material of the baked-clip players under a zombie for a tinted copy, looked up by
 * base material and exact tint. The map holds the copies weakly, so a copy goes away with its last
 * user and is built again on the next request.
 */
#include "game/enemies/ZombieTint.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/anim/CAnimationControl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace {

using Key = std::tuple<const engine::Material*, float, float, float, float>;

// The tinted copies in use, held by the zombies that draw with them (and their crowds).
std::map<Key, std::weak_ptr<const engine::Material>>& Copies() {
  static std::map<Key, std::weak_ptr<const engine::Material>> copies;
  return copies;
}

std::shared_ptr<const engine::Material> Tinted(const std::shared_ptr<const engine::Material>& base, const glm::vec4& tint) {
  auto& slot = Copies()[Key{base.get(), tint.x, tint.y, tint.z, tint.w}];
  // lock() gives null for a new slot and for one whose copy has expired, so both go on to fill the
  // same slot.
  if (auto known = slot.lock()) return known;
  auto copy = std::make_shared<engine::Material>(base->GetShader());
  copy->AssignFrom(*base);
  // Channels multiply: a base of (0.5, 1, 1, 1) under a tint of (0.8, 0.5, 1, 1) gives (0.4, 0.5,
  // 1, 1).
  copy->SetColor(ZombieTint::kColor, base->GetColor(ZombieTint::kColor, ZombieTint::kNone) * tint);
  slot = copy;
  return copy;
}

}  // namespace

// Meant for one call per zombie: a second call takes the tinted copy as its base, so a channel
// tinted by 0.5 would end at 0.25.
void ZombieTint::Apply(engine::GameObject& zombie, const glm::vec4& tint) {
  if (tint == kNone) return;
  for (engine::CAnimationControl* control : zombie.GetComponentsInChildren<engine::CAnimationControl>())
    if (control->clipMaterial) control->clipMaterial = Tinted(control->clipMaterial, tint);
}
