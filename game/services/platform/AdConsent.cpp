/*
 * Tests the switch first, so neither an accepted screen nor a region outside Europe can override
 * it.
 */
#include "game/services/platform/AdConsent.h"

#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"

bool AdConsent::Given() {
  const Global& global = Global::Instance();
  if (!global.IsPersonalizedExcitingAdOn()) return false;
  return global.IsAcceptGDPR() || !HollyfenSDK::IsEurope();
}
