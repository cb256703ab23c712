/*
 * Turns game events into playback on one AudioSource per clip name, kept in the Sound or Music
 * map. The event methods choose a name and a restart rule, then go through PlaySound or PlayMusic,
 * which get their player from PlayerFor. Awake applies the stored sound switch to the mixer, and
 * Start prepares the first clips. Stopping and asking whether a sound plays only look a name up
 * and never create a player.
 */
#include "game/sound/AudioManager.h"

#include <cstddef>

#include "engine/core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/session/Global.h"

REGISTER_COMPONENT(AudioManager);

namespace {

using Names = ContentNames::Sound;

// Names for PlaySound's stopPre argument, so that the event methods below show their rule at the
// call.
constexpr bool kRestart = true;
constexpr bool kNoOverlap = false;

// The name for a 1-based index into `names`; null outside it.
template <size_t N>
const char* ByIndex(const char* const (&names)[N], int index) {
  // Index 1 gives names[0] and index N gives the last name; 0, negatives and N + 1 give null,
  // which the callers take as "play nothing".
  return index >= 1 && index <= static_cast<int>(N) ? names[index - 1] : nullptr;
}

// One of `names`, drawn uniformly from the game's random source.
template <size_t N>
const char* Draw(const char* const (&names)[N]) {
  // The upper bound is exclusive, so the result stays within 0..N-1.
  return names[engine::Random::Range(0, static_cast<int>(N))];
}

}  // namespace

AudioManager* AudioManager::Instance() { return engine::SceneSingleton<AudioManager>::Get("AudioManager"); }

void AudioManager::Awake() { OpenAudio(Global::Instance().IsSoundOn()); }

// The first kills must not wait for their clips to load.
void AudioManager::Start() {
  for (const char* name : Names::kZombieDie) PreLoad(name);
}

void AudioManager::OpenAudio(bool isOpen) {
  // Only the output level changes. Players that are running go on unheard, so a looped track is
  // heard from wherever it has got to when sound is opened again.
  engine::AudioMixer::SetFloat(engine::AudioMixer::kMasterVolume, isOpen ? kOpenDecibels : kClosedDecibels);
}

engine::AudioSource& AudioManager::PlayerFor(Players& players, const std::string& name) {
  // Later uses of a name return here, so the clip is looked up once. Sound and Music are separate
  // maps: the same name used in both would have two players.
  if (auto found = players.find(name); found != players.end()) return *found->second;
  auto* player = gameObject().AddComponent<engine::AudioSource>();
  // Set so that the new component doesn't start by itself; PreLoad relies on getting a silent
  // player.
  player->playOnAwake = false;
  // A missing clip leaves the player silent; the resource layer reports it in development.
  player->clip = engine::Resources::Get<engine::AudioClip>(ContentNames::SoundPath(name));
  players.emplace(name, player);
  return *player;
}

void AudioManager::StopIfPlaying(const Players& players, const std::string& name) {
  auto found = players.find(name);
  if (found != players.end() && found->second->IsPlaying()) found->second->Stop();
}

void AudioManager::PlaySound(const std::string& SoundName, bool stopPre) {
  engine::AudioSource& player = PlayerFor(Sound, SoundName);
  // The check is per name. Two different variants of one event can still sound together.
  if (!stopPre && player.IsPlaying()) return;
  // Stopping first takes a playing sound back to its beginning.
  player.Stop();
  player.Play();
}

void AudioManager::PlayMusic(const std::string& MusicName) {
  engine::AudioSource& player = PlayerFor(Music, MusicName);
  // Volume and loop are set on each call, so they hold for new and kept players alike. Other
  // tracks are not stopped here; a caller changing music must stop the old one itself.
  player.volume = kTrackVolume;
  player.SetLoop(true);
  player.Stop();
  player.Play();
}

void AudioManager::StopSound(const std::string& SoundName) { StopIfPlaying(Sound, SoundName); }
void AudioManager::StopMusic(const std::string& bgName) { StopIfPlaying(Music, bgName); }

bool AudioManager::IsPlaying(const std::string& SoundName) const {
  auto found = Sound.find(SoundName);
  return found != Sound.end() && found->second->IsPlaying();
}

void AudioManager::PreLoad(const std::string& SoundName) { PlayerFor(Sound, SoundName); }

void AudioManager::StopBGMusic() {
  // Stops the tracks but keeps their players in the map for the next PlayMusic.
  for (auto& [name, player] : Music) player->Stop();
}

void AudioManager::PlayBtnClick() { PlaySound(Names::kBtnClick, kRestart); }
void AudioManager::PlayFlyCar() { PlaySound(Names::kFlyCar, kRestart); }
void AudioManager::PlayObstacleThrowCar() { PlaySound(Names::kObstacleThrowCar, kNoOverlap); }
void AudioManager::PlayCarDown() { PlaySound(Names::kCarDown, kRestart); }

void AudioManager::PlayZombieDie(int index) {
  if (const char* name = ByIndex(Names::kZombieDie, index)) PlaySound(name, kRestart);
}

void AudioManager::PlayZombieClownDie() { PlaySound(Names::kZombieClownDie, kRestart); }
void AudioManager::PlayCreateMoney() { PlaySound(Names::kCreateMoney, kRestart); }
void AudioManager::PlayGetMoney() { PlaySound(Names::kGetMoney, kRestart); }
void AudioManager::PlayGetUIMoney() { PlaySound(Names::kGetUIMoney, kRestart); }

void AudioManager::PlayCreateClown(int /*index*/) {
  PlaySound(Names::kCreateClown1, kRestart);
  PlaySound(Names::kCreateClown2, kRestart);
}

void AudioManager::PlayFailUI() { PlaySound(Names::kFailUI, kRestart); }

void AudioManager::PlaySuccessUI(int index) {
  if (const char* name = ByIndex(Names::kSuccessUI, index)) PlaySound(name, kRestart);
}

void AudioManager::PlayTryAgain(bool play) {
  // Goes through the Music map, so this track loops and StopBGMusic ends it too.
  if (play) PlayMusic(Names::kTryAgain);
  else StopMusic(Names::kTryAgain);
}

// Shares its player with PlayPropappear: a cleared stage restarts the sound, while a prop
// appearing lets it run.
void AudioManager::PlayStageClear() { PlaySound(Names::kPropappear, kRestart); }
void AudioManager::PlayOpenGarage() { PlaySound(Names::kOpenGarage, kRestart); }
void AudioManager::PlayLuckDraw() { PlaySound(Names::kLuckDraw, kRestart); }
void AudioManager::PlayLuck() { PlaySound(Names::kLuck, kRestart); }
void AudioManager::PlayUnlockCar() { PlaySound(Names::kUnlockCar, kRestart); }
void AudioManager::PlayCarCrash() { PlaySound(Draw(Names::kCarCrash), kRestart); }

void AudioManager::PlayCarDrive(int index, bool _play) {
  // All variants are stopped, not just `index`, so the caller needn't know which one was started.
  if (!_play) {
    for (const char* name : Names::kCarDrive) StopSound(name);
    return;
  }
  const char* name = ByIndex(Names::kCarDrive, index);
  // May be called on every step: a running engine sound is left alone, and one that has ended is
  // started again. After this check kRestart cuts nothing.
  if (name && !IsPlaying(name)) PlaySound(name, kRestart);
}

void AudioManager::PlayCarDrift(int index, bool _play) {
  if (!_play) {
    for (const char* name : Names::kCarDrift) StopSound(name);
    return;
  }
  const char* name = ByIndex(Names::kCarDrift, index);
  if (name && !IsPlaying(name)) PlaySound(name, kNoOverlap);
}

void AudioManager::PlayObstacleIdle(bool _play) {
  if (!_play) {
    for (const char* name : Names::kObstacleIdle) StopSound(name);
    return;
  }
  // Looks at all variants before drawing. Testing only the drawn name would let a second idle
  // sound start over the first.
  for (const char* name : Names::kObstacleIdle)
    if (IsPlaying(name)) return;
  PlaySound(Draw(Names::kObstacleIdle), kNoOverlap);
}

void AudioManager::PlayObstacleWalk(int index) {
  if (const char* name = ByIndex(Names::kObstacleWalk, index)) PlaySound(name, kNoOverlap);
}

void AudioManager::PlayObstacleAttack() { PlaySound(Names::kObstacleAttack, kNoOverlap); }
void AudioManager::PlayPropappear() { PlaySound(Names::kPropappear, kNoOverlap); }
void AudioManager::PlayPropgain() { PlaySound(Names::kPropgain, kNoOverlap); }
void AudioManager::PlayPropmove() { PlaySound(Names::kPropmove, kNoOverlap); }
void AudioManager::PlayThunder() { PlaySound(Names::kThunder, kRestart); }
void AudioManager::PlayMissileShoot() { PlaySound(Names::kMissileShoot, kRestart); }
// The variant is drawn first and then tested, so a boom is dropped only when that same variant is
// still playing.
void AudioManager::PlayMissileBoom() { PlaySound(Draw(Names::kMissileBoom), kNoOverlap); }
void AudioManager::PlayMineHit() { PlaySound(Names::kMineHit, kNoOverlap); }
void AudioManager::PlayMineCountDown() { PlaySound(Names::kMineCountDown, kNoOverlap); }
void AudioManager::PlayMineBoom() { PlaySound(Names::kMineBoom, kNoOverlap); }
void AudioManager::PlayClownhead() { PlaySound(Names::kClownhead, kNoOverlap); }
void AudioManager::PlayClownappear() { PlaySound(Names::kClownappear, kNoOverlap); }
void AudioManager::PlayClownhit() { PlaySound(Draw(Names::kClownhit), kRestart); }
void AudioManager::PlayClownmoney() { PlaySound(Draw(Names::kClownmoney), kNoOverlap); }
void AudioManager::PlayClownrun() { PlaySound(Names::kClownrun, kNoOverlap); }
void AudioManager::PlayClownbomb() { PlaySound(Names::kClownbomb, kNoOverlap); }
