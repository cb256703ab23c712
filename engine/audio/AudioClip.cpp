/*
 * Turns WAV or Ogg Vorbis bytes into interleaved 16-bit samples and hands them to OpenAL on
 * demand. Decode picks the decoder by signature, and both decoders copy the library's output into
 * a vector and free the original. The samples stay in memory after the upload, so a clip can fill
 * a new buffer when the sound device changes.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

const bool kRegistered [[maybe_unused]] =
    (Resources::RegisterDecoder<AudioClip>({".wav", ".ogg"}, AudioClip::Decode), true);

}  // namespace

AudioClip::AudioClip(int channels, int sampleRate, std::vector<int16_t> samples)
    : channels_(channels), rate_(sampleRate), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::DecodeWav(const std::string& bytes, std::string& error) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The argument 1 makes SDL close the stream itself, on failure too.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) {
    error = std::string("not a readable WAV file: ") + SDL_GetError();
    return nullptr;
  }
  // Mono stays mono and anything wider is converted to stereo. The sample rate is kept, so pitch
  // and length don't change.
  const int channels = std::min<int>(spec.channels, 2);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                        spec.freq) < 0) {
    error = std::string("cannot convert the WAV samples: ") + SDL_GetError();
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes with
  // a len_mult of 2 need 2000.
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(work.data(), data, length);
  SDL_FreeWAV(data);
  // Without a conversion the loaded byte count stands; otherwise len_cvt gives the final size.
  size_t converted = length;
  if (cvt.needed) {
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) {
      error = std::string("cannot convert the WAV samples: ") + SDL_GetError();
      return nullptr;
    }
    converted = static_cast<size_t>(cvt.len_cvt);
  }
  std::vector<int16_t> samples(converted / sizeof(int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
  return std::make_shared<const AudioClip>(channels, spec.freq, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::DecodeVorbis(const std::string& bytes, std::string& error) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded || channels < 1 || channels > 2) {
    std::free(decoded);
    error = "not a readable Ogg Vorbis file (mono or stereo)";
    return nullptr;
  }
  // The decoder counts frames per channel, so 1000 stereo frames are 2000 values.
  std::vector<int16_t> samples(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(decoded);
  return std::make_shared<const AudioClip>(channels, rate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::Decode(const std::string& bytes, std::string& error) {
  // Every Ogg stream opens with "OggS"; anything else goes to the WAV reader, which reports the
  // error.
  return bytes.rfind("OggS", 0) == 0 ? DecodeVorbis(bytes, error) : DecodeWav(bytes, error);
}

float AudioClip::Length() const {
  if (rate_ <= 0 || channels_ <= 0) return 0;
  // 88200 samples in stereo at 44100 Hz last 1 second.
  return static_cast<float>(samples_.size()) / static_cast<float>(channels_) / static_cast<float>(rate_);
}

// Uploads once per device: a buffer whose device has closed is no longer live and is made afresh.
// A failed creation returns 0, and the next call tries again.
uint32_t AudioClip::Buffer() const {
  if (buffer_.IsLive()) return buffer_.Id();
  buffer_ = AlObject(AlObject::Kind::Buffer);
  if (!buffer_.Id()) return 0;
  alBufferData(buffer_.Id(), channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples_.data(),
               static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), rate_);
  return buffer_.Id();
}

}  // namespace engine
