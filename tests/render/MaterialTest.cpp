// Material files and per-renderer copies, without a GL device.
#include <gtest/gtest.h>

#include "engine/render/MaterialLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {

// Checks how materials are parsed from JSON, how their property values are stored and versioned,
// and how a renderer moves between a shared material and a copy of its own. The parsing and
// storage cases need no scene; their fixture points the resource roots at the content directory
// and clears recorded errors and the cache afterwards, so nothing carries over to the next case.
// The slot cases reach materials through renderers, so they use a second fixture that also
// supplies a scene.
class Materials : public ::testing::Test {
 protected:
  Materials() { Resources::SetRoots({DD_CONTENT_DIR}); }
  ~Materials() override {
    Resources::ClearErrors();
    Resources::ClearCache();
  }
  // Every document is parsed under the one name "Test/Material", which the fault cases then expect
  // to find as the file of the reported error.
  std::shared_ptr<const Material> Parse(const std::string& json, std::vector<ContentError>& errors) {
    return MaterialLoader::Parse("Test/Material", json, errors);
  }
};

TEST_F(Materials, AFileSetsShaderPropertiesKeywordsAndBlending) {
  std::vector<ContentError> errors;
  auto m = Parse(R"({"shader": "Shaders/Lit", "blend": "alpha", "queue": 2900, "keywords": ["CHECKER"],
                     "properties": {"_Color": [1, 0.5, 0.25], "_Glossiness": 0.4}})",
                 errors);
  ASSERT_TRUE(m);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(m->GetShader()->Path(), "Shaders/Lit");
  EXPECT_EQ(m->GetColor("_Color"), glm::vec4(1, 0.5f, 0.25f, 1)) << "three numbers are an opaque colour";
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.4f);
  EXPECT_TRUE(m->IsKeywordEnabled("CHECKER"));
  EXPECT_EQ(m->Blend(), BlendMode::Alpha);
  EXPECT_EQ(m->RenderQueue(), 2900) << "an explicit queue wins over the blend mode's";
  EXPECT_FALSE(m->DepthWrite()) << "blended materials do not write depth by default";
  EXPECT_TRUE(m->IsSorted());
}

TEST_F(Materials, FaultsAreReportedWithTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"blend": "alpha"})", ""},
      {R"({"shader": "Shaders/Nope"})", "/shader"},
      {R"({"shader": "Shaders/Lit", "keywords": ["SPARKLES"]})", "/keywords/0"},
      {R"({"shader": "Shaders/Lit", "blend": "multiply"})", "/blend"},
      {R"({"shader": "Shaders/Lit", "properties": {"_Color": [1, 2]}})", "/properties/_Color"},
      {R"({"shader": "Shaders/Lit", "properties": {"_MainTex": "Textures/Nope"}})", "/properties/_MainTex"},
      {R"({"shader": "Shaders/Lit", "glow": 1})", "/glow"},
      {R"({"shader": "Shaders/Lit", "doubleSided": "yes"})", "/doubleSided"},
      {R"(not json)", ""},
  };
  for (const auto& [json, pointer] : cases) {
    std::vector<ContentError> errors;
    Parse(json, errors);
    bool found = false;
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    // One matching error is enough; others beside it do not fail the case.
    for (const auto& e : errors) found = found || (e.file == "Test/Material" && e.pointer.rfind(pointer, 0) == 0);
    EXPECT_TRUE(found) << json;
  }
}

TEST_F(Materials, NamesAlikeInLengthAndLetterKeepTheirOwnValues) {
  // Same length, same second, middle and last letters: only the full name tells them apart.
  Material m(nullptr);
  m.SetFloat("_AbcD", 1);
  m.SetFloat("_AbzD", 2);
  m.SetColor("_Ab?D", {0, 0, 1, 1});
  // Read back only after all three are set, so a later set that landed on an earlier name's value
  // would show.
  EXPECT_EQ(m.GetFloat("_AbcD"), 1);
  EXPECT_EQ(m.GetFloat("_AbzD"), 2);
  EXPECT_EQ(m.GetColor("_Ab?D"), glm::vec4(0, 0, 1, 1));
  EXPECT_FALSE(m.HasProperty("_AbxD"));
  m.SetFloat("_AbzD", 5);
  EXPECT_EQ(m.GetFloat("_AbcD"), 1);
  EXPECT_EQ(m.GetFloat("_AbzD"), 5);
  // The second argument comes back when no float has that name. The colour set above must not be
  // read as one.
  EXPECT_EQ(m.GetFloat("_Ab?D", -1), -1) << "a colour is not a float";
}

TEST_F(Materials, AFloatSetWhereItLivesReadsBackUntilTheLayoutChanges) {
  Material m(nullptr);
  m.SetColor("_Color", {1, 0, 0, 1});
  const uint64_t before = m.Layout();
  // Asking for the index of a property that does not exist yet adds it, which is why the layout
  // number rises here. Asking again finds it and returns the same index.
  const int tm = m.FloatIndex("_TM");
  EXPECT_GT(m.Layout(), before) << "a new property";
  EXPECT_EQ(m.FloatIndex("_TM"), tm);
  const uint64_t layout = m.Layout();
  const uint64_t version = m.Version();
  // Writes by index, without giving the name. The index is good only while Layout() stays the
  // same, so code that keeps one has to compare layouts before using it.
  m.SetFloatAt(tm, 2.5f);
  EXPECT_EQ(m.GetFloat("_TM"), 2.5f);
  EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  EXPECT_GT(m.Version(), version) << "whoever draws it sees the change";
  m.SetFloat("_TM", 3);
  EXPECT_EQ(m.Layout(), layout) << "setting a value keeps every index";

  Material other(nullptr);
  other.SetFloat("_Other", 1);
  // Takes over the other material's whole property set, so "_TM" is gone and the index held in tm
  // no longer stands for it. The higher layout number is what tells a holder of the index.
  m.AssignFrom(other);
  EXPECT_GT(m.Layout(), layout) << "a copy of another material has its own places";
  EXPECT_FALSE(m.HasProperty("_TM"));
}

class MaterialSlots : public SceneFixture {
 protected:
  // The roots are needed because the cases load the default and text materials by path.
  MaterialSlots() { Resources::SetRoots({DD_CONTENT_DIR}); }
  ~MaterialSlots() override { Resources::ClearCache(); }
};

TEST_F(MaterialSlots, EditCopiesOnceAndInstancesStartShared) {
  GameObject* a = scene().CreateObject("A");
  auto* r = a->AddComponent<MeshRenderer>();
  const Material* fallback = r->material.Get();
  ASSERT_TRUE(fallback) << "a renderer without a material draws with the default";
  // Compares addresses: an empty slot hands out the cached default itself, not a copy that looks
  // like it.
  EXPECT_EQ(fallback, Resources::Get<Material>("Materials/Default").get());

  Material& own = r->material.Edit();
  own.SetColor("_Color", {0, 1, 0, 1});
  EXPECT_EQ(&r->material.Edit(), &own) << "copied only on the first change";
  EXPECT_EQ(r->material.Get(), &own);
  EXPECT_EQ(fallback->GetColor("_Color"), glm::vec4(1));

  // Instantiated while the original holds an edited green copy, so the checks below show that this
  // copy is not passed on to the instance.
  GameObject* copy = scene().Instantiate(*a);
  EXPECT_FALSE(copy->GetComponent<MeshRenderer>()->material.HasOwnCopy());
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->material.Get(), fallback) << "an instance starts on the shared material";

  auto lit = Resources::Get<Material>("Materials/Text");
  r->material.SetShared(lit);
  EXPECT_FALSE(r->material.HasOwnCopy());
  EXPECT_EQ(r->material.Get(), lit.get());
}

TEST_F(MaterialSlots, ACopyOfAnotherMaterialReplacesTheOwnCopyInPlace) {
  GameObject* a = scene().CreateObject("A");
  auto* r = a->AddComponent<MeshRenderer>();
  const auto text = Resources::Get<Material>("Materials/Text");
  const auto fallback = Resources::Get<Material>("Materials/Default");
  Material& own = r->material.Edit();
  own.SetFloat("_OnlyOnTheOldCopy", 3);
  own.EnableKeyword("OLD");
  // Taken before the switch, because EditCopyOf must end above both this version and that of the
  // text material. The address of the copy stays the same, so only a higher number can tell a
  // reader that the contents changed.
  const uint64_t before = own.Version();

  Material& copy = r->material.EditCopyOf(text);
  EXPECT_EQ(&copy, &own) << "the own copy's storage is kept";
  EXPECT_EQ(r->material.Shared(), text);
  EXPECT_EQ(copy.GetShader(), text->GetShader());
  EXPECT_FALSE(copy.HasProperty("_OnlyOnTheOldCopy"));
  EXPECT_EQ(copy.Keywords(), text->Keywords());
  EXPECT_GT(copy.Version(), before) << "whoever drew the old values sees a change";
  EXPECT_GT(copy.Version(), text->Version());
  copy.SetFloat("_Mine", 1);
  EXPECT_FALSE(text->HasProperty("_Mine")) << "the shared material is left alone";

  MeshRenderer* fresh = scene().CreateObject("B")->AddComponent<MeshRenderer>();
  fresh->material.EditCopyOf(nullptr);
  ASSERT_TRUE(fresh->material.HasOwnCopy());
  EXPECT_EQ(fresh->material.Get()->GetShader(), fallback->GetShader()) << "no material: a copy of the default";
}

}  // namespace
