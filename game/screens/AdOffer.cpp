/*
 * Answers both availability questions from network reachability and one shared loaded flag, so
 * rewarded and interstitial adverts become available together.
 */
#include "game/screens/AdOffer.h"

#include "engine/platform/Application.h"

bool AdOffer::Online() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool AdOffer::RewardedAvailable() { return Online() && kAdvertLoaded; }

bool AdOffer::InterstitialAvailable() { return Online() && kAdvertLoaded; }

void AdOffer::PlayRewarded(Result /*onResult*/, Clicked /*onClick*/) {}

void AdOffer::PlayInterstitial(Result /*onResult*/) {}
