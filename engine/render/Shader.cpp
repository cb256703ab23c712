/*
 * Loads GLSL files and builds a program for each combination of keywords and instancing that is
 * asked for. The constructor reads the declared keywords from the source; Variant() looks up the
 * combination in a cache and, on a miss or after a device change, assembles both stage texts with
 * StageSource() and compiles them. The cache is mutable, so a const shared shader can still fill
 * it while drawing.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr const char* kFrameBlock = R"(layout(std140) uniform Frame {
  mat4 u_viewProjection;
  vec4 u_cameraPosition;
  vec4 u_cameraRight;
  vec4 u_cameraUp;
  vec4 u_lightDirection;
  vec4 u_lightColor;
  vec4 u_ambientSky;
  vec4 u_ambientGround;
  vec4 u_fogColor;
  vec4 u_fogParams;
  vec4 u_time;
};
)";

std::vector<std::string> ParseDeclaredKeywords(const std::string& source) {
  std::vector<std::string> out;
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string hash, pragma, word;
    if (!(words >> hash >> pragma) || hash != "#pragma" || pragma != "keywords") continue;
    while (words >> word) out.push_back(word);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Keyword order is part of the key: A, B and B, A would be two variants, hence the sorted list
// Variant() expects. CHECKER with instancing gives "INSTANCED CHECKER".
std::string VariantKey(const std::vector<std::string>& keywords, bool instanced) {
  std::string key = instanced ? "INSTANCED" : "";
  for (const auto& k : keywords) key += " " + k;
  return key;
}

std::shared_ptr<const Shader> LoadShader(const std::string& path, const std::filesystem::path& file,
                                         std::vector<ContentError>& errors) {
  auto text = Resources::ReadFile(file);
  if (!text) {
    errors.push_back({path, "", "cannot read file"});
    return nullptr;
  }
  return std::make_shared<const Shader>(path, std::move(*text));
}

// The comma expression runs the registration during static initialisation and gives the constant
// its value.
const bool kRegistered [[maybe_unused]] = (Resources::RegisterLoader<Shader>({".glsl"}, LoadShader), true);

}  // namespace

Shader::Shader(std::string path, std::string source)
    : path_(std::move(path)), source_(std::move(source)), declared_(ParseDeclaredKeywords(source_)) {}

bool Shader::Declares(std::string_view keyword) const {
  return std::binary_search(declared_.begin(), declared_.end(), keyword);
}

std::string Shader::StageSource(bool vertexStage, const std::vector<std::string>& keywords, bool instanced,
                                bool gles) const {
  // GLSL requires the version line ahead of everything but comments and white space, so the
  // defines and the frame block follow it.
  std::string text = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  text += vertexStage ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
  if (instanced) text += "#define INSTANCED 1\n";
  for (const auto& k : keywords) text += "#define " + k + " 1\n";
  text += kFrameBlock;
  // Restarts the line count, so that compiler messages give line numbers of the shader file rather
  // than of the assembled text.
  text += "#line 1\n";
  text += source_;
  return text;
}

ShaderProgram* Shader::Variant(const std::vector<std::string>& keywords, bool instanced) const {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (!device) return nullptr;
  Compiled& c = variants_[VariantKey(keywords, instanced)];
  if (c.generation == GraphicsDevice::CurrentGeneration()) return c.program.get();
  // Recorded before the build, so a variant that fails is not compiled and logged again on every
  // draw; later calls return the stored null until the generation changes.
  c.generation = GraphicsDevice::CurrentGeneration();
  std::string log;
  c.program = ShaderProgram::Build(StageSource(true, keywords, instanced, device->IsGles()),
                                   StageSource(false, keywords, instanced, device->IsGles()), log);
  if (!c.program) Log::Error("shader " + path_ + " [" + VariantKey(keywords, instanced) + "] does not build: " + log);
  return c.program.get();
}

}  // namespace engine
