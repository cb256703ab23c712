#include "game/vehicle/CarFire.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/session/ResMgr.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/WreckDebris.h"

namespace {

constexpr const char* kChasisChild = "Chasis";
constexpr const char* kCarChasis = "Base/Chasis";
constexpr int kDarkest = 80;
constexpr int kColoured = 60;     // channel spread of a coloured vertex
constexpr int kColouredVotes = 4;

engine::GameObject* Load(const std::string& effect) {
  ResMgr* loader = ResMgr::Instance();
  return loader ? loader->LoadEffect(effect) : nullptr;
}

void Show(engine::GameObject& effect) {
  effect.SetActive(true);
  if (engine::Scene* scene = effect.GetScene()) scene->Destroy(&effect, CarFire::kSeconds);
}

// The commonest of `colours` whose brightest channel reaches `darkest`, a coloured one (its
// channels `kColoured` or more apart) counting as kColouredVotes plain ones; none when no colour
// is that bright.
std::optional<glm::u8vec4> Commonest(const std::vector<glm::u8vec4>& colours, int darkest) {
  std::map<std::tuple<int, int, int>, int> votes;
  std::optional<glm::u8vec4> best;
  int bestVotes = 0;
  for (const glm::u8vec4& c : colours) {
    const int brightest = std::max({c.x, c.y, c.z});
    if (brightest < darkest) continue;
    const int weight = brightest - std::min({c.x, c.y, c.z}) >= kColoured ? kColouredVotes : 1;
    const int n = votes[{c.x, c.y, c.z}] += weight;
    if (n > bestVotes) std::tie(best, bestVotes) = std::tuple(c, n);
  }
  return best;
}

// The car's paint: the commonest colour of its chassis mesh's vertices, coloured ones winning
// over the greys and whites of trim and stripes, the near-black of tyres, grilles and windows
// counting only on a car that is all dark. White without a chassis.
glm::vec4 PaintOf(const engine::Transform& hit) {
  const auto* car = hit.gameObject().GetComponentInParent<CarEngine>(true);
  const engine::Transform* chasis = car ? car->transform().Find(kCarChasis) : nullptr;
  const auto* renderer = chasis ? chasis->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
  const engine::Mesh* mesh = renderer ? renderer->GetMesh() : nullptr;
  if (!mesh) return glm::vec4(1.0f);
  std::optional<glm::u8vec4> paint = Commonest(mesh->Data().colors, kDarkest);
  if (!paint) paint = Commonest(mesh->Data().colors, 0);
  return paint ? glm::vec4(glm::vec3(*paint) / 255.0f, 1) : glm::vec4(1.0f);
}

}  // namespace

void CarFire::Attach(const std::string& effect, engine::Transform& hit) {
  if (effect.empty()) return;
  Burn(effect, hit);
  Crash(hit);
}

void CarFire::Burn(const std::string& effect, engine::Transform& hit) {
  engine::GameObject* fire = Load(effect);
  if (!fire) return;
  if (engine::Transform* chasis = hit.Find(kChasisChild)) fire->transform().SetParent(chasis);
  fire->transform().SetPosition(hit.Position() + hit.Forward() * kAhead);
  Show(*fire);
}

void CarFire::Crash(engine::Transform& hit) {
  engine::GameObject* crash = Load(kCrashEffect);
  if (!crash) return;
  crash->transform().SetPosition(hit.Position());
  Show(*crash);
  const glm::vec4 paint = PaintOf(hit);
  for (WreckDebris* debris : crash->GetComponentsInChildren<WreckDebris>()) debris->Paint(paint);
}
