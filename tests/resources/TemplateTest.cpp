/*
 * Loads JSON templates from a fixture folder, instantiates them into an empty scene and checks
 * names, fields, references and error reports. The probe component supplies one field for each
 * kind of value under test, and the fixture files set those fields by name. Resource roots, strict
 * mode, cache and error list are shared static state, so the test fixture sets them up before each
 * test and resets all but the roots afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

enum class Kind { None = 0, A = 1, B = 2 };

// The initial values matter: a field that the loader skips keeps them, which is how a test tells a
// skipped field from a loaded one.
class Probe : public Component {
 public:
  float speed = 0;
  int count = 0;
  std::string label;
  glm::vec3 offset{0};
  Kind kind = Kind::None;
  Handle<Transform> target;
  Handle<Probe> partner;
  std::shared_ptr<const Template> spawn;
  std::vector<Handle<Transform>> points;

  // These strings are the keys used in the template files and in error messages, so renaming one
  // breaks the fixtures and the expected texts.
  static void DeclareFields(Fields<Probe>& f) {
    f.Add("speed", &Probe::speed);
    f.Add("count", &Probe::count);
    f.Add("label", &Probe::label);
    f.Add("offset", &Probe::offset);
    f.Add("kind", &Probe::kind);
    f.Add("target", &Probe::target);
    f.Add("partner", &Probe::partner);
    f.Add("spawn", &Probe::spawn);
    f.Add("points", &Probe::points);
  }
};

// Starts each test in strict mode, where a content error fails the whole load. The destructor body
// runs before the engine member is destroyed, so the cached templates are released while the
// engine still exists.
class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    Resources::SetRoots({std::string(DD_TEST_FIXTURES_DIR) + "/templates"});
    Resources::ClearErrors();
    Resources::SetStrict(true);
    // The builder adds nothing and reports success, which leaves an empty active scene to
    // instantiate into.
    engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
    engine.LoadSceneNow("Test");
  }
  ~TemplateTest() override {
    Resources::SetStrict(false);
    Resources::ClearCache();
    Resources::ClearErrors();
  }
  Engine engine;
};

// The left wheel shows the nested template's own values and the right wheel the overridden ones,
// so an override that leaked into the shared template would show up on the left.
TEST_F(TemplateTest, NestedInstancesWithOverrides) {
  auto car = Resources::Load("Good/Car");
  ASSERT_TRUE(car) << (Resources::Errors().empty() ? "" : Resources::Errors()[0].Describe());
  GameObject* obj = car->Instantiate();
  EXPECT_EQ(obj->Name(), "Car");
  EXPECT_EQ(obj->Tag(), "Car");
  EXPECT_EQ(obj->Layer(), Layers::NameToLayer("Car"));
  EXPECT_NEAR(obj->transform().Position().z, 3.0f, 1e-5f);
  EXPECT_NEAR(obj->transform().EulerAngles().y, 90.0f, 1e-3f);

  Transform* left = obj->transform().Find("Base/WheelL");
  Transform* right = obj->transform().Find("Base/WheelR");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->gameObject().Tag(), "CarWheel");
  EXPECT_EQ(right->gameObject().Tag(), "SpareWheel");
  EXPECT_FLOAT_EQ(right->LocalPosition().x, 0.5f);
  EXPECT_EQ(left->Find("Rim")->GetComponent<Probe>()->label, "rim");
  Transform* spareRim = right->Find("Rim");
  EXPECT_EQ(spareRim->GetComponent<Probe>()->label, "spare rim");
  EXPECT_FALSE(spareRim->gameObject().ActiveSelf());
  // The nested template's own reference ("" = its root) points at its own instance root.
  EXPECT_EQ(left->Find("Rim")->GetComponent<Probe>()->target.Get(), left);
  EXPECT_FALSE(obj->transform().Find("Hidden")->gameObject().ActiveInHierarchy());
}

// Two copies come from one template, and each reference must lead to an object inside its own
// copy.
TEST_F(TemplateTest, FieldsAndReferencesResolveInEachCopy) {
  auto car = Resources::Load("Good/Car");
  ASSERT_TRUE(car);
  GameObject* first = car->Instantiate();
  GameObject* second = car->Instantiate();
  for (GameObject* obj : {first, second}) {
    auto* p = obj->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->speed, 7.5f);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->kind, Kind::B);
    EXPECT_EQ(p->offset, glm::vec3(0, 1, 0));
    // This is the rim that an override switches off, so references must reach inactive objects
    // too.
    EXPECT_EQ(p->target.Get(), obj->transform().Find("Base/WheelR/Rim"));
    EXPECT_EQ(p->partner.Get(), obj->transform().Find("Base/WheelL")->GetComponent<Probe>());
    ASSERT_EQ(p->points.size(), 3u);
    EXPECT_EQ(p->points[2].Get(), obj->transform().Find("Base/WheelR"));
    // Compares pointers: the field holds the same cached template that a second load returns, not
    // an equal copy.
    EXPECT_EQ(p->spawn, Resources::Load("Good/Wheel"));
  }
  // The copies are independent, and a reference into a destroyed copy reads as absent.
  auto* p1 = first->GetComponent<Probe>();
  auto* p2 = second->GetComponent<Probe>();
  EXPECT_NE(p1->target.Get(), p2->target.Get());
  Handle<Probe> keep(p2);
  engine.GetActiveScene()->Destroy(first);
  // Destruction is complete after this frame, so p1 must not be used from here on.
  engine.Frame(0.01);
  EXPECT_TRUE(keep && keep->target);
  EXPECT_TRUE(Resources::Errors().empty());
}

// The pointer leads to the faulty value in the file: "/children/0/components/0/type" is the type
// of the first component of the first child. It is empty when the file as a whole is at fault.
TEST_F(TemplateTest, ContentErrorsNameFilePointerAndWhat) {
  struct Case {
    const char* path;
    const char* pointer;
    const char* message;
  } cases[] = {
      {"Bad/UnknownComponent", "/children/0/components/0/type", "unknown component \"NoSuchThing\""},
      {"Bad/UnknownField", "/components/0/sped", "unknown field \"sped\" of component \"Probe\""},
      {"Bad/WrongType", "/components/0/count",
       "wrong type for field \"count\" of component \"Probe\": expected int, got string"},
      {"Bad/MissingResource", "/components/0/spawn", "missing resource \"Good/NoSuchTemplate\""},
      {"Bad/BadReference", "/children/0/components/0/target", "bad reference \"A/Nowhere\": no child at that path"},
      {"Bad/BadJson", "", "not valid JSON"},
      {"Bad/UnknownLayer", "/layer", "unknown layer \"Clouds\""},
      {"Bad/NoSuchFile", "", "missing resource"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this, the text printed on a failure could come from an earlier case.
    Resources::ClearErrors();
    EXPECT_FALSE(Resources::Load(c.path)) << "strict mode fails the load";
    bool found = false;
    // Searches the whole list, as one load may report more than one error.
    for (const auto& e : Resources::Errors())
      found |= e.file == c.path && e.pointer == c.pointer && e.message == c.message;
    EXPECT_TRUE(found) << (Resources::Errors().empty() ? "no error" : Resources::Errors().back().Describe());
  }
}

// Outside strict mode a bad field or component is dropped and the rest of the template still
// loads: the speed beside the bad count is applied, while the count stays at its initial 0.
TEST_F(TemplateTest, PlayModeSkipsTheBrokenPiece) {
  Resources::SetStrict(false);
  auto t = Resources::Load("Bad/WrongType");
  ASSERT_TRUE(t);
  auto* p = t->Root().GetComponent<Probe>();
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->speed, 1.0f);
  EXPECT_EQ(p->count, 0);
  auto u = Resources::Load("Bad/UnknownComponent");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->Root().Child(0)->Components().size(), 1u);  // only the transform
}

TEST_F(TemplateTest, LoadAllUsesNaturalOrderAndTextLoads) {
  std::vector<std::string> names;
  for (auto& t : Resources::LoadAll("Order")) names.push_back(t->Root().Name());
  // Digits compare as numbers, so 2 comes before 10; plain string order would put "10" before "2".
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "10", "Level1", "Level2", "Level10"}));
  auto text = Resources::LoadText("Order/readme");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("not"), std::string::npos);
  // If the path were resolved against the root, it would lead to the very file loaded above, so
  // only a refusal can make this fail.
  EXPECT_FALSE(Resources::LoadText("../templates/Order/readme"));  // no climbing out of the roots
}

}  // namespace

// Makes the type known under the name that the fixture files use.
REGISTER_COMPONENT(Probe);
