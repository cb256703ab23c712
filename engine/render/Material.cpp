/*
 * Holds a shader's named values, keywords and draw state, and uploads the values as uniforms when
 * something is drawn. Setters by name go through Slot, which finds or adds a property, while typed
 * getters go through Find, which also requires the kind to match. Both search keys_, which runs
 * parallel to properties_. Changes raise version_, which tells Program that its cached variants
 * are out of date; layout_ rises only when property indexes may no longer hold. To draw, a caller
 * gets a variant from Program, puts it in use and then passes it to Apply.
 */
#include "engine/render/Material.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/GraphicsDevice.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

void Material::AssignFrom(const Material& other) {
  if (&other == this) return;
  const uint64_t before = version_;
  const uint64_t layoutBefore = layout_;
  // The names of the properties the other material lacks keep their storage for the next ones
  // added, so a copy that is reassigned and given the same extra values again (a zombie's
  // clip material at every clip change) allocates nothing.
  std::vector<std::string> spare = std::move(spareNames_);
  // These names must be moved out before the copy below destroys them. With 5 properties here and
  // 3 in the other, names 3 and 4 become spares.
  for (size_t i = other.properties_.size(); i < properties_.size(); ++i)
    spare.push_back(std::move(properties_[i].name));
  *this = other;
  // The copy also brought over the other material's spares; this puts back the ones gathered here.
  spareNames_ = std::move(spare);
  // Going past both counters also outdates the program cache just copied from the other: versions
  // 7 and 4 give 8, 3 and 9 give 10.
  version_ = std::max(before, other.version_) + 1;  // a change to whoever kept the old version
  layout_ = std::max(layoutBefore, other.layout_) + 1;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  shader_ = std::move(shader);
  ++version_;
}

namespace {

// A property name's key: its length and three of its characters, so lookups scan these small
// keys and compare a name only on a match (setting one value every frame then touches little
// of a material), and making a key costs the same for any name.
uint32_t KeyOf(std::string_view name) {
  // An empty name would otherwise divide by zero in the remainders below.
  if (name.empty()) return 0;
  const auto at = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(name[i])); };
  // "_Color" has length 6 and gives 'C', 'l' and 'r', so its key is 0x726c4306. The remainder
  // makes a one-character name use index 0. Different names can share a key, which is why IndexOf
  // compares the name too.
  return static_cast<uint32_t>(name.size() & 0xff) | at(1 % name.size()) << 8 | at(name.size() / 2) << 16 |
         at(name.size() - 1) << 24;
}

}  // namespace

int Material::IndexOf(std::string_view name) const {
  const uint32_t key = KeyOf(name);
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key && properties_[i].name == name) return static_cast<int>(i);
  return -1;
}

const Material::Property* Material::Find(std::string_view name, Kind kind) const {
  const int i = IndexOf(name);
  return i >= 0 && properties_[static_cast<size_t>(i)].kind == kind ? &properties_[static_cast<size_t>(i)] : nullptr;
}

std::string Material::NewName(std::string_view name) {
  size_t best = spareNames_.size();  // the smallest spare that holds the name
  for (size_t i = 0; i < spareNames_.size(); ++i)
    if (spareNames_[i].capacity() >= name.size() &&
        (best == spareNames_.size() || spareNames_[i].capacity() < spareNames_[best].capacity()))
      best = i;
  if (best == spareNames_.size()) return std::string(name);
  std::string kept = std::move(spareNames_[best]);
  std::swap(spareNames_[best], spareNames_.back());
  spareNames_.pop_back();
  kept.assign(name);
  return kept;
}

// Setting an existing name with another kind retypes the property in place, so its index stays but
// getters of the old kind return their fallback. The reference holds only until another property
// is added, since that may move the vector.
Material::Property& Material::Slot(std::string_view name, Kind kind) {
  ++version_;
  const int i = IndexOf(name);
  if (i >= 0) {
    Property& p = properties_[static_cast<size_t>(i)];
    p.kind = kind;
    return p;
  }
  ++layout_;
  // Key and property are added together, so that index i means the same property in both vectors.
  keys_.push_back(KeyOf(name));
  properties_.push_back({NewName(name), kind, glm::vec4(0.0f), nullptr});
  return properties_.back();
}

void Material::SetColor(std::string_view name, const glm::vec4& color) { Slot(name, Kind::Color).value = color; }

glm::vec4 Material::GetColor(std::string_view name, const glm::vec4& fallback) const {
  const Property* p = Find(name, Kind::Color);
  return p ? p->value : fallback;
}

void Material::SetFloat(std::string_view name, float value) { Slot(name, Kind::Float).value.x = value; }

int Material::FloatIndex(std::string_view name) {
  return static_cast<int>(&Slot(name, Kind::Float) - properties_.data());
}

void Material::SetFloatAt(int index, float value) {
  ++version_;
  properties_[static_cast<size_t>(index)].value.x = value;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const Property* p = Find(name, Kind::Float);
  return p ? p->value.x : fallback;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  Slot(name, Kind::Texture).texture = std::move(texture);
}

const Texture* Material::GetTexture(std::string_view name) const {
  const Property* p = Find(name, Kind::Texture);
  return p ? p->texture.get() : nullptr;
}

std::shared_ptr<const Texture> Material::GetTextureRef(std::string_view name) const {
  const Property* p = Find(name, Kind::Texture);
  return p ? p->texture : nullptr;
}

// True for any kind, even for a texture property whose texture is null.
bool Material::HasProperty(std::string_view name) const {
  return IndexOf(name) >= 0;
}

void Material::EnableKeyword(std::string_view keyword) {
  // Inserting at the lower bound keeps the list sorted and free of duplicates, which the binary
  // searches rely on. Enabling a keyword twice leaves the version alone.
  auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  if (it != keywords_.end() && *it == keyword) return;
  keywords_.insert(it, std::string(keyword));
  ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  if (it == keywords_.end() || *it != keyword) return;
  keywords_.erase(it);
  ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

// Overwrites the queue and depth writes, so custom values for those must be set after the blend
// mode.
void Material::SetBlend(BlendMode mode) {
  blend_ = mode;
  queue_ = mode == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue;
  depthWrite_ = mode == BlendMode::Opaque;
  ++version_;
}

void Material::SetRenderQueue(int queue) {
  queue_ = queue;
  ++version_;
}

void Material::SetDepthWrite(bool on) {
  depthWrite_ = on;
  ++version_;
}

void Material::SetDoubleSided(bool on) {
  doubleSided_ = on;
  ++version_;
}

void Material::SetInstancing(bool on) {
  instancing_ = on;
  ++version_;
}

ShaderProgram* Material::Program(bool instanced) const {
  if (!shader_) return nullptr;
  const uint32_t generation = GraphicsDevice::CurrentGeneration();
  // A new generation means another GL context, whose programs are different; a new version may
  // mean another shader or other keywords. Either one clears both variants.
  if (cache_.generation != generation || cache_.version != version_) cache_ = ProgramCache{generation, version_};
  const int i = instanced ? 1 : 0;
  // The flag is separate from the pointer so that a null result is remembered too, and a failed
  // variant is not requested again until the cache is cleared.
  if (!cache_.resolved[i]) {
    cache_.programs[i] = shader_->Variant(keywords_, instanced);
    cache_.resolved[i] = true;
  }
  return cache_.programs[i];
}

void Material::Apply(const ShaderProgram& program) const {
  int unit = 0;
  for (const auto& p : properties_) {
    const int location = program.Location(p.name);
    // Properties the variant does not use are skipped before they take a texture unit, so units
    // stay consecutive from 0.
    if (location < 0) continue;
    switch (p.kind) {
      case Kind::Color: glUniform4fv(location, 1, &p.value.x); break;
      case Kind::Float: glUniform1f(location, p.value.x); break;
      case Kind::Texture:
        (p.texture ? *p.texture : Texture::White()).Bind(unit);
        glUniform1i(location, unit++);
        break;
    }
  }
}

}  // namespace engine
