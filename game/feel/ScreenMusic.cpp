/*
 * Builds a looping player in Awake and ties it to the screen's enable and disable. Without a track
 * no player exists, so both do nothing.
 */
#include "game/feel/ScreenMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"

REGISTER_COMPONENT(ScreenMusic);

void ScreenMusic::Awake() {
  if (track.empty()) {
    engine::Log::Error("ScreenMusic on \"" + gameObject().Name() + "\" has no track");
    return;
  }
  player_ = gameObject().AddComponent<engine::AudioSource>();
  // OnEnable is what starts the music, so the player must not start by itself.
  player_->playOnAwake = false;
  player_->loop = true;
  player_->volume = volume;
  // A missing clip leaves the player silent; the resource layer reports it.
  player_->clip = engine::Resources::Get<engine::AudioClip>(ContentNames::SoundPath(track));
}

void ScreenMusic::OnEnable() {
  if (player_) player_->Play();
}

void ScreenMusic::OnDisable() {
  if (player_) player_->Stop();
}
