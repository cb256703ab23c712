#pragma once
// A shader with its named properties: colours ("_Color"), floats ("_Glossiness"), textures
// ("_MainTex") and keywords that pick a compiled variant of the shader ("CHECKER"), plus how it
// blends and in which queue it draws. Material files (content/Materials/*.json) are shared,
// read-only resources; a renderer that needs its own values copies its material first
// (MaterialSlot::Edit), so its neighbours keep theirs.
//
//   {"shader": "Shaders/Lit", "blend": "opaque", "keywords": ["CHECKER"],
//    "properties": {"_Color": [1, 0.8, 0.5, 1], "_Glossiness": 0.3, "_MainTex": "Textures/Sand"}}
//
// Optional: "queue" (default 2000 opaque, 3000 blended; from 2500 on, draws are sorted back to
// front), "depthWrite" (default: only opaque), "doubleSided" (false), "instancing" (false: mesh
// renderers sharing this material and a mesh draw in one instanced call when true).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/BlendMode.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kFirstSortedQueue = 2500;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::shared_ptr<const Shader> shader);

  const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader);

  void SetColor(std::string_view name, const glm::vec4& color);
  glm::vec4 GetColor(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  // For a value set every frame: where float property `name` lives (made when missing), and
  // setting it there without a search. An index holds while Layout() stays the same.
  int FloatIndex(std::string_view name);
  void SetFloatAt(int index, float value);
  // Changes whenever a property is added or the material becomes a copy of another.
  uint64_t Layout() const { return layout_; }
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  const Texture* GetTexture(std::string_view name) const;
  // The texture itself, for handing it on to another material; null when unset.
  std::shared_ptr<const Texture> GetTextureRef(std::string_view name) const;
  bool HasProperty(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }  // sorted

  BlendMode Blend() const { return blend_; }
  // Also moves the material to the default queue of the mode and sets depth writes to match.
  void SetBlend(BlendMode mode);
  int RenderQueue() const { return queue_; }
  void SetRenderQueue(int queue);
  bool IsSorted() const { return queue_ >= kFirstSortedQueue; }
  bool DepthWrite() const { return depthWrite_; }
  void SetDepthWrite(bool on);
  bool DoubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool on);
  bool Instancing() const { return instancing_; }
  void SetInstancing(bool on);

  // Becomes a copy of `other`, reusing this material's storage.
  void AssignFrom(const Material& other);

  // Increases on every change.
  uint64_t Version() const { return version_; }

  // Renderer side: the shader variant for this material's keywords (null when it does not
  // build or there is no device), and uploading the properties into it (it must be in use).
  ShaderProgram* Program(bool instanced) const;
  void Apply(const ShaderProgram& program) const;

 private:
  enum class Kind { Color, Float, Texture };
  struct Property {
    std::string name;
    Kind kind;
    glm::vec4 value;
    std::shared_ptr<const Texture> texture;
  };
  struct ProgramCache {
    uint32_t generation = 0;
    uint64_t version = 0;
    ShaderProgram* programs[2] = {nullptr, nullptr};
    bool resolved[2] = {false, false};
  };

  int IndexOf(std::string_view name) const;  // -1 when there is no such property
  const Property* Find(std::string_view name, Kind kind) const;
  Property& Slot(std::string_view name, Kind kind);
  // A property name's string, in the storage of a spare one when one is large enough.
  std::string NewName(std::string_view name);

  // What setting a value by its index touches (a crowd's every zombie, every frame) comes first,
  // in one cache line.
  std::vector<Property> properties_;
  uint64_t version_ = 1;
  uint64_t layout_ = 1;
  std::shared_ptr<const Shader> shader_;
  std::vector<uint32_t> keys_;  // properties_[i]'s name as a key (KeyOf in the .cpp)
  std::vector<std::string> keywords_;
  std::vector<std::string> spareNames_;  // kept by AssignFrom for the properties added next
  BlendMode blend_ = BlendMode::Opaque;
  int queue_ = kOpaqueQueue;
  bool depthWrite_ = true;
  bool doubleSided_ = false;
  bool instancing_ = false;
  mutable ProgramCache cache_;
};

}  // namespace engine
