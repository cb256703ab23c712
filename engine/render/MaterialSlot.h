#pragma once
// A renderer's material: the shared material resource it names, and once the game changes
// this renderer's values (Edit), its own copy. Until then every renderer naming the same file
// draws with the one shared material. A renderer that names none uses its kind's default
// material (given at construction). As a template field it is a material path or null;
// instantiating copies the shared reference, never the own copy.
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class MaterialSlot {
 public:
  explicit MaterialSlot(std::string fallbackPath = "Materials/Default") : fallbackPath_(std::move(fallbackPath)) {}

  // The material to draw with: the own copy, else the shared one, else the default (null when
  // even that is missing).
  const Material* Get() const;
  const std::shared_ptr<const Material>& Shared() const { return shared_; }
  // Names another shared material and drops the own copy.
  void SetShared(std::shared_ptr<const Material> material);
  // This renderer's own copy, made from what it draws with on the first call.
  Material& Edit();
  // SetShared(material) then Edit(), in the storage of the own copy it had, if any: a renderer
  // whose material changes often (a zombie's clip) keeps one copy instead of a new one each time.
  Material& EditCopyOf(std::shared_ptr<const Material> material);
  bool HasOwnCopy() const { return own_ != nullptr; }

 private:
  const Material* Fallback() const;

  std::shared_ptr<Material> own_;  // first: read every frame for a crowd's zombies
  std::shared_ptr<const Material> shared_;
  std::string fallbackPath_;
  mutable std::shared_ptr<const Material> fallback_;
};

template <>
struct FieldCodec<MaterialSlot> {
  static constexpr const char* kName = "resource";
  static bool Read(const nlohmann::json& j, MaterialSlot& out, const FieldLoadContext& ctx) {
    std::shared_ptr<const Material> m;
    if (!FieldCodec<std::shared_ptr<const Material>>::Read(j, m, ctx)) return false;
    out.SetShared(std::move(m));
    return true;
  }
  static nlohmann::json Write(const MaterialSlot& v) { return FieldCodec<std::shared_ptr<const Material>>::Write(v.Shared()); }
  static void Copy(const MaterialSlot& from, MaterialSlot& to, const CloneMap&) { to.SetShared(from.Shared()); }
};

}  // namespace engine
