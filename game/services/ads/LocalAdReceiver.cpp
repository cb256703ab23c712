/*
 * Calls Pump on each Update; without it no load finishes and no event arrives.
 */
#include "game/services/ads/LocalAdReceiver.h"

#include "game/services/ads/LocalAdSdk.h"

REGISTER_COMPONENT(LocalAdReceiver);

void LocalAdReceiver::Update() { LocalAdSdk::Pump(); }
