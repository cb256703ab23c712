#pragma once
// The settings that differ per platform build, from the JSON text resource "sdkconfig": one
// object whose members are named after the setting plus the platform suffix ("ironsource_key"
// is stored as "ironsource_key_android"), each a string or, for list settings, an array of
// strings. The desktop build reads the same "_android" settings, so one file serves the port.
// The values include the ad-mediation SDK's app key: nothing here ever logs a value.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace CUtil {

class CConfig {
 public:
  // The parsed resource, read on first use and kept. A missing or malformed resource logs one
  // error and reads as an empty object (every lookup then yields no value).
  static const nlohmann::json& json();
  static std::string platform() { return "_android"; }
  // The value stored under `arg` + platform(), as text; nullopt when absent.
  static std::optional<std::string> Get(const std::string& arg);
  // The items of the array stored under `arg` + platform(), in order, each as text; nullopt
  // when absent or not an array.
  static std::optional<std::vector<std::string>> GetArray(const std::string& arg);
  // Forgets the kept document, for a process that boots the engine again (the test harness).
  static void Reset();

 private:
  static std::optional<nlohmann::json> _json;
};

}  // namespace CUtil
