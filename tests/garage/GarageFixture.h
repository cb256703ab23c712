#pragma once
// The garage tests: the real game scene on the headless harness, its GarageManager and the
// stored unlocks and choices.
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/GarageManager.h"
#include "game/session/Global.h"
#include "tests/ads/AdsFixture.h"
#include "tests/flow/FlowFixture.h"

namespace garage_test {

class GarageTest : public flow_test::FlowTest {
 protected:
  GarageManager& Garage() { return *GarageManager::Instance(); }

  // Stores every type of the catalogue as unlocked except `locked`.
  void UnlockAllBut(const std::vector<std::string>& locked) {
    for (const std::string& type : Garage().CarTypeDic().Types()) {
      const bool isLocked = std::find(locked.begin(), locked.end(), type) != locked.end();
      h->Prefs().SetInt(type, isLocked ? 0 : 1);
    }
  }

  // The colour the material of `car`'s chassis has (the preview's or the road car's).
  static glm::vec4 ChassisColor(engine::GameObject& car) {
    engine::Transform* chassis = car.transform().Find("Base/Chasis");
    auto* renderer = chassis ? chassis->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    const engine::Material* material = renderer ? renderer->material.Get() : nullptr;
    return material ? material->GetColor(GarageManager::kColor) : glm::vec4(-1);
  }
  glm::vec4 PaintColor(const std::string& carName) {
    const engine::Material* paint = Garage().PaintOf(carName);
    return paint ? paint->GetColor(GarageManager::kColor) : glm::vec4(-1);
  }
};

// Online, with rewarded adverts that load in half a second and play out by themselves.
class OnlineGarageTest : public GarageTest {
 protected:
  void SetUp() override {
    GarageTest::SetUp();
    LocalAdSdk::Reset();
    LocalAdSettings::SetOverride([](LocalAdSettings& s) {
      ads_test::DefaultScript(s);
      s.autoComplete = true;
    });
  }
  void TearDown() override {
    h.reset();
    engine::Application::SetNetworkOverride(std::nullopt);
    LocalAdSettings::SetOverride({});
    LocalAdSdk::Reset();
  }
  // Relaunches on the same store, online, and waits for an advert to load (the home screen looks
  // at its offer twice a second).
  void RelaunchOnline() {
    Relaunch();
    engine::Application::SetNetworkOverride(true);
    h->AdvanceRealTime(1.5);
  }
};

inline const glm::vec4 kWhite{1, 1, 1, 1};
inline const glm::vec4 kBlack{0, 0, 0, 1};

}  // namespace garage_test
