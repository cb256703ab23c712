// Offscreen frames checked by their pixels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/resources/Resources.h"
#include "tests/support/OffscreenApp.h"
#include "tests/render/TestStage.h"

using namespace engine;
using testing_support::DominantChannel;
using testing_support::Near;
using testing_support::OffscreenApp;
using render_test::TestStage;

namespace {
// Each case builds a small scene in a callback and starts an offscreen app with it; all but the
// last then render frames and judge them by single pixels. TestStage supplies the camera, the
// shapes and the pixel that a world point falls on, which is asked for only once the app has
// started. A pixel near the clear colour means nothing was drawn there. Several cases change the
// scene and render again, so the evidence is the difference between frames. The two numbers here
// are channel positions to compare with DominantChannel.
constexpr int kRed = 0, kGreen = 1;
}

TEST(Render, AMaterialChangeOnOneRendererLeavesItsNeighbourAlone) {
  OffscreenApp app("", {180, 320}, [](Scene& s) {
    TestStage::AddCamera(s);
    TestStage::AddShape(s, "Left", {-2, 0, 0});
    TestStage::AddShape(s, "Right", {2, 0, 0});
  });
  ASSERT_TRUE(app.Started());
  auto* left = app.Scene().Find("Left")->GetComponent<MeshRenderer>();
  auto* right = app.Scene().Find("Right")->GetComponent<MeshRenderer>();
  const glm::ivec2 lp = TestStage::ScreenPixel({-2, 0, 0}), rp = TestStage::ScreenPixel({2, 0, 0});
  const Image before = app.RenderFrame();
  ASSERT_EQ(left->material.Get(), right->material.Get()) << "both start on the shared default material";
  ASSERT_FALSE(Near(before.Pixel(rp.x, rp.y), TestStage::ClearPixel())) << "the boxes are drawn";

  // Edit gives the left renderer its own copy before the colour is set. A write that reached the
  // shared material would turn both boxes green.
  left->material.Edit().SetColor("_Color", {0.1f, 0.9f, 0.1f, 1});
  const Image after = app.RenderFrame();
  EXPECT_EQ(DominantChannel(after.Pixel(lp.x, lp.y)), kGreen);
  EXPECT_TRUE(Near(after.Pixel(rp.x, rp.y), before.Pixel(rp.x, rp.y)));
  EXPECT_FALSE(right->material.HasOwnCopy());
  EXPECT_EQ(Resources::Get<Material>("Materials/Default")->GetColor("_Color"), glm::vec4(1))
      << "the shared material keeps its colour";

  left->material.SetShared(Resources::Get<Material>("Materials/Default"));
  const Image reset = app.RenderFrame();
  EXPECT_TRUE(Near(reset.Pixel(lp.x, lp.y), before.Pixel(lp.x, lp.y))) << "naming the shared material again drops the copy";
}

TEST(Render, HiddenObjectsAreNotDrawn) {
  struct Case {
    const char* how;
    // Called with true to hide the box and with false to undo it, so one scene serves every case.
    std::function<void(GameObject& box, bool hidden)> apply;
  };
  const Case cases[] = {
      {"object inactive", [](GameObject& box, bool hidden) { box.SetActive(!hidden); }},
      {"parent inactive", [](GameObject& box, bool hidden) { box.ParentObject()->SetActive(!hidden); }},
      {"renderer disabled", [](GameObject& box, bool hidden) { box.GetComponent<MeshRenderer>()->SetEnabled(!hidden); }},
      {"layer outside the camera's mask", [](GameObject& box, bool hidden) { box.SetLayer(hidden ? 5 : 0); }},
  };
  OffscreenApp app("", {180, 320}, [](Scene& s) {
    // Clears bit 5 alone: the camera sees every layer but 5, the one the last case moves the box
    // to.
    TestStage::AddCamera(s)->GetComponent<Camera>()->cullingMask = ~(1 << 5);
    GameObject* holder = s.CreateObject("Holder");
    // The box hangs under a holder so that the parent case has something to switch off.
    TestStage::AddShape(s, "Box", {0, 0, 0}, PrimitiveShape::Sphere, 3, &holder->transform());
  });
  ASSERT_TRUE(app.Started());
  GameObject& box = *app.Scene().Find("Holder/Box");
  const glm::ivec2 p = TestStage::ScreenPixel({0, 0, 0});
  const glm::u8vec4 shown = app.RenderFrame().Pixel(p.x, p.y);
  ASSERT_FALSE(Near(shown, TestStage::ClearPixel()));
  for (const Case& c : cases) {
    c.apply(box, true);
    EXPECT_TRUE(Near(app.RenderFrame().Pixel(p.x, p.y), TestStage::ClearPixel(), 1)) << c.how;
    c.apply(box, false);
    // Showing the box again also guards the next case, which would pass for the wrong reason if
    // the box were still hidden by this one.
    EXPECT_TRUE(Near(app.RenderFrame().Pixel(p.x, p.y), shown)) << c.how << ", shown again";
  }
}

TEST(Render, ParticlesAppearAfterABurstAndAreGoneAfterTheirLifetime) {
  constexpr int kBurst = 40;
  constexpr float kLifetime = 0.5f;
  OffscreenApp app("", {180, 320}, [](Scene& s) {
    TestStage::AddCamera(s);
    GameObject* fx = s.CreateObject("Effect");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->looping = false;
    // Every source of chance or drift is shut off: one burst of 40 at time 0, no steady rate, no
    // speed, and equal lower and upper bounds for lifetime and size. All particles therefore sit
    // on the sampled point and end together.
    ps->duration = kLifetime / 2;
    ps->rateOverTime = 0;
    ps->bursts = {{0, kBurst}};
    ps->startSpeed = {0, 0};
    ps->startLifetime = {kLifetime, kLifetime};
    ps->startSize = {1.5f, 1.5f};
    ps->startColors = {{1, 0.1f, 0.1f, 1}};
    fx->SetActive(false);  // an effect plays when it is shown
  });
  ASSERT_TRUE(app.Started());
  GameObject& fx = *app.Scene().Find("Effect");
  auto* ps = fx.GetComponent<ParticleSystem>();
  const glm::ivec2 p = TestStage::ScreenPixel({0, 0, 0});
  EXPECT_TRUE(Near(app.RenderFrame().Pixel(p.x, p.y), TestStage::ClearPixel(), 1));

  for (int round = 0; round < 2; ++round) {  // the second round replays it by hiding and showing
    // Changes nothing in the first round, where the effect is already inactive. In the second it
    // makes the next line a real change from hidden to shown, which is what starts the burst
    // again.
    fx.SetActive(false);
    fx.SetActive(true);
    const Image burst = app.RenderFrame();
    EXPECT_EQ(ps->ParticleCount(), kBurst) << "round " << round;
    EXPECT_EQ(DominantChannel(burst.Pixel(p.x, p.y)), kRed) << "round " << round;
    // 0.5 seconds at 60 frames a second is 30 frames, enough to outlast every particle.
    app.RunFrames(static_cast<int>(kLifetime * 60));
    const Image later = app.RenderFrame();
    EXPECT_EQ(ps->ParticleCount(), 0) << "round " << round;
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(Near(later.Pixel(p.x, p.y), TestStage::ClearPixel(), 1)) << "round " << round;
  }
}

TEST(Render, BlendedObjectsDrawBackToFront) {
  OffscreenApp app("", {180, 320}, [](Scene& s) {
    TestStage::AddCamera(s, {0, 0, 0, 1});
    // The near one is added first, so only sorting puts the far one under it.
    auto* nearQuad = TestStage::AddShape(s, "Near", {0, 0, 0}, PrimitiveShape::Quad, 3);
    auto* farQuad = TestStage::AddShape(s, "Far", {0, 0, 3}, PrimitiveShape::Quad, 6);
    nearQuad->material.SetShared(Resources::Get<Material>("Materials/Line"));
    farQuad->material.SetShared(Resources::Get<Material>("Materials/Line"));
    // Edit must come after SetShared, which drops a renderer's own copy. Each quad needs a copy
    // here, as both start on the same line material and one colour would overwrite the other.
    nearQuad->material.Edit().SetColor("_Color", {0, 0, 1, 0.5f});
    farQuad->material.Edit().SetColor("_Color", {1, 0, 0, 0.5f});
  });
  ASSERT_TRUE(app.Started());
  const glm::ivec2 p = TestStage::ScreenPixel({0, 0, 0});
  const glm::u8vec4 c = app.RenderFrame().Pixel(p.x, p.y);
  // Far red at half, then near blue at half over it: blue 0.5, red 0.25.
  EXPECT_NEAR(c.z, 128, 8);
  // Drawn in the order they were added, the two values would trade places: red near 128 and blue
  // near 64. The tolerance of 8 is far smaller than that gap.
  EXPECT_NEAR(c.x, 64, 8);
}

TEST(Render, ABrokenShaderIsReportedOnceAndDrawsNothing) {
  OffscreenApp app("", {180, 320}, [](Scene& s) {
    TestStage::AddCamera(s);
    auto* box = TestStage::AddShape(s, "Box", {0, 0, 0});
    // The vertex stage is not valid GLSL, so the shader can be created as an object but cannot
    // compile.
    auto shader = std::make_shared<const Shader>("Shaders/Broken", "#ifdef VERTEX\nvoid main() { oops }\n#endif\n");
    auto material = std::make_shared<Material>(shader);
    box->material.SetShared(material);
  });
  ASSERT_TRUE(app.Started());
  // Capturing starts before the first frame and spans both, so a report repeated by the second
  // frame would be in the log too.
  testing::internal::CaptureStderr();
  const glm::ivec2 p = TestStage::ScreenPixel({0, 0, 0});
  const Image first = app.RenderFrame();
  // The picture is not used; this frame only gives the renderer a second chance to report.
  app.RenderFrame();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Near(first.Pixel(p.x, p.y), TestStage::ClearPixel(), 1));
  const auto at = log.find("Shaders/Broken");
  ASSERT_NE(at, std::string::npos) << log;
  // Searches on from just past the first hit, so the shader's name may occur only once in
  // everything logged.
  EXPECT_EQ(log.find("Shaders/Broken", at + 1), std::string::npos) << "reported once, not every frame";
}

TEST(Render, KeywordsPickAVariantAndGlobalFloatsReachTheShader) {
  // Red without the keyword, green with it; brightness from the global float.
  const char* source = R"(#pragma keywords GREEN
uniform float _Level;
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
void main() { gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0)); }
#endif
#ifdef FRAGMENT
layout(location = 0) out vec4 o_color;
void main() {
#ifdef GREEN
  o_color = vec4(0.0, _Level, 0.0, 1.0);
#else
  o_color = vec4(_Level, 0.0, 0.0, 1.0);
#endif
}
#endif
)";
  OffscreenApp app("", {180, 320}, [source](Scene& s) {
    TestStage::AddCamera(s);
    auto shader = std::make_shared<const Shader>("Shaders/Signal", source);
    TestStage::AddShape(s, "Box", {0, 0, 0})->material.SetShared(std::make_shared<Material>(shader));
  });
  ASSERT_TRUE(app.Started());
  auto* box = app.Scene().Find("Box")->GetComponent<MeshRenderer>();
  const glm::ivec2 p = TestStage::ScreenPixel({0, 0, 0});
  struct Case {
    bool green;
    float level;
    glm::u8vec4 expected;
  };
  // The order switches the keyword on and off again and changes the level under both settings. A
  // level of 0.5 gives 0.5 * 255 = 127.5, so about 128, which also shows that no brightness curve
  // is applied on the way to the pixel.
  for (const Case& c : {Case{false, 1, {255, 0, 0, 255}}, Case{true, 1, {0, 255, 0, 255}},
                        Case{true, 0.5f, {0, 128, 0, 255}}, Case{false, 0.5f, {128, 0, 0, 255}}}) {
    ShaderGlobals::SetFloat("_Level", c.level);
    // The first pass makes the box's own copy and later passes edit that same one. The keyword
    // stays on until disabled, so without the other branch the last case would still be green.
    if (c.green) box->material.Edit().EnableKeyword("GREEN");
    else box->material.Edit().DisableKeyword("GREEN");
    EXPECT_TRUE(Near(app.RenderFrame().Pixel(p.x, p.y), c.expected, 2)) << c.green << " " << c.level;
  }
  // The value is set globally and not on this app's scene, so it is put back to 0 for the tests
  // that follow.
  ShaderGlobals::SetFloat("_Level", 0);
}

TEST(Render, TexturesMapWithUvZeroAtTheBottomLeft) {
  OffscreenApp app("", {180, 320}, [](Scene& s) {
    TestStage::AddCamera(s);
    // Rows from the bottom: red, green / blue, white.
    auto texture = std::make_shared<const Texture>(
        2, 2, std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    auto material = std::make_shared<Material>(Resources::Get<Shader>("Shaders/Unlit"));
    material->EnableKeyword("TEXTURED");
    // White leaves the texture's colours as they are.
    material->SetColor("_Color", glm::vec4(1));
    material->SetTexture("_MainTex", texture);
    TestStage::AddShape(s, "Sign", {0, 0, 0}, PrimitiveShape::Quad, 4)->material.SetShared(material);
  });
  ASSERT_TRUE(app.Started());
  const Image image = app.RenderFrame();
  // The quad spans -2 to 2, so these points are the middles of its quarters, at uv 0.25 and 0.75.
  // In a texture 2 texels wide those are texel centres (0.25 * 2 = 0.5), where even smooth
  // filtering mixes in no neighbour.
  const std::pair<glm::vec3, glm::u8vec4> corners[] = {{{-1, -1, 0}, {255, 0, 0, 255}},
                                                       {{1, -1, 0}, {0, 255, 0, 255}},
                                                       {{-1, 1, 0}, {0, 0, 255, 255}},
                                                       {{1, 1, 0}, {255, 255, 255, 255}}};
  for (const auto& [world, colour] : corners) {
    const glm::ivec2 p = TestStage::ScreenPixel(world);
    EXPECT_TRUE(Near(image.Pixel(p.x, p.y), colour, 10)) << world.x << ", " << world.y;
  }
}

TEST(Render, ContentMaterialsAreReadiedWhileTheSceneLoads) {
  OffscreenApp app("", {180, 320}, [](Scene& s) { TestStage::AddCamera(s); });
  ASSERT_TRUE(app.Started());
  for (const char* path : {"Materials/Fx/ParticleCoin", "Materials/Fx/ParticleStar"}) {
    // The scene holds only a camera and this test renders no frame, so a texture uploaded on first
    // use would still be waiting here.
    const auto material = Resources::Get<Material>(path);
    ASSERT_TRUE(material && material->GetTexture("_MainTex")) << path;
    EXPECT_TRUE(material->GetTexture("_MainTex")->Uploaded()) << path << ": before the first frame";
  }
}
