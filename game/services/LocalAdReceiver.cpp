/*
 * Registers the component and passes each frame's Update to the SDK's pump.
 */
#include "game/services/LocalAdReceiver.h"

#include "game/services/LocalAdSdk.h"

REGISTER_COMPONENT(LocalAdReceiver);

void LocalAdReceiver::Update() { LocalAdSdk::Pump(); }
