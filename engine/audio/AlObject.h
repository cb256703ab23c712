#pragma once
// One OpenAL source or buffer, owned RAII-style and tied to the audio device it was made
// under: deleted only while that device is open, and reading as gone once it closes.
#include <cstdint>

namespace engine {

class AlObject {
 public:
  enum class Kind : uint8_t { Source, Buffer };

  AlObject() = default;
  // Creates one under the open device; stays empty (Id() 0) when there is none or OpenAL
  // refuses (too many sources).
  explicit AlObject(Kind kind);
  ~AlObject();
  AlObject(AlObject&& other) noexcept;
  AlObject& operator=(AlObject&& other) noexcept;
  AlObject(const AlObject&) = delete;
  AlObject& operator=(const AlObject&) = delete;

  uint32_t Id() const { return id_; }
  bool IsLive() const;
  void Reset();

 private:
  uint32_t id_ = 0;
  uint32_t generation_ = 0;
  Kind kind_ = Kind::Source;
};

}  // namespace engine
