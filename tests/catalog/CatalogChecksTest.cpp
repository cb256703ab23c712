/*
 * Runs the catalog checks against small fixture trees and the shipped content, then compares the
 * errors they collect. Each test points the resource roots at its trees with Use, then hands a
 * check to Run, which gives it a new context and returns what it found; an empty list means a
 * pass. The roots and the cache are static state of Resources, so Use has to come before the first
 * Run, and TearDown resets them for the next test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "game/catalog/CarChecks.h"
#include "game/catalog/EffectChecks.h"
#include "game/catalog/SoundChecks.h"
#include "game/catalog/TemplateChecks.h"

using engine::ContentCheckContext;
using engine::ContentError;
using engine::Resources;

namespace {

// The trailing slash lets a test append the bare tree name, as in kFixtures + "Good".
const std::string kFixtures = std::string(DD_TEST_FIXTURES_DIR) + "/catalog/";

// Each test looks at one fixture tree (or the shipped content) with a clean resource cache.
class CatalogChecksTest : public ::testing::Test {
 protected:
  void TearDown() override { Use({}); }

  // The same path can exist in several trees: "Prefabs/Props/Props_Car_dilei_01" passes in Good
  // and lacks a child in Bad. A template still cached from the previous roots would answer for the
  // wrong tree, so the cache goes together with the roots.
  static void Use(std::vector<std::filesystem::path> roots) {
    Resources::SetRoots(std::move(roots));
    Resources::ClearCache();
    Resources::ClearErrors();
  }
  // Every call starts from an empty context, so errors of one subject cannot add to the count of
  // the next. The result is returned by value because the context ends with this function.
  static std::vector<ContentError> Run(const std::function<void(ContentCheckContext&)>& check) {
    ContentCheckContext c;
    check(c);
    return c.Errors();
  }
};

// One row of the table below: the subject is both the argument of the check and the label of a
// failed expectation.
struct BadCase {
  const char* subject;  // car name, effect name or template path
  std::function<void(const std::string&, ContentCheckContext&)> check;
  ContentError expected;
};

TEST_F(CatalogChecksTest, GoodFixturesPass) {
  Use({kFixtures + "Good"});
  EXPECT_TRUE(Run([](auto& c) { CarChecks::Check("Car01", c); }).empty());
  for (const char* effect : {"Zombies/Anim_JS_jiangshi01", "ExplodeZombie1", "Effect_SiWang_DiMian_B_01"})
    EXPECT_TRUE(Run([&](auto& c) { EffectChecks::Check(effect, c); }).empty()) << effect;
  for (const char* path : {"Prefabs/Props/Props_Car_dilei_01", "Prefabs/Other/ZombieObstacle/Anim_JS_jiangshi_jixie05"})
    EXPECT_TRUE(Run([&](auto& c) { TemplateChecks::Check(path, c); }).empty()) << path;
  EXPECT_TRUE(Run([](auto& c) { TemplateChecks::CheckText("Config/PropCfg1", c); }).empty());
}

// Every bad fixture fails with exactly one error naming the file, the JSON pointer where the
// missing piece belongs, and the missing name.
TEST_F(CatalogChecksTest, EachBadFixtureFailsWithFilePointerAndName) {
  Use({kFixtures + "Bad"});
  // The three wrappers share one signature, so a single table can hold cars, effects and
  // templates. The subjects differ in form: a car "NoDust" is reported as "Prefabs/Car/NoDust", an
  // effect gets "Effect/" in front, and a template is already named by its full path.
  const auto car = [](const std::string& s, ContentCheckContext& c) { CarChecks::Check(s, c); };
  const auto effect = [](const std::string& s, ContentCheckContext& c) { EffectChecks::Check(s, c); };
  const auto prefab = [](const std::string& s, ContentCheckContext& c) { TemplateChecks::Check(s, c); };
  // Expected errors are written as file, pointer, message. The pointer is empty when the whole
  // file is missing, as for "Car99"; otherwise it names the part at fault, such as "/tag" for a
  // wrong root tag or "/children" for a missing child.
  const std::vector<BadCase> cases = {
      {"NoDust", car, {"Prefabs/Car/NoDust", "/children", "missing child \"Base/Dust\""}},
      {"NoLeftMount", car, {"Prefabs/Car/NoLeftMount", "/children", "missing child \"Base/Chasis/Props_Car_penghuoqi_01_L\""}},
      {"BareFrontWheel", car, {"Prefabs/Car/BareFrontWheel", "/children", "\"Base/WheelFL\" has no SphereCollider"}},
      {"Untagged", car, {"Prefabs/Car/Untagged", "/tag", "the root must be tagged \"Car\", not \"Untagged\""}},
      {"NoBody", car, {"Prefabs/Car/NoBody", "/components", "the root has no Rigidbody"}},
      {"Car99", car, {"Prefabs/Car/Car99", "", "missing car template \"Prefabs/Car/Car99\""}},
      {"Zombies/Anim_JS_jiangshi02", effect,
       {"Effect/Zombies/Anim_JS_jiangshi02", "/children", "\"Bip001/Bip001 Pelvis\" has no Rigidbody"}},
      {"ExplodeZombie2", effect, {"Effect/ExplodeZombie2", "/components", "the root has no Explode"}},
      {"ExplodeZombieClown", effect,
       {"Effect/ExplodeZombieClown", "/children", "a burst body needs at least two pieces with a Rigidbody"}},
      {"Effect_Nowhere_A_01", effect, {"Effect/Effect_Nowhere_A_01", "", "missing effect \"Effect/Effect_Nowhere_A_01\""}},
      {"Effect_Empty_A_01", effect,
       {"Effect/Effect_Empty_A_01", "/children",
        "the effect draws nothing: no ParticleSystem, LineRenderer, MeshRenderer or BlobShadow"}},
      {"Prefabs/Props/Props_Car_dilei_01", prefab,
       {"Prefabs/Props/Props_Car_dilei_01", "/children", "missing child \"Mesh_Zhangai_DiLei_01\""}},
      {"Prefabs/Other/ZombieObstacle/Anim_JS_jiangshi_jixie05", prefab,
       {"Prefabs/Other/ZombieObstacle/Anim_JS_jiangshi_jixie05", "/children", "missing child \"Bip001/car\""}},
      {"Prefabs/Money/Money", prefab, {"Prefabs/Money/Money", "", "missing template \"Prefabs/Money/Money\""}},
  };
  for (const BadCase& bad : cases) {
    const auto errors = Run([&](auto& c) { bad.check(bad.subject, c); });
    // This must be an ASSERT, since errors[0] does not exist in an empty list. It also ends the
    // whole test, so the rows after a wrong count are not run.
    ASSERT_EQ(errors.size(), 1u) << bad.subject;
    EXPECT_EQ(errors[0].file, bad.expected.file) << bad.subject;
    EXPECT_EQ(errors[0].pointer, bad.expected.pointer) << bad.subject;
    EXPECT_EQ(errors[0].message, bad.expected.message) << bad.subject;
  }
}

TEST_F(CatalogChecksTest, MissingSoundAndTextFailWithTheirNames) {
  Use({kFixtures + "Bad"});
  // The file carries the "Sound/" folder while the message names the bare clip. A text resource is
  // given by its full path, which appears unchanged in both.
  auto errors = Run([](auto& c) { SoundChecks::Check("僵尸被撞 (1)", c); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "Sound/僵尸被撞 (1)");
  EXPECT_EQ(errors[0].message, "missing sound clip \"僵尸被撞 (1)\"");
  errors = Run([](auto& c) { TemplateChecks::CheckText("Config/PropCfg2", c); });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "Config/PropCfg2");
  EXPECT_EQ(errors[0].message, "missing text resource \"Config/PropCfg2\"");
}

// The checks hold on what the game ships: the hand-written content plus what the tools make.
TEST_F(CatalogChecksTest, ShippedContentPassesEveryCatalogCheck) {
  // Both roots are set at once, so the generated content has to be built before this test can
  // pass.
  Use({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
  // The braced list deduces one element type, so the four CheckAll functions must keep the same
  // signature or this loop no longer compiles.
  for (const auto& check : {CarChecks::CheckAll, EffectChecks::CheckAll, SoundChecks::CheckAll, TemplateChecks::CheckAll}) {
    // ADD_FAILURE does not stop the test, so one run lists all the errors of all four checks.
    for (const auto& e : Run(check)) ADD_FAILURE() << e.Describe();
  }
}

}  // namespace
