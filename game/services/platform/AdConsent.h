#pragma once
// What the ad-mediation SDK may be told about the player's consent to personalised adverts: it
// is given only when the player's personalised-advert switch is on and, for a player in
// Europe, the consent screen was accepted. A refusal, a player in Europe who has not answered
// yet, or a switch turned off is never reported as consent.
class AdConsent {
 public:
  static bool Given();
};
