// The project's physics settings file: which layer pairs it makes ignore each other, and how
// its faults are reported.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

class PhysicsSettingsTest : public ::testing::Test {
 protected:
  // The process id in the directory name keeps test processes running at the same time from
  // deleting each other's files.
  PhysicsSettingsTest() : root_(std::filesystem::temp_directory_path() / ("dd-physics-settings-" + std::to_string(getpid()))) {}
  // The collision matrix, the error list and the resource cache are static state that outlives the
  // fixture, so they are reset here or the next test would start with them.
  ~PhysicsSettingsTest() override {
    PhysicsLayers::ResetCollisionMatrix();
    Resources::ClearErrors();
    Resources::ClearCache();
    std::filesystem::remove_all(root_);
  }
  // Content whose settings file holds `json` (none at all for nullopt), then applied.
  bool ApplyFile(const std::optional<std::string>& json) {
    // Removing the whole directory first matters for nullopt: otherwise the file from an earlier
    // call in the same test would still be there.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Config");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Apply() reads it.
    if (json) std::ofstream(root_ / "Config" / "Physics.json") << *json;
    Resources::SetRoots({root_});
    // Each call writes to the same path, so the cache is emptied to keep an earlier call's content
    // from being used.
    Resources::ClearCache();
    Resources::ClearErrors();
    return PhysicsSettings::Apply();
  }
  static bool Touch(const char* a, const char* b) {
    return !PhysicsLayers::GetIgnoreLayerCollision(PhysicsLayers::NameToLayer(a), PhysicsLayers::NameToLayer(b));
  }
  // An empty result means either no error or an error at the document root, so callers check the
  // number of errors as well.
  static std::string FirstErrorPointer() {
    return Resources::Errors().empty() ? "" : Resources::Errors().front().pointer;
  }

  std::filesystem::path root_;
};

TEST_F(PhysicsSettingsTest, TheListedPairsIgnoreEachOtherBothWaysAndEverythingElseTouches) {
  ASSERT_TRUE(ApplyFile(R"({"ignoreLayerCollisions": [["Zombie", "Zombie"], ["Debris", "Car"]]})"));
  EXPECT_FALSE(Touch("Zombie", "Zombie"));
  EXPECT_FALSE(Touch("Debris", "Car"));
  EXPECT_FALSE(Touch("Car", "Debris"));
  EXPECT_TRUE(Touch("Car", "Zombie"));
  EXPECT_TRUE(Touch("Debris", "Ground"));
  EXPECT_TRUE(Touch("Debris", "Debris"));
  EXPECT_TRUE(Resources::Errors().empty());

  // Applying again starts from a clean matrix: a missing file leaves everything touching.
  EXPECT_TRUE(ApplyFile(std::nullopt));
  EXPECT_TRUE(Touch("Zombie", "Zombie"));
  EXPECT_TRUE(Touch("Debris", "Car"));
}

TEST_F(PhysicsSettingsTest, FaultsAreContentErrorsAtTheirPointerAndTheValidPairsStillApply) {
  // A faulty pair is skipped alone, wherever it stands in the list, while a wrong container or a
  // syntax error loses all pairs. Pointers count from 0: /ignoreLayerCollisions/1/1 is the second
  // name of the second pair, "Gravel".
  struct Case {
    const char* json;
    const char* pointer;
    bool zombiesIgnoreEachOther;
  } cases[] = {
      {R"({"ignoreLayerCollisions": [["Zombie", "Zombie"], ["Car", "Gravel"]]})", "/ignoreLayerCollisions/1/1", true},
      {R"({"ignoreLayerCollisions": [["Zombie"], ["Zombie", "Zombie"]]})", "/ignoreLayerCollisions/0", true},
      {R"({"ignoreLayerCollisions": {"Zombie": "Zombie"}})", "/ignoreLayerCollisions", false},
      {R"([["Zombie", "Zombie"]])", "", false},
      {R"({"ignoreLayerCollisions": [["Zombie", "Zombie"]],)", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_FALSE(ApplyFile(std::string(c.json)));
    ASSERT_EQ(Resources::Errors().size(), 1u);
    EXPECT_EQ(FirstErrorPointer(), c.pointer);
    EXPECT_EQ(Touch("Zombie", "Zombie"), !c.zombiesIgnoreEachOther);
  }
}

}  // namespace
