#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The world pose is worked out once after a change and kept; every later change of any
// ancestor must still reach the descendants, whichever of them were read in between.
class TransformTest : public SceneFixture {
 protected:
  // root -> mid -> leaf, each one unit further along x; mid scaled by 2.
  void SetUp() override {
    root = &scene().CreateObject("root")->transform();
    mid = &scene().CreateObject("mid", root)->transform();
    leaf = &scene().CreateObject("leaf", mid)->transform();
    mid->SetLocalPosition({1, 0, 0});
    mid->SetLocalScale({2, 2, 2});
    leaf->SetLocalPosition({1, 0, 0});
  }
  Transform* root = nullptr;
  Transform* mid = nullptr;
  Transform* leaf = nullptr;
};

TEST_F(TransformTest, DescendantsFollowEveryMoveWhicheverWereReadBetween) {
  ExpectNear(leaf->Position(), {3, 0, 0});
  root->SetPosition({10, 0, 0});
  ExpectNear(root->Position(), {10, 0, 0});  // only the root read: the others stay stale
  root->SetPosition({20, 0, 0});
  ExpectNear(leaf->Position(), {23, 0, 0});
  ExpectNear(mid->Position(), {21, 0, 0});
  mid->SetLocalPosition({2, 0, 0});
  ExpectNear(leaf->Position(), {24, 0, 0});
  root->SetRotation(math::AngleAxis(90, math::kUp));
  ExpectNear(leaf->Position(), root->TransformPoint({4, 0, 0}));
  ExpectNear(leaf->Rotation() * math::kForward, root->Rotation() * math::kForward);
}

TEST_F(TransformTest, RotationScaleAndWorldPlacementUseTheCurrentParents) {
  root->SetRotation(math::AngleAxis(90, math::kUp));
  root->SetLocalScale({1, 3, 1});
  ExpectNear(leaf->LossyScale(), {2, 6, 2});
  const glm::quat turned = math::AngleAxis(45, math::kUp) * root->Rotation();
  leaf->SetRotation(turned);
  EXPECT_NEAR(glm::dot(leaf->Rotation(), turned), 1.0f, 1e-5f);
  leaf->SetPosition({5, 1, -2});
  ExpectNear(leaf->Position(), {5, 1, -2});
  mid->SetLocalScale({1, 1, 1});
  ExpectNear(leaf->LossyScale(), {1, 3, 1});
  leaf->SetPosition({-1, 0, 4});  // the parent's inverse is worked out again after its change
  ExpectNear(leaf->Position(), {-1, 0, 4});
  leaf->SetParent(root);
  ExpectNear(leaf->Position(), {-1, 0, 4});
  ExpectNear(leaf->LossyScale(), {1, 3, 1});
}

}  // namespace
