#pragma once
// A baked-animation renderer's material (MaterialSlot) whose own copy takes the shader inputs
// that change every frame from where its player holds them (ClipInputs): whoever reads the
// copy (Get, Edit) finds it as if the player had written them into it every frame. Changing
// the slot otherwise works as MaterialSlot does; making the copy again from another material
// (EditCopyOf) first gives the old copy what was held, as the frames would have, so the new
// copy reuses the old one's storage as before (a zombie's clip change allocates nothing).
#include <memory>
#include <string>

#include "engine/anim/ClipInputs.h"
#include "engine/render/MaterialSlot.h"

namespace engine {

class ClipMaterialSlot {
 public:
  explicit ClipMaterialSlot(std::string fallbackPath) : slot_(std::move(fallbackPath)) {}

  const Material* Get() const;
  const std::shared_ptr<const Material>& Shared() const { return slot_.Shared(); }
  void SetShared(std::shared_ptr<const Material> material);
  Material& Edit();
  Material& EditCopyOf(std::shared_ptr<const Material> material);
  bool HasOwnCopy() const { return slot_.HasOwnCopy(); }

  // The inputs the copy takes (null for none); they stay the holder's, which must outlive
  // the slot or hand it null first.
  void HoldInputsIn(ClipInputs* inputs);
  // Puts what is held into the copy now (for a holder that has the copy at hand anyway).
  void WriteHeldInputs() const;

 private:
  void CopyChanged();

  mutable MaterialSlot slot_;
  ClipInputs* inputs_ = nullptr;
};

template <>
struct FieldCodec<ClipMaterialSlot> {
  static constexpr const char* kName = FieldCodec<MaterialSlot>::kName;
  static bool Read(const nlohmann::json& j, ClipMaterialSlot& out, const FieldLoadContext& ctx) {
    std::shared_ptr<const Material> m;
    if (!FieldCodec<std::shared_ptr<const Material>>::Read(j, m, ctx)) return false;
    out.SetShared(std::move(m));
    return true;
  }
  static nlohmann::json Write(const ClipMaterialSlot& v) {
    return FieldCodec<std::shared_ptr<const Material>>::Write(v.Shared());
  }
  static void Copy(const ClipMaterialSlot& from, ClipMaterialSlot& to, const CloneMap&) { to.SetShared(from.Shared()); }
};

}  // namespace engine
