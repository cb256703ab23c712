#pragma once
// One GL object name (buffer, vertex array, texture or program) owned RAII-style. It remembers
// the graphics device it was made under and is deleted only while that device is current; once
// the device is gone, IsLive() turns false and the owner makes a new one on next use.
#include <cstdint>

namespace engine {

class GlObject {
 public:
  enum class Kind : uint8_t { Buffer, VertexArray, Texture, Program };

  GlObject() = default;
  // Creates a new object under the current device.
  explicit GlObject(Kind kind);
  ~GlObject();
  GlObject(GlObject&& other) noexcept;
  GlObject& operator=(GlObject&& other) noexcept;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  uint32_t Id() const { return id_; }
  // Made under the device that is current now.
  bool IsLive() const;
  void Reset();

 private:
  uint32_t id_ = 0;
  uint32_t generation_ = 0;
  Kind kind_ = Kind::Buffer;
};

}  // namespace engine
