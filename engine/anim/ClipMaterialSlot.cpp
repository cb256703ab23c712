/*
 * Keeps the held inputs and the renderer's material copy in step: held values go into the copy
 * before it is read, edited or rebuilt, and hasCopy is refreshed after each change of the slot.
 */
#include "engine/anim/ClipMaterialSlot.h"

namespace engine {

void ClipMaterialSlot::WriteHeldInputs() const {
  if (inputs_ && slot_.HasOwnCopy()) inputs_->WriteInto(slot_.Edit());
}

void ClipMaterialSlot::CopyChanged() {
  if (inputs_) inputs_->hasCopy = slot_.HasOwnCopy();
}

const Material* ClipMaterialSlot::Get() const {
  WriteHeldInputs();
  return slot_.Get();
}

void ClipMaterialSlot::SetShared(std::shared_ptr<const Material> material) {
  if (inputs_) inputs_->Drop();
  slot_.SetShared(std::move(material));
  CopyChanged();
}

Material& ClipMaterialSlot::Edit() {
  WriteHeldInputs();
  Material& copy = slot_.Edit();
  CopyChanged();
  return copy;
}

Material& ClipMaterialSlot::EditCopyOf(std::shared_ptr<const Material> material) {
  WriteHeldInputs();  // the old copy's names make the new copy's, without allocating
  Material& copy = slot_.EditCopyOf(std::move(material));
  CopyChanged();
  return copy;
}

void ClipMaterialSlot::HoldInputsIn(ClipInputs* inputs) {
  // The old holder's values are written before the pointer changes, or they would never reach the
  // copy.
  WriteHeldInputs();
  inputs_ = inputs;
  CopyChanged();
}

}  // namespace engine
