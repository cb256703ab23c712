/*
 * Builds the clown and its stand as children of the interface camera and plays the clown's
 * reaction to each tap. Create places both objects and starts the entrance clips; after that the
 * caller drives everything through TakeHit. A last hit schedules two delayed steps, the knock-down
 * and then the removal of the clown's object. Effects are found through the clown's parent, so the
 * clown must stay directly under the camera.
 */
#include "game/enemies/BigClown.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/session/ResMgr.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(BigClown);

namespace {

// The interface camera draws only its own layer.
void SetLayerInTree(engine::Transform& root, int layer) {
  root.gameObject().SetLayer(layer);
  for (int i = 0; i < root.ChildCount(); ++i) SetLayerInTree(*root.GetChild(i), layer);
}

engine::GameObject* Place(const char* name, engine::Transform& camera, const glm::vec3& local) {
  auto made = engine::Resources::Load(name);
  if (!made) {
    engine::Log::Error(std::string("The clown bonus has no template ") + name);
    return nullptr;
  }
  // The object becomes a child of the camera, so the local position set next is an offset from the
  // camera.
  engine::GameObject* object = made->Instantiate(*camera.gameObject().GetScene(), &camera);
  object->transform().SetLocalPosition(local);
  // Facing the camera, which looks along its +z.
  object->transform().SetRotation(camera.Rotation() * engine::math::AngleAxis(180, engine::math::kUp));
  SetLayerInTree(object->transform(), engine::Layers::NameToLayer("UI"));
  return object;
}

}  // namespace

BigClown* BigClown::Create(engine::Transform& camera, engine::GameObject** pedestal) {
  using Template = ContentNames::Template;
  engine::GameObject* stand = Place(Template::kPedestal, camera, kPedestalLocal);
  // The stand is handed out before the clown is tried, so a caller that gets null back may still
  // hold a pedestal. A missing pedestal does not stop the clown.
  if (pedestal) *pedestal = stand;
  engine::GameObject* clown = Place(Template::kBigClown, camera, kClownLocal);
  if (!clown) return nullptr;
  clown->transform().SetLocalScale(glm::vec3(kClownScale));
  BigClown* big = clown->AddComponent<BigClown>();
  big->clips_ = clown->GetComponent<engine::ClipPlayer>();
  if (engine::ClipPlayer* clips = big->clips_.Get()) {
    clips->Play(kJump);
    clips->PlayQueued(kIdle);
  } else {
    engine::Log::Error(std::string("The big clown ") + Template::kBigClown + " has no clip player");
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClownappear();
  return big;
}

void BigClown::TakeHit(bool last) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClownhit();
  if (engine::ClipPlayer* clips = clips_.Get()) {
    clips->Stop();
    // The index must stay within 0 to 2, the entries of kHits.
    clips->Play(kHits[engine::Random::Range(0, 3)]);
    clips->PlayQueued(kIdle);
  }
  if (!last) {
    VibrateHD::SmallVibrate();
    PlaceEffect(ContentNames::Effect::kClownTapCoins, kTapCoinsLocal);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClownmoney();
    return;
  }
  VibrateHD::LargeVibrate();
  DelayExec(kDeathDelaySeconds, [this] { KnockDown(); });
  PlaceEffect(ContentNames::Effect::kClownBurstCoins, kBurstLocal);
  // Both delays count from the last tap: the death clip starts at 0.3 s and the object goes at 2.2
  // s, which leaves the fall 1.9 s on screen.
  DelayExec(kGoneSeconds, [this] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClownmoney();
    GetScene()->Destroy(&gameObject());
  });
}

void BigClown::KnockDown() {
  if (engine::ClipPlayer* clips = clips_.Get()) {
    clips->Play(kDeath);
    clips->PlayQueued(kIdle);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClownbomb();
}

void BigClown::PlaceEffect(const char* name, const glm::vec3& local) {
  engine::Transform* camera = transform().Parent();
  ResMgr* loader = ResMgr::Instance();
  engine::GameObject* effect = loader ? loader->LoadEffect(name) : nullptr;
  if (!effect || !camera) return;
  // Hung on the camera and not on the clown, the burst outlives it: the clown goes after 2.2 s,
  // the effect after 4 s.
  effect->transform().SetParent(camera, false);
  effect->transform().SetLocalPosition(local);
  GetScene()->Destroy(effect, kEffectSeconds);
}
