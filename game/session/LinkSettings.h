#pragma once
// The web addresses the game links to, from the settings resource "Config/Links".
#include <string>

struct LinkSettings {
  std::string privacyPolicyAddress;  // the privacy-policy service; "/policy/uri" is added
  std::string userAgreementAddress;  // empty: no user agreement to show

  static LinkSettings Load();
};
