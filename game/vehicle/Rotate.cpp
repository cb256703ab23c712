/*
 * Turns the object by rotateSpeed times the frame time, so the spin does not depend on the frame
 * rate.
 */
#include "game/vehicle/Rotate.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(Rotate);

void Rotate::Update() { transform().Rotate({0, rotateSpeed * engine::Time::DeltaTime(), 0}, engine::Space::Self); }
