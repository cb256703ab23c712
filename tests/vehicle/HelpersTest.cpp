// The small scene helpers: way paths from markers, the sweeping highlight, particles pulled to a
// target and the spinner.
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/vehicle/DrawLine.h"
#include "game/vehicle/MoveLight.h"
#include "game/vehicle/ParticlesMove.h"
#include "game/vehicle/Rotate.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;

class Helpers : public DriveTest {
 protected:
  // A DrawLine with a "WayPoints" child holding one marker per position.
  DrawLine* Path(const std::vector<glm::vec3>& markers, bool withWayPoints = true) {
    engine::GameObject* group = scene().CreateObject("Group");
    // The group stands away from the origin while the markers get world positions, so a path that
    // mixed up local and world space would be off by 100.
    group->transform().SetPosition({100, 0, 0});
    if (withWayPoints) {
      engine::GameObject* points = scene().CreateObject("WayPoints", &group->transform());
      // Markers are created in list order, and the path is expected to follow that order.
      for (const glm::vec3& p : markers) scene().CreateObject("Marker", &points->transform())->transform().SetPosition(p);
    }
    return group->AddComponent<DrawLine>();
  }
};

TEST_F(Helpers, ABezierPathOfTwoMarkersIsTheLineSampledAHundredTimesUpToNinetyNinePercent) {
  const glm::vec3 a(1, 0, 2), b(11, 0, -8);
  DrawLine* line = Path({a, b});
  EXPECT_EQ(line->GetWayPaths(), nullptr) << "nothing before Init";
  line->Init();
  const auto* path = line->GetWayPaths();
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->size(), 100u);
  // Sample i lies at t = i / 100, so the last one is at 0.99, here (10.9, 0, -7.9), and the end
  // marker itself is not part of the path.
  for (size_t i = 0; i < path->size(); ++i)
    EXPECT_NEAR(glm::distance((*path)[i], a + (b - a) * (static_cast<float>(i) / 100)), 0, 1e-4f) << i;
  EXPECT_EQ(path->front(), a);
}

TEST_F(Helpers, WayPathsFollowDeCasteljauOrTheMarkersAndNeedMarkers) {
  const glm::vec3 p0(0, 0, 0), p1(4, 0, 8), p2(8, 0, 0);
  DrawLine* curve = Path({p0, p1, p2});
  curve->Init();
  ASSERT_NE(curve->GetWayPaths(), nullptr);
  // Index 50 is t = 0.5: half of P1 (4, 0, 8) plus a quarter of P2 (8, 0, 0) gives (4, 0, 4).
  EXPECT_NEAR(glm::distance((*curve->GetWayPaths())[50], 0.25f * p0 + 0.5f * p1 + 0.25f * p2), 0, 1e-4f);
  // In numbers, 0.375 x (4, 0, 8) + 0.0625 x (8, 0, 0) = (2, 0, 3).
  EXPECT_NEAR(glm::distance((*curve->GetWayPaths())[25], glm::vec3(2, 0, 3)), 0, 1e-4f)
      << "(1-t)^2 P0 + 2t(1-t) P1 + t^2 P2 at t = 0.25";

  DrawLine* straight = Path({p0, p1, p2});
  straight->isBezier = false;
  straight->Init();
  ASSERT_NE(straight->GetWayPaths(), nullptr);
  // With isBezier off the result is the markers themselves, with no samples in between.
  EXPECT_EQ(*straight->GetWayPaths(), (std::vector<glm::vec3>{p0, p1, p2}));

  DrawLine* single = Path({p1});
  single->Init();
  ASSERT_NE(single->GetWayPaths(), nullptr);
  for (const glm::vec3& p : *single->GetWayPaths()) EXPECT_EQ(p, p1);

  DrawLine* empty = Path({});
  empty->Init();
  // Having no markers gives a null path and not an empty list, so callers have to test the
  // pointer.
  EXPECT_EQ(empty->GetWayPaths(), nullptr) << "\"WayPoints\" without children";
  DrawLine* none = Path({}, false);
  none->Init();
  EXPECT_EQ(none->GetWayPaths(), nullptr) << "no \"WayPoints\"";
}

TEST_F(Helpers, TheHighlightSweepsFromMinusToPlusDeltaXThenHidesAndADeltaXOfZeroNeverShowsIt) {
  struct Case {
    float deltaX;
    int visibleFrames;  // of the first 100 frames (2 s: one sweep)
  };
  // Speed 5 from -1 to +1: 0.4 s of sliding is 20 frames, plus the frame it hides in is not.
  for (const Case& c : {Case{0, 0}, Case{1, 20}}) {
    SCOPED_TRACE(c.deltaX);
    engine::GameObject* panel = scene().CreateObject("Panel");
    engine::GameObject* light = scene().CreateObject("Light", &panel->transform());
    // The x of 3 lies outside the sweep and must be replaced by the sweep's own position, while y
    // has to survive; the checks below cover both.
    light->transform().SetLocalPosition({3, 2, 1});
    auto* sweep = panel->AddComponent<MoveLight>();
    sweep->Ligth = light;
    sweep->speed = 5;
    sweep->deltaX = c.deltaX;
    int visible = 0;
    for (int i = 0; i < 100; ++i) {
      h.RunFrames(1);
      if (light->ActiveSelf()) ++visible;
      // The light may pass the end by at most one frame of travel, 5 x 0.02 = 0.1, before it is
      // hidden.
      EXPECT_LE(light->transform().LocalPosition().x, c.deltaX + 5 * 0.02f + 1e-4f);
    }
    EXPECT_EQ(visible, c.visibleFrames);
    EXPECT_EQ(light->transform().LocalPosition().y, 2);
    // Two frames, not one, because summed frame times may fall just short of 2 s. With a deltaX of
    // zero the light must stay hidden here too.
    h.RunFrames(2);  // 2 s after the first sweep began (give or take the clock's rounding)
    EXPECT_EQ(light->ActiveSelf(), c.deltaX > 0) << "the next sweep starts after loopTime";
  }
}

TEST_F(Helpers, ParticlesArePulledToTheTargetAndTheEffectHidesWhenAllHaveArrived) {
  engine::GameObject* target = scene().CreateObject("Target");
  target->transform().SetPosition({0, 5, 0});
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    engine::GameObject* fx = scene().CreateObject("Coins");
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    // No looping, no emission over time and no start speed: the five emitted particles are the
    // only ones, and only the pull moves them. The fixed lifetime of 1.5 s makes their end
    // predictable.
    particles->looping = false;
    particles->rateOverTime = 0;
    particles->startLifetime = {1.5f, 1.5f};
    particles->startSpeed = {0, 0};
    particles->Emit(5);
    auto* pull = fx->AddComponent<ParticlesMove>();
    pull->targetPos = &target->transform();
    pull->_speed = 5;
    pull->_dis = 0.5f;
    pull->isHide = hide;
    pull->_isPlay = true;
    h.RunFrames(1);
    ASSERT_EQ(particles->ParticleCount(), 5);
    // Measured after the first frame, so that the next check covers exactly one pull step: 5 x
    // 0.02 = 0.1 of the distance, leaving 0.9 of it.
    const float before = glm::distance(particles->Particles()[0].position, glm::vec3(0, 5, 0));
    h.RunFrames(1);
    EXPECT_NEAR(glm::distance(particles->Particles()[0].position, glm::vec3(0, 5, 0)), before * 0.9f, 0.05f)
        << "a tenth of the way per 0.02 s frame";
    // A distance of 5 shrinks to 5 x 0.9^42, about 0.06, well inside the arrival distance of 0.5.
    h.RunFrames(40);  // 0.84 s: within half a unit of the target, before the particles die
    EXPECT_EQ(fx->ActiveSelf(), !hide) << "hidden once every particle arrived";
    // Arrived particles are shrunk to size zero; this is checked only for the effect that hides on
    // arrival.
    if (hide) {
      EXPECT_EQ(particles->Particles()[0].startSize, 0);
    }
    // That makes 102 frames or 2.04 s, past the 1.5 s lifetime, so the effect that did not hide on
    // arrival must be inactive by now as well.
    h.RunFrames(60);  // the particles die out
    EXPECT_FALSE(fx->ActiveSelf()) << "with no live particle left the pull ends";
    EXPECT_TRUE(pull->_isPlay) << "hiding arms the pull for the next time it is shown";
  }
}

TEST_F(Helpers, TheSpinnerTurnsAboutItsOwnUpAxis) {
  engine::GameObject* sign = scene().CreateObject("Sign");
  // The sign's own up axis now points along world -x, so a spin about the world's up axis would
  // swing it and fail the first check.
  sign->transform().SetRotation(engine::math::Euler(0, 0, 90));  // lying on its side
  sign->AddComponent<Rotate>()->rotateSpeed = 50;
  const glm::vec3 up = sign->transform().Up();
  h.RunFrames(50);
  EXPECT_NEAR(glm::distance(sign->transform().Up(), up), 0, 1e-4f);
  // The roll about z leaves the forward axis at +z, so the angle to it is the whole turn: 50
  // degrees per second for 50 x 0.02 = 1 s.
  EXPECT_NEAR(engine::math::Angle(sign->transform().Forward(), engine::math::kForward), 50, 0.01f);
}

}  // namespace
