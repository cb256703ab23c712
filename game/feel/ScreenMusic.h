#pragma once
// Background music that belongs to a screen: `track` (a looped sound name) plays from the start
// while the screen is shown and stops when it hides or closes. The home screen carries the calm
// loop and the run HUD the upbeat one, so the music follows the screens with no other wiring.
// The track has its own player on the screen, at `volume` under the effects (kills and the
// engine stay in front of it); the sound switch's master volume silences it with the rest.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/sound/AudioManager.h"

class ScreenMusic : public engine::Component {
 public:
  std::string track;
  float volume = AudioManager::kTrackVolume;

  static void DeclareFields(engine::Fields<ScreenMusic>& f) {
    f.Add("track", &ScreenMusic::track);
    f.Add("volume", &ScreenMusic::volume);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool Playing() const { return player_ && player_->IsPlaying(); }

 private:
  engine::Handle<engine::AudioSource> player_;
};
