/*
 * Spins its object about the world's vertical axis, independent of tilt and frame rate.
 */
#include "game/catalog/GalleryTurntable.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GalleryTurntable::Update() { transform().Rotate({0, degreesPerSecond * engine::Time::DeltaTime(), 0}, engine::Space::World); }

REGISTER_COMPONENT(GalleryTurntable);
