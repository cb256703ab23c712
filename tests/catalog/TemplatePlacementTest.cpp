// The car templates and the rag-dolls place their objects where the model maker put the nodes
// of the models they show: a wheel, trail, mount or bone written at the wrong spot would float,
// sink or tear the body apart, and the model maker may move them. Any drift between a model and
// its template fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <tiny_gltf.h>

#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"

using engine::Resources;

namespace {

// Local positions of every node below the model's root, by path ("Base/WheelFL"), in the
// game's axes (the files mirror X).
std::map<std::string, glm::vec3> NodePlaces(const std::string& model) {
  tinygltf::Model gltf;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  const auto file = std::filesystem::path(DD_GENERATED_CONTENT_DIR) / (model + ".glb");
  EXPECT_TRUE(loader.LoadBinaryFromFile(&gltf, &error, &warning, file.string())) << file << ": " << error;
  std::map<std::string, glm::vec3> places;
  if (gltf.scenes.empty() || gltf.scenes[0].nodes.size() != 1) return places;
  const auto walk = [&](auto& self, int node, const std::string& prefix) -> void {
    for (int child : gltf.nodes[node].children) {
      const tinygltf::Node& n = gltf.nodes[child];
      const std::string path = prefix.empty() ? n.name : prefix + "/" + n.name;
      const auto& t = n.translation;
      places[path] = t.size() == 3 ? glm::vec3(-t[0], t[1], t[2]) : glm::vec3(0.0f);
      self(self, child, path);
    }
  };
  walk(walk, gltf.scenes[0].nodes[0], "");
  return places;
}

class TemplatePlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { Use({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR}); }
  void TearDown() override { Use({}); }
  static void Use(std::vector<std::filesystem::path> roots) {
    Resources::SetRoots(std::move(roots));
    Resources::ClearCache();
  }

  // Every node of `model` except `skip` sits at the same local position in `templatePath`.
  static void ExpectPlacesMatch(const std::string& templatePath, const std::string& model, const std::string& skip) {
    auto t = Resources::Load(templatePath);
    ASSERT_TRUE(t) << templatePath;
    for (const auto& [path, place] : NodePlaces(model)) {
      if (path == skip) continue;
      const engine::Transform* child = t->Root().transform().Find(path);
      ASSERT_NE(child, nullptr) << templatePath << " lacks " << path;
      const glm::vec3 at = child->LocalPosition();
      EXPECT_NEAR(glm::distance(at, place), 0.0f, 0.002f)
          << templatePath << " " << path << " at (" << at.x << ", " << at.y << ", " << at.z << "), model has (" << place.x
          << ", " << place.y << ", " << place.z << ")";
    }
  }
};

TEST_F(TemplatePlacementTest, CarTypesFollowTheirModelsAndWheelsTouchTheGround) {
  for (int type = 1; type <= ContentNames::kCarTypeCount; ++type) {
    const std::string name = ContentNames::CarTypeName(type);
    ExpectPlacesMatch("Prefabs/Car/Types/" + name, "Models/Cars/" + name, "");
    auto t = Resources::Load("Prefabs/Car/Types/" + name);
    ASSERT_TRUE(t);
    using Child = ContentNames::Child;
    for (const char* wheel : {Child::kWheelFL, Child::kWheelFR, Child::kWheelRL, Child::kWheelRR}) {
      const engine::Transform* w = t->Root().transform().Find(wheel);
      ASSERT_NE(w, nullptr);
      const auto* sphere = w->gameObject().GetComponent<engine::SphereCollider>();
      ASSERT_NE(sphere, nullptr) << name << " " << wheel;
      EXPECT_NEAR(sphere->Radius(), w->LocalPosition().y, 0.002f) << name << " " << wheel << ": the wheel must touch the ground";
    }
  }
}

TEST_F(TemplatePlacementTest, RagdollBonesFollowTheirZombieModels) {
  for (const char* model : ContentNames::Model::kZombies)
    ExpectPlacesMatch(ContentNames::EffectPath(std::string(ContentNames::kRagdollPrefix) + model),
                      std::string("Models/Zombies/") + model, "Body");
}

}  // namespace
