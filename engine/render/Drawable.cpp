/*
 * Registers drawables with RenderSystem on enable and removes them on disable.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Drawable::OnEnable() { RenderSystem::Join(*this); }

void Drawable::OnDisable() { RenderSystem::Leave(*this); }

}  // namespace engine
