#pragma once
// Plays one clip: the game keeps one player per sound. Play() starts the clip from the
// beginning; if it is already playing, a player with `restart` on starts it over and one with
// `restart` off lets it run on (no overlap, no cut). Looping players play until stopped. A
// player stops when its object is hidden. Volume is linear (0..1) under the mixer's master
// volume; change volume, pitch and loop with the setters while playing.
//
// Without a sound device the player keeps the same state by the engine's real-time clock.
#include <memory>

#include "engine/audio/AlObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool restart = true;

  static void DeclareFields(Fields<AudioSource>& f);
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip (0 when stopped).
  float Time() const;
  // Jumps within the playing clip.
  void SetTime(float seconds);
  void SetVolume(float v);
  void SetPitch(float p);
  void SetLoop(bool on);

 private:
  bool HasVoice() const { return source_.IsLive(); }
  void ApplySettings();
  // The device-less clock: seconds of clip played, not wrapped.
  double ClockTime() const;

  AlObject source_;
  bool clockPlaying_ = false;
  double clockStart_ = 0;  // real time at which the clip's start would have played
};

}  // namespace engine
