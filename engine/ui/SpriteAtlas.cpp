/*
 * Turns an atlas index into a SpriteAtlas whose sprites carry their size, texture coordinates and
 * border. LoadAtlas, registered as the loader for .json resources, reads the file and hands its
 * text to Parse, which fetches the page texture and then passes the entries to ReadSprite one by
 * one. Failures are appended to the caller's error list: a problem with the file, the JSON, its
 * outline or the image yields null, while a faulty sprite costs only itself.
 */
#include "engine/ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine::ui {

namespace {

// Keeps the index's folder with its slash and drops the image's extension, since resources are
// asked for without one: "UI/Atlas" with "Atlas.png" gives "UI/Atlas". An index path without a
// slash gives just the image name.
std::string ImagePath(const std::string& indexPath, const std::string& image) {
  const size_t slash = indexPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : indexPath.substr(0, slash + 1);
  const size_t dot = image.rfind('.');
  return folder + (dot == std::string::npos ? image : image.substr(0, dot));
}

// The contains test must come first: operator[] on a const json object may not be used with a
// missing key.
bool IsNumber(const nlohmann::json& j, const char* key) { return j.contains(key) && j[key].is_number(); }

// On false, `out` may already be partly filled, so the caller must drop it.
bool ReadSprite(const nlohmann::json& j, glm::vec2 page, Sprite& out) {
  if (!j.is_object() || !IsNumber(j, "x") || !IsNumber(j, "y") || !IsNumber(j, "w") || !IsNumber(j, "h")) return false;
  const float x = j["x"].get<float>(), y = j["y"].get<float>(), w = j["w"].get<float>(), h = j["h"].get<float>();
  // Keeps texture coordinates within 0..1. A page with a zero side fails here too, before the
  // divisions below.
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > page.x || y + h > page.y) return false;
  out.size = {w, h};
  // The index counts rows from the top; textures from the bottom.
  out.uvMin = glm::vec2(x, page.y - y - h) / page;
  // On a 100 x 200 page, x 10, y 20, w 30, h 40 gives uvMin (0.1, 0.7) and uvMax (0.4, 0.9).
  out.uvMax = glm::vec2(x + w, page.y - y) / page;
  if (const auto b = j.find("border"); b != j.end()) {
    if (!b->is_array() || b->size() != 4) return false;
    for (const auto& side : *b)
      if (!side.is_number()) return false;
    const float left = (*b)[0].get<float>(), top = (*b)[1].get<float>();
    const float right = (*b)[2].get<float>(), bottom = (*b)[3].get<float>();
    if (left < 0 || top < 0 || right < 0 || bottom < 0 || left + right > w || top + bottom > h) return false;
    // Stored as left, bottom, right, top, so top and bottom swap places against the index.
    out.border = {left, bottom, right, top};
  }
  return true;
}

std::shared_ptr<const SpriteAtlas> LoadAtlas(const std::string& path, const std::filesystem::path& file,
                                             std::vector<ContentError>& errors) {
  const auto text = Resources::ReadFile(file);
  if (!text) {
    errors.push_back({path, "", "cannot read file"});
    return nullptr;
  }
  return SpriteAtlas::Parse(path, *text, errors);
}

// The comma expression gives the constant a value, so the registration runs as part of its
// initialisation.
const bool kRegistered [[maybe_unused]] = (Resources::RegisterLoader<SpriteAtlas>({".json"}, LoadAtlas), true);

}  // namespace

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Parse(const std::string& path, const std::string& text,
                                                      std::vector<ContentError>& errors) {
  std::string error;
  const auto parsed = ParseJson(text, error);
  if (!parsed) {
    errors.push_back({path, "", "bad JSON: " + error});
    return nullptr;
  }
  const nlohmann::json& j = *parsed;
  if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_object() || !j.contains("image") ||
      !j["image"].is_string()) {
    errors.push_back({path, "", "not a sprite atlas index (needs \"image\" and \"sprites\")"});
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  // Fetched before any sprite is read, because the rectangles are checked against and divided by
  // the page's size.
  atlas->texture_ = Resources::Get<Texture>(ImagePath(path, j["image"].get<std::string>()));
  if (!atlas->texture_) {
    errors.push_back({path, "/image", "the atlas image is missing"});
    return nullptr;
  }
  const glm::vec2 page(atlas->texture_->Width(), atlas->texture_->Height());
  for (const auto& [name, entry] : j["sprites"].items()) {
    Sprite sprite;
    if (ReadSprite(entry, page, sprite)) atlas->sprites_[name] = sprite;
    else errors.push_back({path, "/sprites/" + name, "bad sprite rectangle or border"});
  }
  return atlas;
}

// The pointer leads into the atlas's own map, so it must not outlive the atlas.
const Sprite* SpriteAtlas::Find(const std::string& name) const {
  const auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
