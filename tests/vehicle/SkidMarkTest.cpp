// A tyre's skid marks and smoke (the shipped trail template "Prefabs/Car/Parts/SkidTrail"),
// moved by hand frame by frame: which moves are slides, how the ribbon follows, breaks and
// outlives the trail, and how the smoke follows the slide's strength.
#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RibbonRenderer.h"
#include "game/vehicle/SkidMark.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;

constexpr float kSpeed = 8;  // units per second, about the cars' cruising speed

class SkidMarks : public DriveTest {
 protected:
  SkidMarks() {
    auto prototype = engine::Resources::Load("Prefabs/Car/Parts/SkidTrail");
    EXPECT_TRUE(prototype);
    if (!prototype) return;
    engine::GameObject* trail = prototype->Instantiate(scene());
    trail->SetActive(true);
    skid = trail->GetComponent<SkidMark>();
    h.RunFrames(1);
  }

  // Moves the trail (heading +z) for `frames` frames at kSpeed, `slip` degrees off its heading.
  void Drive(float slip, int frames, float speed = kSpeed) {
    const float step = speed * engine::Time::kFixedStep;
    const glm::vec3 way(std::sin(glm::radians(slip)), 0, std::cos(glm::radians(slip)));
    for (int i = 0; i < frames; ++i) {
      skid->transform().SetPosition(skid->transform().Position() + way * step);
      h.RunFrames(1);
    }
  }

  // The longest quad of the ribbon, along its way.
  float LongestQuad() const {
    float longest = 0;
    skid->marks->Strip()->Quads(engine::Time::Now(), [&](const engine::RibbonQuad& q) {
      longest = std::max(longest, glm::distance(q.olderLeft, q.newerLeft));
    });
    return longest;
  }

  int Quads() const {
    int n = 0;
    skid->marks->Strip()->Quads(engine::Time::Now(), [&](const engine::RibbonQuad&) { ++n; });
    return n;
  }

  SkidMark* skid = nullptr;
};

TEST_F(SkidMarks, OnlyAFastMoveWellOffTheHeadingIsASlide) {
  struct Case {
    const char* what;
    float slip, speed;
    bool slides;
  };
  for (const Case c : {Case{"rolling straight", 0, kSpeed, false}, Case{"a slight scrub", 6, kSpeed, false},
                       Case{"a drift", 40, kSpeed, true}, Case{"a drift at walking pace", 40, 1, false},
                       Case{"rolling backwards", 180, kSpeed, false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(skid);
    const int before = Quads();
    Drive(c.slip, 30, c.speed);
    EXPECT_EQ(skid->Sliding(), c.slides);
    EXPECT_EQ(Quads() > before, c.slides) << "marks only while sliding";
    Drive(0, 30);  // back to rolling before the next case
  }
}

TEST_F(SkidMarks, TheRibbonFollowsTheSlideAndBreaksWhereItEnds) {
  ASSERT_TRUE(skid);
  Drive(40, 40);
  Drive(0, 20);  // the slide dies down over a few frames
  const int firstRun = Quads();
  EXPECT_GT(firstRun, 20) << "40 frames of drift at 8 units a second";
  Drive(0, 20);
  EXPECT_EQ(Quads(), firstRun) << "rolling lays nothing";
  Drive(40, 40);
  const int both = Quads();
  EXPECT_GT(both, firstRun + 10);
  EXPECT_LT(LongestQuad(), 1.0f) << "no quad bridges the roll of several units between the runs";
}

TEST_F(SkidMarks, ACarPutElsewhereMidDriftLeavesNoStreakAcrossTheGround) {
  ASSERT_TRUE(skid);
  Drive(40, 30);
  skid->transform().SetPosition(skid->transform().Position() + glm::vec3(0.2f, 0, 1.2f));  // 60 units a second
  h.RunFrames(1);
  EXPECT_FALSE(skid->Sliding());
  Drive(40, 30);
  EXPECT_TRUE(skid->Sliding());
  EXPECT_LT(LongestQuad(), 0.5f);
}

TEST_F(SkidMarks, TheSmokeGrowsWithTheSlide) {
  ASSERT_TRUE(skid);
  ASSERT_TRUE(skid->smoke);
  Drive(0, 20);
  EXPECT_EQ(skid->smoke->rateOverTime, 0) << "no smoke while rolling";
  Drive(20, 30);
  const float light = skid->smoke->rateOverTime;
  const float lightSize = skid->smoke->startSize.y;
  Drive(60, 30);
  EXPECT_GT(light, 0);
  EXPECT_GT(skid->smoke->rateOverTime, light);
  EXPECT_GT(skid->smoke->startSize.y, lightSize) << "bigger puffs from a harder slide";
  EXPECT_FLOAT_EQ(skid->Strength(), 1) << "60 degrees is past a full slide";
  EXPECT_GT(skid->smoke->ParticleCount(), 5);
}

TEST_F(SkidMarks, TheMarksStayOnTheGroundAfterTheTrailIsHiddenAndGoOnceFadedAfterItIsDestroyed) {
  ASSERT_TRUE(skid);
  Drive(40, 30);
  const int laid = Quads();
  ASSERT_GT(laid, 0);
  EXPECT_EQ(skid->marks->transform().Parent(), nullptr) << "the ribbon left the trail for the top of the scene";
  skid->gameObject().SetActive(false);
  h.RunFrames(5);
  EXPECT_EQ(Quads(), laid) << "hiding the trail leaves its marks";
  EXPECT_TRUE(skid->marks->gameObject().ActiveInHierarchy());

  engine::Handle<engine::RibbonRenderer> marks = skid->marks;
  scene().Destroy(&skid->gameObject());
  h.RunFrames(1);
  ASSERT_TRUE(marks) << "the marks outlive the trail";
  h.AdvanceGameTime(marks->lifetime + 0.1);
  EXPECT_FALSE(marks) << "and go once they have faded";
}

}  // namespace
