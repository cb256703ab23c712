/*
 * Checks the name lists of ContentNames: car names built from type and variant, sound names
 * against the sound maker's JSON file, and effect names against the zombie models. Duplicates show
 * up by copying a list into a set and comparing the two sizes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/catalog/ContentNames.h"

namespace {

template <class List>
std::set<std::string> Unique(const List& list) {
  return {list.begin(), list.end()};
}

TEST(ContentNamesTest, CarNamesFollowTypeAndVariant) {
  struct Case {
    int type, variant;
    const char* name;
  };
  // The type is padded to two digits and variant 1 gets no suffix: type 7, variant 3 gives
  // "Car07_3", but type 1, variant 1 gives plain "Car01".
  for (const Case& c : {Case{1, 1, "Car01"}, Case{1, 2, "Car01_2"}, Case{7, 3, "Car07_3"}, Case{12, 4, "Car12_4"}})
    EXPECT_EQ(ContentNames::CarName(c.type, c.variant), c.name);
  const auto& cars = ContentNames::CarNames();
  EXPECT_EQ(cars.size(), 48u);
  EXPECT_EQ(Unique(cars).size(), cars.size());
  EXPECT_EQ(cars.front(), ContentNames::kDefaultCar);
}

// The sound maker makes one clip per entry of content/Sound/names.json; the game plays the
// names of ContentNames. Both lists must be the same set, or a clip is missing or never played.
TEST(ContentNamesTest, SoundNamesAreExactlyTheSoundMakersList) {
  std::ifstream in(std::string(DD_CONTENT_DIR) + "/Sound/names.json");
  // A file that cannot be opened makes parse throw, which fails the test instead of comparing
  // against an empty list.
  const auto doc = nlohmann::json::parse(in);
  std::set<std::string> made;
  for (const auto& clip : doc.at("clips")) made.insert(clip.at("name").get<std::string>());
  const auto& played = ContentNames::SoundNames();
  // The set comparison below would hide a repeated name, so repeats are checked first.
  EXPECT_EQ(Unique(played).size(), played.size()) << "a sound name is listed twice";
  EXPECT_EQ(Unique(played), made);
}

TEST(ContentNamesTest, EffectNamesAreUniqueAndIncludeEveryRagdoll) {
  const auto& effects = ContentNames::EffectNames();
  EXPECT_EQ(Unique(effects).size(), effects.size()) << "an effect name is listed twice";
  for (const char* model : ContentNames::Model::kZombies)
    EXPECT_TRUE(Unique(effects).contains(std::string(ContentNames::kRagdollPrefix) + model)) << model;
  EXPECT_EQ(ContentNames::EffectPath(ContentNames::Effect::kFireworks), "Effect/EffYanHua");
}

}  // namespace
