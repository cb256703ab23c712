// The level maker's zombie tints: a theme's tint is read and checked, written into each crowd of
// its stages (a white one is left out), and the zombies such a crowd makes draw in it, every one
// with the same tinted material so that the crowd stays one instanced draw.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/CAnimationControl.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "tools/levelmaker/LevelBook.h"
#include "tools/levelmaker/StageWriter.h"

namespace {

using levelmaker::LevelBook;
using levelmaker::StageWriter;
using nlohmann::json;

// One meadow level of one stage: a dancing crowd of six and a walking one.
json Book(const json& tint) {
  json theme = {{"ground", "Prefabs/Scenery/Ground_Grass"},
                {"backdrop", "Prefabs/Scenery/Backdrop_Meadow"},
                {"decoration", {"Prefabs/Scenery/Deco_Rock"}}};
  if (!tint.is_null()) theme["zombieTint"] = tint;
  const json stage = {{"theme", "meadow"},
                      {"groups", {"dance 0 -10 cube 2x3 gap 0.45", "walk 4 0 sphere 0.8 gap 0.35 loop 4 0 2 2"}}};
  return {{"themes", {{"meadow", theme}}}, {"levels", {{{"stages", {stage}}}}}};
}

// The crowds of the book's stage as the level maker writes them.
std::vector<json> Crowds(const LevelBook& book) {
  const json stage = StageWriter::Write(book.levels[0].stages[0], book.themes.at("meadow"), 1);
  for (const json& child : stage["children"])
    if (child["name"] == "Zombies") return child["children"].get<std::vector<json>>();
  return {};
}

TEST(LevelMaker, ReadsAThemesZombieTintAndRejectsAMalformedOne) {
  EXPECT_EQ(LevelBook::FromJson(Book(nullptr)).themes.at("meadow").zombieTint, glm::vec3(1));
  EXPECT_EQ(LevelBook::FromJson(Book({1, 0.5, 0.75})).themes.at("meadow").zombieTint, glm::vec3(1, 0.5f, 0.75f));
  const std::vector<std::pair<std::string, json>> bad = {
      {"two channels", {1, 0.5}}, {"above 1", {1, 2, 0.5}}, {"below 0", {1, -0.1, 0.5}},
      {"a name", "purple"},       {"a string channel", {1, "0.5", 1}}};
  for (const auto& [name, tint] : bad) {
    try {
      LevelBook::FromJson(Book(tint));
      ADD_FAILURE() << name << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("themes/meadow/zombieTint"), std::string::npos) << name << ": " << e.what();
    }
  }
}

TEST(LevelMaker, WritesTheTintIntoEveryCrowdAndLeavesWhiteOut) {
  for (const json& crowd : Crowds(LevelBook::FromJson(Book({1, 0.5, 0.75}))))
    EXPECT_EQ(crowd["components"][0]["tint"], json({1, 0.5, 0.75, 1})) << crowd["name"];
  for (const json& crowd : Crowds(LevelBook::FromJson(Book({1, 1, 1}))))
    EXPECT_FALSE(crowd["components"][0].contains("tint")) << crowd["name"];
}

// Crowds written by the level maker, made in a scene.
class TintedCrowds : public ::testing::Test {
 protected:
  TintedCrowds() : h(testing_support::OnScene("UISample")) { h.RunFrames(1); }

  // The clip materials the zombies of the book's crowds draw with.
  std::vector<const engine::Material*> ZombieMaterials(const json& tint) {
    std::vector<const engine::Material*> materials;
    for (const json& crowd : Crowds(LevelBook::FromJson(Book(tint)))) {
      std::vector<engine::ContentError> errors;
      const auto group = engine::TemplateBuilder::Build("Test/Crowd", crowd.dump(), errors);
      EXPECT_TRUE(group && errors.empty());
      engine::GameObject* made = h.Scene().Instantiate(*group);
      for (const auto* control : made->GetComponentsInChildren<engine::CAnimationControl>())
        materials.push_back(control->clipMaterial.get());
    }
    return materials;
  }

  testing_support::Harness h;
};

TEST_F(TintedCrowds, AllZombiesOfATintedStageDrawWithOneMaterialInTheTint) {
  const auto shipped = engine::Resources::Get<engine::Material>("Materials/ZombieVat");
  ASSERT_TRUE(shipped);
  const auto plain = ZombieMaterials(json{1, 1, 1});
  ASSERT_GT(plain.size(), 6u);
  for (const engine::Material* m : plain) EXPECT_EQ(m, shipped.get());

  const auto tinted = ZombieMaterials(json{1, 0.5, 0.75});
  ASSERT_EQ(tinted.size(), plain.size());
  EXPECT_EQ(std::set<const engine::Material*>(tinted.begin(), tinted.end()).size(), 1u);
  EXPECT_EQ(tinted.front()->GetColor("_Color"), shipped->GetColor("_Color") * glm::vec4(1, 0.5f, 0.75f, 1));
  EXPECT_EQ(h.Logs().Errors(), std::vector<std::string>{});
}

}  // namespace
