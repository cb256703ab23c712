/*
 * Tests the object tree of a scene: lookups by type and path, sibling order, reparenting,
 * inherited activity and cloning. Most tests start from the small tree of Build, whose markers
 * carry the numbers 1 to 3, so a list of values shows both which objects a lookup found and in
 * what order. Marker is registered at the end of the file.
 */
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {

class Marker : public Component {
 public:
  int value = 0;
  Handle<Transform> buddy;
  // The cloning test expects both fields to arrive in the copy, with buddy redirected when its
  // target was copied too.
  static void DeclareFields(Fields<Marker>& f) {
    f.Add("value", &Marker::value);
    f.Add("buddy", &Marker::buddy);
  }
};

class HierarchyTest : public SceneFixture {
 protected:
  // root
  //   a (Marker 1)
  //     a1 (Marker 2, inactive)
  //   b (Marker 3)
  GameObject* Build() {
    // Creation order sets sibling order, and the expected lists rely on a coming before b.
    GameObject* root = scene().CreateObject("root");
    GameObject* a = scene().CreateObject("a", &root->transform());
    GameObject* a1 = scene().CreateObject("a1", &a->transform());
    GameObject* b = scene().CreateObject("b", &root->transform());
    a->AddComponent<Marker>()->value = 1;
    a1->AddComponent<Marker>()->value = 2;
    b->AddComponent<Marker>()->value = 3;
    a1->SetActive(false);
    return root;
  }
  static std::vector<int> Values(const std::vector<Marker*>& ms) {
    std::vector<int> v;
    for (auto* m : ms) v.push_back(m->value);
    return v;
  }
};

TEST_F(HierarchyTest, LookupsGoDepthFirstAndRespectInactiveObjects) {
  GameObject* root = Build();
  // Without the flag the inactive a1 is left out. With it, a1 comes between a and b, because a's
  // subtree is finished before its sibling is visited.
  EXPECT_EQ(Values(root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 3}));
  EXPECT_EQ(Values(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 1);
  EXPECT_EQ(Values(scene().FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3}));
  // A path given to a transform starts below it ("a/a1"), while scene().Find starts with the
  // root's own name ("root/b"). The conditional keeps a failed lookup null so that the ASSERT can
  // report it.
  GameObject* a1 = root->transform().Find("a/a1") ? &root->transform().Find("a/a1")->gameObject() : nullptr;
  ASSERT_TRUE(a1);
  EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->value, 2);
  EXPECT_EQ(a1->GetComponentInParent<Marker>()->value, 1);  // skips itself while inactive
  EXPECT_EQ(scene().Find("root/b")->GetComponent<Marker>()->value, 3);
  EXPECT_EQ(scene().Find("root/nope"), nullptr);
}

TEST_F(HierarchyTest, SiblingOrderAndReparenting) {
  GameObject* root = Build();
  Transform& b = root->transform().Find("b")->gameObject().transform();
  b.SetAsFirstSibling();
  EXPECT_EQ(root->Child(0)->Name(), "b");
  EXPECT_EQ(Values(root->GetComponentsInChildren<Marker>()), (std::vector<int>{3, 1}));

  Transform& a = *root->transform().Find("a");
  a.SetLocalPosition({1, 0, 0});
  a.SetLocalRotation(math::Euler(0, 90, 0));
  b.SetLocalPosition({0, 0, 5});
  // From a at (1, 0, 0) to the point (0, 0, 5) is (-1, 0, 5). With a turned by 90 degrees its
  // right is (0, 0, -1) and its forward (1, 0, 0), which gives -5 along the right and -1 along the
  // forward.
  b.SetParent(&a);  // keeps its world pose
  EXPECT_NEAR(glm::distance(b.Position(), glm::vec3(0, 0, 5)), 0.0f, 1e-5f);
  EXPECT_EQ(a.ChildCount(), 2);
  // In a's frame (+Z turned to +X), the world point (0, 0, 5) is 5 to the left and 1 behind.
  EXPECT_NEAR(glm::distance(b.LocalPosition(), glm::vec3(-5, 0, -1)), 0.0f, 1e-5f);
  // With false the local numbers are kept instead of the world pose, so b jumps from (0, 0, 5) to
  // (-5, 0, -1). A null parent puts it at the end of the scene's roots.
  b.SetParent(nullptr, false);
  EXPECT_EQ(scene().Roots().back()->Name(), "b");
  EXPECT_NEAR(glm::distance(b.Position(), glm::vec3(-5, 0, -1)), 0.0f, 1e-5f);
}

TEST_F(HierarchyTest, MovingUnderAnInactiveParentDeactivates) {
  GameObject* root = Build();
  GameObject* b = &root->transform().Find("b")->gameObject();
  GameObject* a1 = &root->transform().Find("a/a1")->gameObject();
  // Only the parent changes here; b's own active flag is not touched. That is why activating a1 is
  // enough to bring b back.
  b->transform().SetParent(&a1->transform());
  EXPECT_FALSE(b->ActiveInHierarchy());
  EXPECT_FALSE(b->GetComponent<Marker>()->IsActiveAndEnabled());
  a1->SetActive(true);
  EXPECT_TRUE(b->ActiveInHierarchy());
  EXPECT_TRUE(b->GetComponent<Marker>()->IsActiveAndEnabled());
}

TEST_F(HierarchyTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
  GameObject* root = Build();
  Transform* outside = &scene().CreateObject("outside")->transform();
  Marker* am = root->transform().Find("a")->GetComponent<Marker>();
  // Two kinds of reference are set up: a points at b inside the tree to be copied, and b points at
  // an object outside it.
  am->buddy = root->transform().Find("b");
  root->transform().Find("b")->GetComponent<Marker>()->buddy = outside;
  root->transform().SetLocalScale({2, 2, 2});

  // Position and rotation come from the arguments, while the scale of 2 is taken from the source.
  GameObject* copy = scene().Instantiate(*root, {10, 0, 0}, math::Euler(0, 180, 0));
  ASSERT_NE(copy, root);
  Marker* copyA = copy->transform().Find("a")->GetComponent<Marker>();
  EXPECT_EQ(copyA->value, 1);
  EXPECT_EQ(copyA->buddy.Get(), copy->transform().Find("b"));  // points into the copy
  EXPECT_EQ(copy->transform().Find("b")->GetComponent<Marker>()->buddy.Get(), outside);  // kept
  EXPECT_FALSE(copy->transform().Find("a/a1")->gameObject().ActiveSelf());
  EXPECT_EQ(copy->transform().LocalScale(), glm::vec3(2, 2, 2));
  EXPECT_NEAR(copy->transform().Position().x, 10, 1e-5f);
  EXPECT_NEAR(copy->transform().EulerAngles().y, 180, 1e-3f);
  // Writing to the copy must leave the source at 1, which shows that the components are not
  // shared.
  copyA->value = 9;
  EXPECT_EQ(am->value, 1);
}

}  // namespace

REGISTER_COMPONENT(Marker);
