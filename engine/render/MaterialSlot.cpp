/*
 * Resolves which material a renderer draws with and makes its own copy only once it is edited.
 */
#include "engine/render/MaterialSlot.h"

namespace engine {

const Material* MaterialSlot::Fallback() const {
  // While the default is still null each call asks Resources again; once found, it is kept.
  if (!fallback_) fallback_ = Resources::Get<Material>(fallbackPath_);
  return fallback_.get();
}

const Material* MaterialSlot::Get() const {
  if (own_) return own_.get();
  if (shared_) return shared_.get();
  return Fallback();
}

void MaterialSlot::SetShared(std::shared_ptr<const Material> material) {
  shared_ = std::move(material);
  own_.reset();
}

Material& MaterialSlot::Edit() {
  if (!own_) {
    const Material* current = Get();
    own_ = current ? std::make_shared<Material>(*current) : std::make_shared<Material>(nullptr);
  }
  return *own_;
}

Material& MaterialSlot::EditCopyOf(std::shared_ptr<const Material> material) {
  shared_ = std::move(material);
  if (!own_ || !shared_) {
    // Drops the old copy so that Edit starts afresh from the shared material or the default.
    own_.reset();
    return Edit();
  }
  own_->AssignFrom(*shared_);
  return *own_;
}

}  // namespace engine
