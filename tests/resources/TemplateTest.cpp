/*
 * Loads JSON templates, instantiates them and checks the objects, field values and references that
 * come out, along with the content errors for broken files. The roots, strict flag, cache and
 * error list are static state of Resources, so the fixture sets them up for each test and clears
 * all but the roots afterwards. Errors stay listed until cleared, hence the clearing between
 * loads. Fixture files cover the fixed cases, and a scratch folder holds trees generated to hit
 * the depth and object limits.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

using namespace engine;

namespace {

enum class Kind { None = 0, A = 1, B = 2 };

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

  // The strings are the JSON keys a template uses, and content errors quote them, so a renamed key
  // breaks the fixtures and the expected messages.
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

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    Resources::SetRoots({std::string(DD_TEST_FIXTURES_DIR) + "/templates"});
    Resources::ClearErrors();
    Resources::SetStrict(true);
    // The builder adds nothing and reports success, so each test starts with an empty active scene
    // for Instantiate to fill.
    engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
    engine.LoadSceneNow("Test");
  }
  // This body runs before the engine member is destroyed, so the cache is cleared while the engine
  // still exists.
  ~TemplateTest() override {
    Resources::SetStrict(false);
    Resources::ClearCache();
    Resources::ClearErrors();
  }
  Engine engine;
};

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

TEST_F(TemplateTest, FieldsAndReferencesResolveInEachCopy) {
  auto car = Resources::Load("Good/Car");
  ASSERT_TRUE(car);
  GameObject* first = car->Instantiate();
  GameObject* second = car->Instantiate();
  // Each expected object is looked up under the copy being checked, so a reference that still
  // pointed into the template or the other copy would fail.
  for (GameObject* obj : {first, second}) {
    auto* p = obj->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->speed, 7.5f);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->kind, Kind::B);
    EXPECT_EQ(p->offset, glm::vec3(0, 1, 0));
    EXPECT_EQ(p->target.Get(), obj->transform().Find("Base/WheelR/Rim"));
    EXPECT_EQ(p->partner.Get(), obj->transform().Find("Base/WheelL")->GetComponent<Probe>());
    ASSERT_EQ(p->points.size(), 3u);
    EXPECT_EQ(p->points[2].Get(), obj->transform().Find("Base/WheelR"));
    // Pointer equality: the field and this call must give the one cached template.
    EXPECT_EQ(p->spawn, Resources::Load("Good/Wheel"));
  }
  // The copies are independent, and a reference into a destroyed copy reads as absent.
  auto* p1 = first->GetComponent<Probe>();
  auto* p2 = second->GetComponent<Probe>();
  EXPECT_NE(p1->target.Get(), p2->target.Get());
  Handle<Probe> keep(p2);
  // From here on p1 may no longer be used, while the handle kept on the second copy must still
  // resolve, and so must its target.
  engine.GetActiveScene()->Destroy(first);
  engine.Frame(0.01);
  EXPECT_TRUE(keep && keep->target);
  EXPECT_TRUE(Resources::Errors().empty());
}

TEST_F(TemplateTest, ContentErrorsNameFilePointerAndWhat) {
  // The pointer is a JSON Pointer into the file: /children/0/components/0/type is the type of the
  // first child's first component, and an empty one stands for the file as a whole.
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
    Resources::ClearErrors();
    EXPECT_FALSE(Resources::Load(c.path)) << "strict mode fails the load";
    bool found = false;
    for (const auto& e : Resources::Errors())
      found |= e.file == c.path && e.pointer == c.pointer && e.message == c.message;
    EXPECT_TRUE(found) << (Resources::Errors().empty() ? "no error" : Resources::Errors().back().Describe());
  }
}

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
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "10", "Level1", "Level2", "Level10"}));
  auto text = Resources::LoadText("Order/readme");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("not"), std::string::npos);
  // This path leads back to the very file loaded above, so the refusal comes from the .. and not
  // from a missing file.
  EXPECT_FALSE(Resources::LoadText("../templates/Order/readme"));  // no climbing out of the roots
}

// Integer fields take whole numbers within their range only: anything else would be undefined
// behaviour to convert.
TEST_F(TemplateTest, IntegerFieldsRefuseNumbersOutsideTheirRange) {
  Resources::SetStrict(false);
  // The second value is what count must hold afterwards, and 0 also marks a refusal, so no
  // accepted number here may be 0. 3.0 is whole and taken, 2147483648 is one past INT_MAX and
  // refused, and 18446744073709551615 is 2^64 - 1, which would turn into -1 if cut to 32 bits.
  const std::vector<std::pair<std::string, int>> cases = {
      {"3", 3},         {"3.0", 3},   {"-2147483648", INT_MIN}, {"2147483647", INT_MAX}, {"1e30", 0},
      {"-1e30", 0},     {"2.5", 0},   {"2147483648", 0},        {"-2147483649", 0},      {"18446744073709551615", 0},
      {"2147483648.0", 0}};
  for (const auto& [number, expected] : cases) {
    SCOPED_TRACE(number);
    Resources::ClearErrors();
    std::vector<ContentError> errors;
    auto root = TemplateBuilder::Build("Probe", R"({"components":[{"type":"Probe","count":)" + number + "}]}", errors);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<Probe>()->count, expected);
    EXPECT_EQ(errors.size(), expected == 0 ? 1u : 0u);
  }
}

// Templates written to a scratch folder, the second resource root.
class GeneratedTemplates : public TemplateTest {
 protected:
  // The base constructor has already set one root and strict mode; both are replaced here. Without
  // strict mode a tree over the level or object limit still loads in its cut form, which the tests
  // measure.
  GeneratedTemplates() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dd_templates_XXXXXX").string();
    // mkdtemp creates the folder and writes the chosen name over the six X's in place, so it needs
    // the string's writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    dir_ = pattern;
    Resources::SetRoots({std::string(DD_TEST_FIXTURES_DIR) + "/templates", dir_});
    Resources::SetStrict(false);
  }
  ~GeneratedTemplates() override { std::filesystem::remove_all(dir_); }
  // The name has no .json and may include folders, as in Fan/0. The temporary stream closes at the
  // end of its statement, so the text is written out before a Load follows.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / (name + ".json")) << text;
  }
  // An object with `levels` levels of single children below it (with `inner` at the bottom).
  static std::string Chain(int levels, const std::string& inner = "{}") {
    // Chain(2) gives {"children":[{"children":[{}]}]}, which is three objects deep counting the
    // outermost.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
      open += R"({"children":[)";
      close += "]}";
    }
    return open + inner + close;
  }
  bool Logged(const std::string& message) {
    for (const auto& e : Resources::Errors())
      if (e.message.find(message) != std::string::npos) return true;
    return false;
  }
  std::filesystem::path dir_;
};

TEST_F(GeneratedTemplates, DeepTreesAreCutWithAContentError) {
  Write("Deep", Chain(10'000));  // far past the JSON depth: the whole file is refused
  EXPECT_FALSE(Resources::Load("Deep"));
  EXPECT_TRUE(Logged("nested deeper than 256 arrays and objects"));

  Resources::ClearErrors();
  // Each level adds one object and one array, so 100 levels plus the innermost object nest 201
  // deep: within the JSON limit of 256, but 101 objects tall.
  Write("Tall", Chain(TemplateBuilder::kMaxLevels));  // one level too many, the last left out
  auto tall = Resources::Load("Tall");
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->TreeSize().levels, TemplateBuilder::kMaxLevels);
  EXPECT_TRUE(Logged("deeper than 100 levels"));

  // Nesting templates adds their levels: 60 + 60 cannot be built, though each file is fine.
  Resources::ClearErrors();
  Write("Sixty", Chain(59));
  // The nested root sits at level 60 and its own 59 levels would reach 119. The instance is
  // dropped whole rather than cut at 100, which leaves the 59 levels above it.
  Write("Stacked", Chain(59, R"({"template":"Sixty"})"));
  auto stacked = Resources::Load("Stacked");
  ASSERT_TRUE(stacked);
  EXPECT_EQ(stacked->TreeSize().levels, 59);
  EXPECT_TRUE(Logged("deeper than 100 levels"));
}

// Eight templates, each nesting the one before eight times: sixteen million objects if nothing
// stopped it. Loading stops at the object limit, in a moment.
TEST_F(GeneratedTemplates, TemplatesThatMultiplyStopAtTheObjectLimit) {
  const std::string eight = "{},{},{},{},{},{},{},{}";
  Write("Fan/0", R"({"children":[)" + eight + "]}");
  // Each template has one root and eight copies of the one before, so the uncut sizes run 9, 73,
  // 585, 4681, 37449 and then 299593 for Fan/5, the first beyond 50000.
  for (int k = 1; k <= 8; ++k) {
    std::string inner;
    for (int i = 0; i < 8; ++i) inner += std::string(i ? "," : "") + R"({"template":"Fan/)" + std::to_string(k - 1) + "\"}";
    Write("Fan/" + std::to_string(k), R"({"children":[)" + inner + "]}");
  }
  auto top = Resources::Load("Fan/8");
  ASSERT_TRUE(top);
  EXPECT_LE(top->TreeSize().objects, TemplateBuilder::kMaxObjects);
  EXPECT_TRUE(Logged("more than 50000 objects"));
}

}  // namespace

REGISTER_COMPONENT(Probe);
