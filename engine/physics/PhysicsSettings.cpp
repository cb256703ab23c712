/*
 * Fills the layer collision matrix from a JSON text resource. Apply checks the outer structure and
 * hands each list entry to ApplyPair, and both report faults through Fail, whose false result
 * travels up to the caller.
 */
#include "engine/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsLayers.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr const char* kIgnore = "ignoreLayerCollisions";

bool Fail(std::string_view resource, std::string pointer, std::string message) {
  Resources::ReportError({std::string(resource), std::move(pointer), std::move(message)});
  return false;
}

// One ["LayerA", "LayerB"] entry.
bool ApplyPair(std::string_view resource, const nlohmann::json& pair, const std::string& pointer) {
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
    return Fail(resource, pointer, "a pair of layer names, like [\"Zombie\", \"Zombie\"]");
  const int a = PhysicsLayers::NameToLayer(pair[0].get<std::string>());
  const int b = PhysicsLayers::NameToLayer(pair[1].get<std::string>());
  // Has to be caught here, since IgnoreLayerCollision would take a negative layer as layer 0. If
  // both names are unknown, only the first is reported.
  if (a < 0 || b < 0) {
    const size_t unknown = a < 0 ? 0 : 1;
    return Fail(resource, pointer + "/" + std::to_string(unknown), "no layer is named \"" + pair[unknown].get<std::string>() + "\"");
  }
  PhysicsLayers::IgnoreLayerCollision(a, b);
  return true;
}

}  // namespace

bool PhysicsSettings::Apply(std::string_view resource) {
  // Comes before loading, so a missing or broken file does not leave earlier settings in force.
  PhysicsLayers::ResetCollisionMatrix();
  const auto text = Resources::LoadText(resource);
  if (!text) return true;
  // With exceptions off, a syntax error gives a discarded value.
  const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
  if (settings.is_discarded() || !settings.is_object()) return Fail(resource, "", "not a JSON object");
  if (!settings.contains(kIgnore)) return true;
  const nlohmann::json& pairs = settings[kIgnore];
  if (!pairs.is_array()) return Fail(resource, std::string("/") + kIgnore, "a list of layer pairs");
  bool ok = true;
  // ApplyPair stands before the &&, so later pairs are still applied after one has failed.
  for (size_t i = 0; i < pairs.size(); ++i)
    ok = ApplyPair(resource, pairs[i], std::string("/") + kIgnore + "/" + std::to_string(i)) && ok;
  return ok;
}

}  // namespace engine
