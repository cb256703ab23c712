/*
 * Keeps at most one preview car on show and writes the player's choice of car to the Global store.
 * Awake groups the catalogue and copies the paints, which the other methods rely on. A new preview
 * follows a fixed order: clear the old car, tint the paint copy where needed, instantiate the car
 * and, in some cases, pop it. For the free trial, LoadRandomCar keeps its draw in carType and
 * carColorRandom, and UseRandomCar later turns that draw into a name for the session.
 */
#include "game/garage/GarageManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSingleton.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/session/Global.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/CarUserControl.h"
#include "game/vehicle/Rotate.h"

REGISTER_COMPONENT(GarageManager);

namespace {

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kBlack{0, 0, 0, 1};

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void GarageManager::DeclareFields(engine::Fields<GarageManager>& f) {
  f.Add("mCamera", &GarageManager::mCamera);
  f.Add("CarEff", &GarageManager::CarEff);
  f.Add("GarageCar", &GarageManager::GarageCar);
  f.Add("CarPlatform", &GarageManager::CarPlatform);
  f.Add("CarPlatformEffs", &GarageManager::CarPlatformEffs);
  f.Add("unlockPrice", &GarageManager::unlockPrice);
  f.Add("unlockPrice2", &GarageManager::unlockPrice2);
  f.Add("changeColorPrice", &GarageManager::changeColorPrice);
  f.Add("adMoney", &GarageManager::adMoney);
  f.Add("CarTypes", &GarageManager::CarTypes);
  f.Add("CarPath", &GarageManager::CarPath);
  f.Add("TryForFree_Y", &GarageManager::TryForFree_Y);
  f.Add("Garage_Y", &GarageManager::Garage_Y);
}

GarageManager* GarageManager::Instance() { return engine::SceneSingleton<GarageManager>::Get("GarageManager"); }

void GarageManager::Awake() {
  catalog_ = CarCatalog(CarTypes);
  for (const CarType& entry : CarTypes) {
    // Entries without a material get no copy, so tinting them does nothing and their previews keep
    // the template's materials.
    if (!entry.CarMat) continue;
    auto paint = std::make_shared<engine::Material>(entry.CarMat->GetShader());
    paint->AssignFrom(*entry.CarMat);
    paints_[entry.CarName] = std::move(paint);
  }
  RepairStoredCar();
}

// A store from an older catalogue may name a car that no longer exists: the player gets the
// default car rather than no car at all.
void GarageManager::RepairStoredCar() {
  Global& global = Global::Instance();
  const std::string stored = global.GameCarName();
  // With an empty catalogue no name could be found, so the store is left as it is instead of
  // losing the player's choice.
  if (catalog_.Empty() || catalog_.FindCar(stored)) return;
  engine::Log::Warning("The stored car \"" + stored + "\" is not in the garage; the player drives " +
                       Global::kDefaultCar + " again");
  global.SetGameCarName(Global::kDefaultCar);
  global.SetGameCarTypeName(Global::kDefaultCar);
}

// ---- Showing -----------------------------------------------------------------------------------

void GarageManager::ShowCarEff(bool _show, bool isGarage) {
  if (!CarEff) return;
  CarEff->gameObject().SetActive(_show);
  glm::vec3 p = CarEff->LocalPosition();
  p.y = isGarage ? Garage_Y : TryForFree_Y;
  CarEff->SetLocalPosition(p);
}

void GarageManager::ShowGarageCamera(bool _show) {
  if (mCamera) mCamera->gameObject().SetActive(_show);
}

void GarageManager::ShowPlatform(bool _show) {
  SetShown(CarPlatform.Get(), _show);
  for (const auto& eff : CarPlatformEffs) SetShown(eff.Get(), _show);
}

// SelectCarType and SelectCarColor pass the returned rotation to ShowPreview, so the new car
// carries on at the angle the old one had reached. The other callers drop it and start from
// identity.
glm::quat GarageManager::ClearPreview() {
  glm::quat rotation(1, 0, 0, 0);
  if (engine::GameObject* old = car_.Get()) {
    rotation = old->transform().LocalRotation();
    old->SetActive(false);
    GetScene()->Destroy(old);
  }
  // The pop animates the old car's scale, so it must end with that car.
  pop_.Kill();
  car_ = nullptr;
  return rotation;
}

// Callers run ClearPreview first, because car_ is simply overwritten here and a previous car would
// stay in the scene. Null means the template did not load or could not be instantiated; car_ then
// stays empty.
engine::GameObject* GarageManager::ShowPreview(const std::string& carName, const glm::quat& rotation, bool canRotate) {
  const auto car = engine::Resources::Load(CarPath + carName);
  if (!car) {
    engine::Log::Error("The garage has no car template \"" + CarPath + carName + "\"");
    return nullptr;
  }
  engine::GameObject* preview = car->Instantiate(*GetScene(), GarageCar.Get());
  if (!preview) return nullptr;
  preview->transform().SetLocalPosition(glm::vec3(0));
  preview->transform().SetLocalRotation(rotation);
  if (auto* engineOf = preview->GetComponent<CarEngine>()) {
    // The effects are removed through the component itself, so this has to happen before the
    // component is destroyed.
    engineOf->DestroyEff();
    GetScene()->Destroy(engineOf);
  }
  GetScene()->Destroy(preview->GetComponent<CarUserControl>());
  GetScene()->Destroy(preview->GetComponent<engine::Rigidbody>());
  if (canRotate) preview->AddComponent<Rotate>();
  UsePaint(*preview, carName);
  car_ = preview;
  return preview;
}

// The renderers that draw with the variant's material draw with the garage's copy of it.
void GarageManager::UsePaint(engine::GameObject& car, const std::string& carName) {
  const CarType* entry = catalog_.FindCar(carName);
  const auto paint = paints_.find(carName);
  if (!entry || paint == paints_.end()) return;
  for (engine::MeshRenderer* renderer : car.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    // Materials are compared by pointer, so only parts drawn with exactly this variant's material
    // are switched and the rest keep theirs. Later tints reach the car on screen through the
    // shared copy.
    if (renderer->material.Shared() == entry->CarMat) renderer->material.SetShared(paint->second);
  }
}

// Squashes and stretches around the car's own scale, which the last step restores. At scale 1 the
// height starts at 0.5 and goes to 1.2, 0.8, 1.1 and 1, while the width goes from 1 to 0.6, 1.2,
// 0.9 and 1, in 0.8 seconds altogether. The scale is read on entry, so the car must not be in the
// middle of another pop.
void GarageManager::Pop(engine::GameObject& car) {
  engine::Transform& t = car.transform();
  const glm::vec3 s = t.LocalScale();
  t.SetLocalScale({s.x, 0.5f * s.y, s.z});
  pop_ = engine::Tween::Sequence(car)
             .Append(engine::Tween::Scale(t, glm::vec3(0.6f * s.x, 1.2f * s.y, s.z), kPopSeconds))
             .Append(engine::Tween::Scale(t, glm::vec3(1.2f * s.x, 0.8f * s.y, s.z), kPopSeconds))
             .Append(engine::Tween::Scale(t, glm::vec3(0.9f * s.x, 1.1f * s.y, s.z), kPopSeconds))
             .Append(engine::Tween::Scale(t, s, kPopSeconds));
}

void GarageManager::LoadCarObj(bool canRotate) {
  ShowGarageCamera(true);
  ClearPreview();
  Global& global = Global::Instance();
  if (engine::GameObject* car = ShowPreview(global.GameCarName(), glm::quat(1, 0, 0, 0), canRotate)) Pop(*car);
  ShowPlatform(canRotate);
  if (!catalog_.Empty()) global.SaveUnlockCarType(catalog_.Types().front());
}

void GarageManager::LoadTryCarObj(bool canRotate, const std::string& lentCarName) {
  ShowGarageCamera(true);
  ClearPreview();
  // Unlike LoadCarObj, this neither pops the car nor unlocks a type.
  ShowPreview(lentCarName.empty() ? Global::Instance().GameCarName() : lentCarName, glm::quat(1, 0, 0, 0), canRotate);
  ShowPlatform(canRotate);
}

// True as well for an empty catalogue, which has no locked type.
bool GarageManager::AllUnlockCar() const {
  const Global& global = Global::Instance();
  return catalog_.LockedTypes([&global](const std::string& t) { return global.IsUnlockCarType(t); }).empty();
}

void GarageManager::LoadRandomCar() {
  ShowGarageCamera(true);
  ShowPlatform(true);
  ClearPreview();
  const Global& global = Global::Instance();
  lockCarType = catalog_.LockedTypes([&global](const std::string& t) { return global.IsUnlockCarType(t); });
  if (lockCarType.empty()) {
    engine::Log::Error("The garage was asked for a trial car with every car unlocked");
    return;
  }
  carType = lockCarType[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lockCarType.size())))];
  const std::vector<CarType>& variants = catalog_.Variants(carType);
  carColorRandom = engine::Random::Range(0, static_cast<int>(variants.size()));
  const std::string& name = variants[static_cast<size_t>(carColorRandom)].CarName;
  // The drawn type is locked, so a silhouette shown earlier may have left this paint black.
  TintCar(name, kWhite);
  if (engine::GameObject* car = ShowPreview(name, glm::quat(1, 0, 0, 0), true)) Pop(*car);
}

std::string GarageManager::RandomCarName() const {
  const std::vector<CarType>& variants = catalog_.Variants(carType);
  // Covers both the -1 before a draw and a carType the catalogue lacks, whose variant list is
  // empty.
  if (carColorRandom < 0 || carColorRandom >= static_cast<int>(variants.size())) return "";
  return variants[static_cast<size_t>(carColorRandom)].CarName;
}

bool GarageManager::UseRandomCar() {
  const std::string name = RandomCarName();
  Session* session = Session::Instance();
  if (name.empty() || !session) return false;
  session->ChangeCarByName(name);
  return true;
}

void GarageManager::SelectCarType(const std::string& type, bool isLock) {
  const std::vector<CarType>& variants = catalog_.Variants(type);
  if (variants.empty()) return;
  ShowGarageCamera(true);
  const glm::quat rotation = ClearPreview();
  ShowPlatform(true);
  const std::string& first = variants.front().CarName;
  if (isLock) {
    TintCar(first, kBlack);
    if (engine::GameObject* car = ShowPreview(first, rotation, true)) Pop(*car);
    return;
  }
  Global& global = Global::Instance();
  global.SetGameCarTypeName(type);
  global.SaveUnlockCarType(type);
  const std::string saved = global.GetUnlockCarName(type);
  // A type with no stored colour, or with one the catalogue no longer holds, falls back to its
  // first variant.
  global.SetGameCarName(catalog_.FindCar(saved) ? saved : first);
  // The locked branch above blackens only the first variant, so that paint is turned white again
  // even when the player's saved colour is another.
  TintCar(first, kWhite);
  if (engine::GameObject* car = ShowPreview(global.GameCarName(), rotation, true)) Pop(*car);
}

// Works on the type in the store, which SelectCarType sets. The colour is stored as the current
// car and also per type, by name and by index; SelectCarType reads the name back when the type is
// selected again. An index out of range changes nothing.
void GarageManager::SelectCarColor(int colorIndex) {
  Global& global = Global::Instance();
  const std::string type = global.GameCarTypeName();
  const std::vector<CarType>& variants = catalog_.Variants(type);
  if (colorIndex < 0 || colorIndex >= static_cast<int>(variants.size())) return;
  ShowGarageCamera(true);
  const glm::quat rotation = ClearPreview();
  const std::string& name = variants[static_cast<size_t>(colorIndex)].CarName;
  TintCar(name, kWhite);
  global.SetGameCarName(name);
  global.SaveUnlockCarName(type, name);
  global.SaveUnlockCarTypeIndex(type, colorIndex);
  ShowPreview(name, rotation, true);
  ShowPlatform(true);
}

void GarageManager::ResetCarMat() {
  for (auto& [name, paint] : paints_) paint->SetColor(kColor, kWhite);
}

void GarageManager::LoadEff() {
  ResMgr* res = ResMgr::Instance();
  engine::GameObject* eff = res ? res->LoadEffect(kUnlockEff) : nullptr;
  if (!eff) return;
  if (GarageCar) eff->transform().SetParent(GarageCar.Get(), false);
  // Switched off and on once it hangs under GarageCar, so that it is enabled afresh in its final
  // place.
  eff->SetActive(false);
  eff->SetActive(true);
  GetScene()->Destroy(eff, kUnlockEffSeconds);
}

// Colours the garage's copy, which the preview on screen shares, so a car already shown changes
// too. Names without a copy are ignored.
void GarageManager::TintCar(const std::string& carName, const glm::vec4& color) {
  const auto paint = paints_.find(carName);
  if (paint != paints_.end()) paint->second->SetColor(kColor, color);
}

void GarageManager::TintType(const std::string& type, const glm::vec4& color) {
  for (const CarType& v : catalog_.Variants(type)) TintCar(v.CarName, color);
}

const engine::Material* GarageManager::PaintOf(const std::string& carName) const {
  const auto paint = paints_.find(carName);
  return paint == paints_.end() ? nullptr : paint->second.get();
}
