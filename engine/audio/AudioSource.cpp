/*
 * Plays a clip through an OpenAL source when it can get one, and tracks the same playback by real
 * time when it cannot. Play sets the clock before trying for a voice, so playing state and
 * position can be answered either way. With a voice, OpenAL's own state is what counts.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::DeclareFields(Fields<AudioSource>& f) {
  f.Add("clip", &AudioSource::clip);
  f.Add("volume", &AudioSource::volume);
  f.Add("pitch", &AudioSource::pitch);
  f.Add("loop", &AudioSource::loop);
  f.Add("playOnAwake", &AudioSource::playOnAwake);
  f.Add("restart", &AudioSource::restart);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ApplySettings() {
  if (!HasVoice()) return;
  alSourcef(source_.Id(), AL_GAIN, volume);
  alSourcef(source_.Id(), AL_PITCH, pitch);
  alSourcei(source_.Id(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::Play() {
  if (!clip || (!restart && IsPlaying())) return;
  clockPlaying_ = true;
  clockStart_ = Time::RealTime();
  if (!HasVoice()) {
    source_ = AlObject(AlObject::Kind::Source);
    if (!HasVoice()) return;  // no device, or out of voices: the clock carries the state
    // Placed relative to the listener, so the listener's position does not change how it sounds.
    alSourcei(source_.Id(), AL_SOURCE_RELATIVE, AL_TRUE);
  }
  // OpenAL refuses a new buffer on a source that is playing, so it is stopped first.
  alSourceStop(source_.Id());
  alSourcei(source_.Id(), AL_BUFFER, static_cast<ALint>(clip->Buffer()));
  ApplySettings();
  alSourcePlay(source_.Id());
}

void AudioSource::Stop() {
  clockPlaying_ = false;
  if (HasVoice()) alSourceStop(source_.Id());
}

double AudioSource::ClockTime() const { return (Time::RealTime() - clockStart_) * pitch; }

bool AudioSource::IsPlaying() const {
  if (HasVoice()) {
    ALint state = AL_STOPPED;
    alGetSourcei(source_.Id(), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }
  return clockPlaying_ && clip && (loop || ClockTime() < clip->Length());
}

float AudioSource::Time() const {
  if (!IsPlaying()) return 0;
  if (HasVoice()) {
    ALfloat seconds = 0;
    alGetSourcef(source_.Id(), AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  const double length = clip->Length();
  // Wraps the position of a looping clip: 5 s into a 2 s clip reads 1 s.
  return static_cast<float>(length > 0 ? std::fmod(ClockTime(), length) : 0.0);
}

void AudioSource::SetTime(float seconds) {
  if (!IsPlaying()) return;
  // Dividing by pitch undoes the multiplication in ClockTime: seeking to 3 s at pitch 1.5 puts the
  // start 2 s back.
  clockStart_ = Time::RealTime() - seconds / (pitch > 0 ? pitch : 1.0f);
  if (HasVoice()) alSourcef(source_.Id(), AL_SEC_OFFSET, seconds);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  ApplySettings();
}

void AudioSource::SetPitch(float p) {
  // Taken before the pitch changes, so the position carries over: 2 s played, then pitch 2, puts
  // the start 1 s back, and ClockTime still gives 2.
  const double played = ClockTime();
  pitch = p;
  if (p > 0) clockStart_ = Time::RealTime() - played / p;
  ApplySettings();
}

void AudioSource::SetLoop(bool on) {
  loop = on;
  ApplySettings();
}

}  // namespace engine
