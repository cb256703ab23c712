#pragma once
// The resource layer: every file the game reads comes through here, by resource path (a path
// below the content roots, '/'-separated, without extension: "Prefabs/Car/Car01").
//
// Loaded resources are cached by type and path. Templates (".json" object trees) and text
// (".json" or ".txt") are built in; other modules register loaders for their own types
// (meshes, clips, sounds, ...). Content errors are collected with file, JSON pointer and
// message, logged in development builds, and in strict mode (tests, the validator) they make
// the load fail; in play the broken piece is skipped.
//
// Loading is safe from a background thread (scene loads run on one where threads exist), so a
// loader must not touch the GL context or the audio device: it reads and decodes, and the
// renderer or mixer uploads on first use.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/ContentError.h"
#include "engine/resources/Template.h"

namespace engine {

class Resources {
 public:
  // Reads one file found for a resource path; adds any content errors to `errors`.
  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(const std::string& path, const std::filesystem::path& file,
                                                        std::vector<ContentError>& errors)>;
  // Turns a whole file's bytes into a resource, or returns null and says why in `error`.
  template <class T>
  using Decoder = std::function<std::shared_ptr<const T>(const std::string& bytes, std::string& error)>;

  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();
  static void SetStrict(bool strict);
  static bool Strict();

  static std::shared_ptr<const Template> Load(std::string_view path) { return Get<Template>(path); }
  // Every template directly in `folder`, in natural name order ("2" before "10").
  static std::vector<std::shared_ptr<const Template>> LoadAll(std::string_view folder);
  static std::shared_ptr<const std::string> LoadText(std::string_view path) { return Get<std::string>(path); }

  template <class T>
  static std::shared_ptr<const T> Get(std::string_view path);
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader);
  // A loader that reads the file and decodes it; an unreadable file or a failed decode is a
  // content error of the resource path.
  template <class T>
  static void RegisterDecoder(std::vector<std::string> extensions, Decoder<T> decode);

  // The file behind a resource path: the first root holding path + one of the extensions.
  // Paths that climb out of the roots ("..") or are absolute find nothing.
  static std::optional<std::filesystem::path> Locate(std::string_view path, const std::vector<std::string>& extensions);
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);
  // Resource paths of the files with `extension` directly in `folder`, in natural name order.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
  static bool Exists(std::string_view path, const std::vector<std::string>& extensions);

  static void ReportError(const ContentError& error);
  static const std::vector<ContentError>& Errors();
  static void ClearErrors();
  static void ClearCache();

  // A loader with its type erased, as the cache keeps them.
  struct AnyLoader {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<const void>(const std::string&, const std::filesystem::path&,
                                              std::vector<ContentError>&)>
        load;
  };

 private:
  static std::shared_ptr<const void> GetErased(std::type_index type, std::string_view path);
  static void RegisterErased(std::type_index type, AnyLoader loader);
};

template <class T>
std::shared_ptr<const T> Resources::Get(std::string_view path) {
  return std::static_pointer_cast<const T>(GetErased(std::type_index(typeid(T)), path));
}

template <class T>
void Resources::RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
  RegisterErased(std::type_index(typeid(T)),
                 AnyLoader{std::move(extensions),
                           [loader = std::move(loader)](const std::string& path, const std::filesystem::path& file,
                                                        std::vector<ContentError>& errors) {
                             return std::static_pointer_cast<const void>(loader(path, file, errors));
                           }});
}

template <class T>
void Resources::RegisterDecoder(std::vector<std::string> extensions, Decoder<T> decode) {
  RegisterLoader<T>(std::move(extensions),
                    [decode = std::move(decode)](const std::string& path, const std::filesystem::path& file,
                                                 std::vector<ContentError>& errors) -> std::shared_ptr<const T> {
                      auto bytes = ReadFile(file);
                      if (!bytes) {
                        errors.push_back({path, "", "cannot read file"});
                        return nullptr;
                      }
                      std::string error;
                      auto resource = decode(*bytes, error);
                      if (!resource) errors.push_back({path, "", error});
                      return resource;
                    });
}

}  // namespace engine
