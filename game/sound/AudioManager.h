#pragma once
// Plays every sound of the game. Each sound is the clip "Sound/" + its name; the manager gives
// each distinct name one player (an AudioSource on its own object) the first time the name is
// used and keeps it, so a sound never overlaps with itself: a new request either restarts it
// or is ignored while it plays. The whole output is switched on and off through the mixer's
// "MasterVolume" following the stored sound switch.
//
// The rest of the game never names clips: it calls one operation per game event below,
// through AudioManager::Instance() (null when the scene has no manager; callers skip then).
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class AudioManager : public engine::Component {
 public:
  static constexpr float kOpenDecibels = 0;
  static constexpr float kClosedDecibels = -80;
  // Every music track plays at this volume under the effects: the screens' loops and the
  // manager's own track alike, so going from one to the other keeps the music's level.
  static constexpr float kTrackVolume = 0.35f;  // about -9 dB

  // Players by sound name; they are components of the manager's own object.
  using Players = std::unordered_map<std::string, engine::AudioSource*>;

  // Looped tracks and one-shot sounds.
  Players Music;
  Players Sound;

  // The manager found in the active scene (never created).
  static AudioManager* Instance();

  void Awake() override;
  void Start() override;

  // "MasterVolume" to 0 dB when open, -80 dB when not.
  void OpenAudio(bool isOpen);
  // `stopPre` true: play from the start, cutting the sound if it plays. False: leave a playing
  // sound alone.
  void PlaySound(const std::string& SoundName, bool stopPre);
  // A looped track at kTrackVolume, always from the start.
  void PlayMusic(const std::string& MusicName);
  void StopSound(const std::string& SoundName);
  void StopMusic(const std::string& bgName);
  bool IsPlaying(const std::string& SoundName) const;
  // Makes the player of a sound ahead of its first use, without playing it.
  void PreLoad(const std::string& SoundName);
  void StopBGMusic();

  // Game events. "Restart" events cut and restart their sound, "no overlap" ones let it run.
  void PlayBtnClick();
  void PlayFlyCar();
  void PlayObstacleThrowCar();
  void PlayCarDown();
  void PlayZombieDie(int index);  // 1..5; others play nothing
  void PlayZombieClownDie();
  void PlayCreateMoney();
  void PlayGetMoney();
  void PlayGetUIMoney();
  void PlayCreateClown(int index);  // `index` is not used
  void PlayFailUI();
  void PlaySuccessUI(int index);  // 1 or 2; others play nothing
  void PlayTryAgain(bool play);
  // The chime of a cleared stage (the shimmer of a prop appearing).
  void PlayStageClear();
  void PlayOpenGarage();
  void PlayLuckDraw();
  void PlayLuck();
  void PlayUnlockCar();
  void PlayCarCrash();
  // Engine (1, 2) and drift (1..3) loops of the car: started unless already playing; false
  // stops every variant.
  void PlayCarDrive(int index, bool _play);
  void PlayCarDrift(int index, bool _play);
  // One of the five robot idle sounds unless one is playing; false stops all five.
  void PlayObstacleIdle(bool _play);
  void PlayObstacleWalk(int index);  // 1 or 2; others play nothing
  void PlayObstacleAttack();
  void PlayPropappear();
  void PlayPropgain();
  void PlayPropmove();
  void PlayThunder();
  void PlayMissileShoot();
  void PlayMissileBoom();
  void PlayMineHit();
  void PlayMineCountDown();
  void PlayMineBoom();
  void PlayClownhead();
  void PlayClownappear();
  void PlayClownhit();
  void PlayClownmoney();
  void PlayClownrun();
  void PlayClownbomb();

 private:
  // The player registered for `name` in `players`; a new one, not playing, on first use.
  engine::AudioSource& PlayerFor(Players& players, const std::string& name);
  static void StopIfPlaying(const Players& players, const std::string& name);
};
