#pragma once
// What the local stand-in for the publisher's SDK answers when asked: whether the device is in
// Europe, whether personalised adverts are allowed, the device's CID, cloud attributes and cloud
// files. The shipped defaults are the content resource "Config/AnalyticsSettings"; a file
// "AnalyticsSettings.json" in the user data folder, with the same members, overrides them
// member by member (and entry by entry for the two maps). The SDK's own answer to
// setPersonalizedAdAgree is written to that file, as the real SDK remembers it.
//
//   {"isEurope": true, "personalizedAdEnable": false, "cid": "dev-1",
//    "cloudAttributes": {"name": "value"}, "cloudFiles": {"Quarnish.g": "file text"}}
//
// Members of the wrong JSON kind and files that are not a JSON object are ignored. Last, the
// executable's --eu flag (or a test) may pin the Europe answer for the whole process.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SdkSettings {
  static constexpr const char* kResource = "Config/AnalyticsSettings";
  static constexpr const char* kFileName = "AnalyticsSettings.json";

  bool isEurope = false;
  bool personalizedAdEnable = true;
  std::string cid;
  std::map<std::string, std::string> cloudAttributes;
  std::map<std::string, std::string> cloudFiles;

  // Read afresh on every call, so an edited file is seen at the next question.
  static SdkSettings Load();
  // Sets "personalizedAdEnable" in the data folder's file, keeping its other members.
  static void StorePersonalizedAdEnable(bool enabled);
  // The Europe answer every Load gives from now on; nullopt goes back to the files.
  static void SetEuropeOverride(std::optional<bool> isEurope);
  // Reads `--eu yes|no` (or `--eu=yes`) among the executable's unknown flags and sets the
  // override. False, with `error` set, for another value or none; true when the flag is absent.
  static bool ApplyFlags(const std::vector<std::string>& extra, std::string& error);
};
