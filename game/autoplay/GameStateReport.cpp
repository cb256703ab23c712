/*
 * Takes a snapshot of the running game as a JSON object, built afresh on each call. Frames, time,
 * screens and store are always present, while the scene and the session's values are added only
 * when there is an active scene or a session. The helpers each build one part, and Now puts them
 * together.
 */
#include "game/autoplay/GameStateReport.h"

#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "game/autoplay/StageView.h"
#include "game/flow/MainManager.h"
#include "game/vehicle/CarEngine.h"
#include "game/screens/UIManager.h"
#include "game/session/BigInteger.h"

namespace {
nlohmann::json Screens() {
  nlohmann::json names = nlohmann::json::array();
  if (const UIManager* ui = engine::SceneSingleton<UIManager>::Find())
    for (int i = 0; i < ui->transform().ChildCount(); ++i) {
      const engine::GameObject& screen = ui->transform().GetChild(i)->gameObject();
      // Screens that exist but are hidden are skipped.
      if (screen.ActiveInHierarchy()) names.push_back(screen.Name());
    }
  return names;
}

// Heading: the car's yaw in degrees, positive to its right (seen from above, clockwise).
nlohmann::json Car(const MainManager& session) {
  const engine::Component* car = session.mCarEngine.Get();
  if (!car) return nullptr;
  const glm::vec3 p = car->transform().Position();
  const glm::vec3 forward = car->transform().Forward();
  // The arguments are x then z, so facing +z gives 0, +x gives 90 and -x gives -90.
  return {{"x", p.x}, {"y", p.y}, {"z", p.z}, {"heading", glm::degrees(std::atan2(forward.x, forward.z))}};
}

nlohmann::json Store(const engine::Prefs& prefs) {
  nlohmann::json out = nlohmann::json::object();
  // The visit hands over the value in its stored type, so a number stays a number in the JSON.
  for (const auto& entry : prefs.Entries()) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}
}  // namespace

nlohmann::json GameStateReport::Now(engine::App& app) {
  nlohmann::json state = {{"frames", app.FramesRun()}, {"time", engine::Time::Now()}, {"screens", Screens()},
                          {"store", Store(app.GetPrefs())}};
  if (const engine::Scene* scene = engine::Engine::ActiveScene()) state["scene"] = scene->Name();
  if (const MainManager* session = engine::SceneSingleton<MainManager>::Find()) {
    state["level"] = session->CurUserLevel;
    state["stage"] = session->GameStage;
    state["live"] = StageView::RunLive();
    // Sent as text so that a large amount loses no digits in a reader that keeps numbers as
    // doubles.
    state["money"] = session->BigTotalMoney().str();
    // Car returns a JSON null when there is no car, and the key is then left out.
    if (auto car = Car(*session); !car.is_null()) state["car"] = car;
  }
  return state;
}
