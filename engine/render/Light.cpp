/*
 * Puts the light on RenderSystem's list while it is enabled and takes it off when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::DeclareFields(Fields<Light>& f) {
  f.Add("color", &Light::color);
  f.Add("intensity", &Light::intensity);
}

void Light::OnEnable() { RenderSystem::Join(*this); }

void Light::OnDisable() { RenderSystem::Leave(*this); }

}  // namespace engine
