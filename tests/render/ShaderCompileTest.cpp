// Every shader of the game builds, in every variant, both as desktop GLSL 3.30 and as the
// GLSL ES 3.00 that phones and browsers compile.
#include <gtest/gtest.h>

#include "engine/platform/SdlBackend.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// Each declared keyword alone and all of them together, each plain and instanced.
std::vector<std::vector<std::string>> KeywordSets(const Shader& s) {
  std::vector<std::vector<std::string>> sets = {{}, s.DeclaredKeywords()};
  for (const auto& k : s.DeclaredKeywords()) sets.push_back({k});
  return sets;
}

TEST(Shaders, EveryVariantBuildsForDesktopAndForGlEs) {
  Resources::SetRoots({DD_CONTENT_DIR});
  const std::vector<std::string> paths = Resources::List("Shaders", ".glsl");
  ASSERT_GE(paths.size(), 4u);
  for (bool gles : {false, true}) {
    SdlBackendOptions options;
    options.offscreen = true;
    options.gles = gles;
    options.size = {16, 16};
    std::string error;
    auto backend = SdlBackend::Create(options, error);
    ASSERT_TRUE(backend) << error;
    ASSERT_EQ(GraphicsDevice::Current()->IsGles(), gles) << GraphicsDevice::Current()->Description();
    testing::internal::CaptureStderr();
    for (const auto& path : paths) {
      auto shader = Resources::Get<Shader>(path);
      ASSERT_TRUE(shader) << path;
      for (const auto& keywords : KeywordSets(*shader))
        for (bool instanced : {false, true}) {
          // Particles and blob shadows are only ever drawn instanced.
          if (!instanced && (path == "Shaders/Particle" || path == "Shaders/BlobShadow")) continue;
          EXPECT_TRUE(shader->Variant(keywords, instanced))
              << path << (gles ? " (GLSL ES)" : " (GLSL)") << (instanced ? " instanced" : "") << " with "
              << keywords.size() << " keywords";
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("does not build"), std::string::npos) << log;
  }
  Resources::ClearCache();
}

}  // namespace
