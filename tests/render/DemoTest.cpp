// The demo scene renders its objects where the camera says they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "tests/support/OffscreenApp.h"

using namespace engine;
using testing_support::DominantChannel;
using testing_support::OffscreenApp;

namespace {

constexpr glm::ivec2 kSize{180, 320};

glm::vec3 Screen(const glm::vec3& world) { return Camera::Main()->WorldToScreenPoint(world); }

glm::u8vec4 PixelAt(const Image& image, const glm::vec3& world) {
  const glm::vec3 s = Screen(world);
  return image.Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

// A crowd box with a clear hue, nearest to the camera on the left beyond the title (so the car,
// the title, the line and the confetti are all in front of other parts of the picture), that
// no nearer box covers.
const InstanceData* PickCrowdBox(const InstancedMeshRenderer& crowd) {
  std::vector<const InstanceData*> candidates;
  for (const auto& i : crowd.Instances()) {
    const glm::vec3 s = Screen(glm::vec3(i.model[3]));
    if (i.model[3].x < 0 && i.model[3].z > 8 && s.z > 0 && s.x > 10 && s.x < kSize.x - 10 && s.y > 10 && s.y < kSize.y - 10 &&
        DominantChannel(glm::u8vec4(i.data * 255.0f)) >= 0)
      candidates.push_back(&i);
  }
  std::sort(candidates.begin(), candidates.end(),
            [](auto* a, auto* b) { return Screen(glm::vec3(a->model[3])).z < Screen(glm::vec3(b->model[3])).z; });
  for (const InstanceData* c : candidates) {
    const glm::vec3 s = Screen(glm::vec3(c->model[3]));
    const bool covered = std::any_of(crowd.Instances().begin(), crowd.Instances().end(), [&](const InstanceData& o) {
      const glm::vec3 so = Screen(glm::vec3(o.model[3]));
      return &o != c && so.z < s.z && glm::length(glm::vec2(so - s)) < 10;
    });
    if (!covered) return c;
  }
  return nullptr;
}

}  // namespace

TEST(DemoScene, ObjectsAppearWhereTheCameraProjectsThem) {
  OffscreenApp app("Demo", kSize);
  ASSERT_TRUE(app.Started());
  app.RunFrames(2);
  const Image image = app.RenderFrame();
  ASSERT_EQ(image.Width(), kSize.x);
  ASSERT_TRUE(Camera::Main());

  // The middle of the car's back, which faces the camera.
  const glm::vec3 back = app.Scene().Find("Car/Body")->transform().TransformPoint({0, 0, -0.5f});
  EXPECT_EQ(DominantChannel(PixelAt(image, back)), 0) << "the red car body";

  auto* title = app.Scene().Find("Title")->GetComponent<TextMesh>();
  const auto& letters = title->Letters().Data().positions;
  const glm::vec3 stroke = (letters[0] + letters[2]) * 0.5f;  // the front face of the first stroke
  const glm::u8vec4 yellow = PixelAt(image, title->transform().TransformPoint(stroke));
  EXPECT_TRUE(yellow.x > 150 && yellow.y > 110 && yellow.z < 100) << "the yellow title";

  auto* line = app.Scene().Find("DriftLine")->GetComponent<LineRenderer>();
  const glm::u8vec4 cyan = PixelAt(image, line->points[5]);
  EXPECT_TRUE(cyan.x < 140 && cyan.y > 150 && cyan.z > 150) << "the cyan line";

  auto* crowd = app.Scene().Find("Crowd")->GetComponent<InstancedMeshRenderer>();
  ASSERT_EQ(crowd->Instances().size(), 1000u);
  const InstanceData* box = PickCrowdBox(*crowd);
  ASSERT_TRUE(box);
  EXPECT_EQ(DominantChannel(PixelAt(image, glm::vec3(box->model[3]))), DominantChannel(glm::u8vec4(box->data * 255.0f)))
      << "a crowd box in its own colour";

  const RenderStats& stats = GraphicsDevice::Current()->GetRenderer().Stats();
  EXPECT_GE(stats.instances, 1000) << "the crowd is drawn instanced";
  EXPECT_LT(stats.drawCalls, 30);
}
