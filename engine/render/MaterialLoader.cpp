/*
 * Turns the JSON text of a material file into a Material and gathers problems in an error list
 * instead of throwing. LoadMaterial, registered for .json files, reads the text and passes it to
 * MaterialLoader::Parse, which checks that it is an object and runs a Parser over it. Unreadable
 * text or a missing shader ends the load with null. Later problems are recorded and the material
 * is still returned, so callers must look at the errors as well as the result.
 */
#include "engine/render/MaterialLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Walks one document and writes its settings into a new material. It keeps references to the path
// and the error list, so it must not outlive them. Each error carries the place in the document as
// a slash-separated path, such as "/keywords/1" for the second keyword.
class Parser {
 public:
  Parser(const std::string& path, std::vector<ContentError>& errors) : path_(path), errors_(errors) {}

  std::shared_ptr<const Material> Run(const json& doc) {
    if (!doc.contains("shader") || !doc["shader"].is_string()) {
      Error("/shader", "a material needs a \"shader\" path");
      return nullptr;
    }
    // The shader has to be found before the rest, since keywords are checked against what it
    // declares.
    auto shader = Resources::Get<Shader>(doc["shader"].get<std::string>());
    if (!shader) {
      Error("/shader", "missing shader \"" + doc["shader"].get<std::string>() + "\"");
      return nullptr;
    }
    auto m = std::make_shared<Material>(shader);
    // The blend mode first: it sets the defaults that "queue" and "depthWrite" may change.
    if (doc.contains("blend")) Blend(*m, doc["blend"], "/blend");
    for (auto it = doc.begin(); it != doc.end(); ++it) Field(*m, it.key(), it.value());
    return m;
  }

 private:
  void Field(Material& m, const std::string& key, const json& v) {
    const std::string at = "/" + key;
    // The first two were handled in Run. A key that starts with two slashes is skipped, which lets
    // a file carry notes.
    if (key == "shader" || key == "blend" || key.rfind("//", 0) == 0) return;
    // Each branch needs both the name and the right type. A known name with a wrong value, such as
    // "queue": "high", falls through to the list of names below and is reported as a wrong type,
    // while an unlisted name is reported as unknown.
    if (key == "queue" && v.is_number_integer()) m.SetRenderQueue(v.get<int>());
    else if (key == "depthWrite" && v.is_boolean()) m.SetDepthWrite(v.get<bool>());
    else if (key == "doubleSided" && v.is_boolean()) m.SetDoubleSided(v.get<bool>());
    else if (key == "instancing" && v.is_boolean()) m.SetInstancing(v.get<bool>());
    else if (key == "keywords" && v.is_array()) Keywords(m, v, at);
    else if (key == "properties" && v.is_object()) Properties(m, v, at);
    else if (key == "queue" || key == "depthWrite" || key == "doubleSided" || key == "instancing" ||
             key == "keywords" || key == "properties")
      Error(at, "wrong type for \"" + key + "\"");
    else Error(at, "unknown material setting \"" + key + "\"");
  }

  void Blend(Material& m, const json& v, const std::string& at) {
    BlendMode mode;
    if (v.is_string() && NamedEnum<BlendMode>::Find(v.get<std::string>(), mode)) m.SetBlend(mode);
    else Error(at, "\"blend\" must be " + NamedEnum<BlendMode>::Choices());
  }

  void Keywords(Material& m, const json& list, const std::string& at) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = at + "/" + std::to_string(i);
      // A bad entry is reported and left out, and the remaining keywords are still enabled.
      if (!list[i].is_string()) Error(where, "a keyword must be a string");
      else if (!m.GetShader()->Declares(list[i].get<std::string>()))
        Error(where, "shader " + m.GetShader()->Path() + " has no keyword \"" + list[i].get<std::string>() + "\"");
      else m.EnableKeyword(list[i].get<std::string>());
    }
  }

  void Properties(Material& m, const json& props, const std::string& at) {
    for (auto it = props.begin(); it != props.end(); ++it) {
      const std::string where = at + "/" + it.key();
      const json& v = it.value();
      // The JSON type alone decides the kind of property; whether the shader has a uniform of that
      // name and type is not checked here.
      if (v.is_number()) {
        m.SetFloat(it.key(), v.get<float>());
      } else if (v.is_string()) {
        auto texture = Resources::Get<Texture>(v.get<std::string>());
        if (!texture) Error(where, "missing texture \"" + v.get<std::string>() + "\"");
        // Set even when the texture is missing: the property then exists with a null texture, and
        // Material::Apply binds white for it.
        m.SetTexture(it.key(), texture);
      } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
                 std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
        // Three numbers make an opaque colour: [1, 0.8, 0.5] becomes (1, 0.8, 0.5, 1).
        m.SetColor(it.key(), glm::vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                       v.size() == 4 ? v[3].get<float>() : 1.0f));
      } else {
        Error(where, "a property is a number, a colour [r, g, b(, a)] or a texture path");
      }
    }
  }

  void Error(const std::string& pointer, const std::string& message) { errors_.push_back({path_, pointer, message}); }

  const std::string& path_;
  std::vector<ContentError>& errors_;
};

std::shared_ptr<const Material> LoadMaterial(const std::string& path, const std::filesystem::path& file,
                                             std::vector<ContentError>& errors) {
  auto text = Resources::ReadFile(file);
  if (!text) {
    errors.push_back({path, "", "cannot read file"});
    return nullptr;
  }
  return MaterialLoader::Parse(path, *text, errors);
}

// Registration happens while this constant is initialized at program start; the comma expression
// discards the call's result and yields true.
const bool kRegistered [[maybe_unused]] = (Resources::RegisterLoader<Material>({".json"}, LoadMaterial), true);

}  // namespace

std::shared_ptr<const Material> MaterialLoader::Parse(const std::string& path, const std::string& text,
                                                      std::vector<ContentError>& errors) {
  // With exceptions turned off, a syntax error gives a discarded value, which the next check turns
  // into an error entry.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    errors.push_back({path, "", "not a JSON object"});
    return nullptr;
  }
  return Parser(path, errors).Run(doc);
}

}  // namespace engine
