/*
 * Makes, moves and deletes one OpenAL name, stamped with the generation of the device it was made
 * under. A name whose stamp no longer matches is forgotten without an OpenAL call, since a later
 * device could have given the same number to another object.
 */
#include "engine/audio/AlObject.h"

#include <AL/al.h>

#include <utility>

#include "engine/audio/AudioDevice.h"

namespace engine {

AlObject::AlObject(Kind kind) : kind_(kind) {
  if (!AudioDevice::Current()) return;
  // Clears any error left by an earlier call, so the check below reports only this creation.
  alGetError();
  ALuint id = 0;
  if (kind == Kind::Source) alGenSources(1, &id);
  else alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return;
  id_ = id;
  generation_ = AudioDevice::CurrentGeneration();
}

AlObject::~AlObject() { Reset(); }

AlObject::AlObject(AlObject&& other) noexcept
    : id_(std::exchange(other.id_, 0)), generation_(std::exchange(other.generation_, 0)), kind_(other.kind_) {}

AlObject& AlObject::operator=(AlObject&& other) noexcept {
  if (this != &other) {
    Reset();
    id_ = std::exchange(other.id_, 0);
    generation_ = std::exchange(other.generation_, 0);
    kind_ = other.kind_;
  }
  return *this;
}

bool AlObject::IsLive() const { return id_ != 0 && generation_ == AudioDevice::CurrentGeneration(); }

void AlObject::Reset() {
  if (IsLive()) {
    const ALuint id = id_;
    if (kind_ == Kind::Source) {
      alSourceStop(id);
      alDeleteSources(1, &id);
    } else {
      alDeleteBuffers(1, &id);
    }
  }
  id_ = 0;
  generation_ = 0;
}

}  // namespace engine
