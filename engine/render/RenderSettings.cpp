/*
 * Exposes the ambient and fog values as named fields and makes them count for rendering only while
 * the component is enabled, by joining and leaving the RenderSystem of its scene.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace engine {

REGISTER_COMPONENT(RenderSettings);

void RenderSettings::DeclareFields(Fields<RenderSettings>& f) {
  f.Add("ambientSkyColor", &RenderSettings::ambientSkyColor);
  f.Add("ambientGroundColor", &RenderSettings::ambientGroundColor);
  f.Add("fog", &RenderSettings::fog);
  f.Add("fogColor", &RenderSettings::fogColor);
  f.Add("fogStart", &RenderSettings::fogStart);
  f.Add("fogEnd", &RenderSettings::fogEnd);
}

void RenderSettings::OnEnable() { RenderSystem::Join(*this); }

void RenderSettings::OnDisable() { RenderSystem::Leave(*this); }

}  // namespace engine
