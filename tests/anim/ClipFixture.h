#pragma once
// A small model file for the clip player's tests, written with tinygltf as our model maker
// writes its models (glTF axes: X mirrored from the game's).
//
// Nodes: "Fixture" (the root) > "Arm" at (1, 0, 0) > "Hand" at (0, 0, 2), in the game's axes.
// Clips, two keys per track, given in the game's axes:
//   "turn"  once, 1 s: Arm from rest to a 90-degree yaw, and from (1, 0, 0) up to (1, 2, 0)
//   "lift"  looping, 1 s: Hand from (0, 0, 2) up to (0, 1, 2)
//   "grow"  once, 0.5 s: Hand's scale from 1 to 3
// Tests may add animations or change a sampler before writing.
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace clip_fixture {

inline constexpr int kRoot = 0, kArm = 1, kHand = 2;

class Fixture {
 public:
  Fixture() {
    model.asset.version = "2.0";
    model.buffers.emplace_back();
    AddNode("Fixture", -1, glm::vec3(0));
    AddNode("Arm", kRoot, {1, 0, 0});
    AddNode("Hand", kArm, {0, 0, 2});
    model.scenes.push_back({});
    model.scenes[0].nodes = {kRoot};
    model.defaultScene = 0;
    Animation("turn", false)
        .Rotation(kArm, {0, 1}, {glm::quat(1, 0, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))})
        .Vec3(kArm, "translation", {0, 1}, {{1, 0, 0}, {1, 2, 0}});
    Animation("lift", true).Vec3(kHand, "translation", {0, 1}, {{0, 0, 2}, {0, 1, 2}});
    Animation("grow", false).Vec3(kHand, "scale", {0, 0.5f}, {{1, 1, 1}, {3, 3, 3}});
  }

  // Adds an animation; its tracks follow with the calls below.
  Fixture& Animation(const std::string& name, bool loop) {
    tinygltf::Animation a;
    a.name = name;
    tinygltf::Value::Object extras;
    extras["loop"] = tinygltf::Value(loop);
    a.extras = tinygltf::Value(extras);
    model.animations.push_back(a);
    return *this;
  }
  Fixture& Vec3(int node, const std::string& path, const std::vector<float>& times, std::vector<glm::vec3> values) {
    std::vector<float> flat;
    for (glm::vec3 v : values) {
      if (path == "translation") v.x = -v.x;
      flat.insert(flat.end(), {v.x, v.y, v.z});
    }
    return Track(node, path, times, flat, TINYGLTF_TYPE_VEC3);
  }
  Fixture& Rotation(int node, const std::vector<float>& times, const std::vector<glm::quat>& values) {
    std::vector<float> flat;
    for (const glm::quat& q : values) flat.insert(flat.end(), {q.x, -q.y, -q.z, q.w});
    return Track(node, "rotation", times, flat, TINYGLTF_TYPE_VEC4);
  }
  // The last animation's last sampler.
  tinygltf::AnimationSampler& LastSampler() { return model.animations.back().samplers.back(); }
  tinygltf::AnimationChannel& LastChannel() { return model.animations.back().channels.back(); }

  std::string Bytes() const {
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    tinygltf::Model copy = model;
    writer.WriteGltfSceneToStream(&copy, out, false, true);
    return out.str();
  }

  tinygltf::Model model;

 private:
  void AddNode(const std::string& name, int parent, glm::vec3 gamePosition) {
    tinygltf::Node node;
    node.name = name;
    if (gamePosition != glm::vec3(0)) node.translation = {-gamePosition.x, gamePosition.y, gamePosition.z};
    model.nodes.push_back(node);
    if (parent >= 0) model.nodes[static_cast<size_t>(parent)].children.push_back(static_cast<int>(model.nodes.size()) - 1);
  }

  int Accessor(const std::vector<float>& data, int type) {
    auto& buffer = model.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = data.size() * sizeof(float);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);
    model.bufferViews.push_back(view);
    tinygltf::Accessor a;
    a.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.type = type;
    a.count = data.size() / static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(type)));
    model.accessors.push_back(a);
    return static_cast<int>(model.accessors.size()) - 1;
  }

  Fixture& Track(int node, const std::string& path, const std::vector<float>& times, const std::vector<float>& values,
                 int type) {
    tinygltf::Animation& a = model.animations.back();
    tinygltf::AnimationSampler sampler;
    sampler.input = Accessor(times, TINYGLTF_TYPE_SCALAR);
    sampler.output = Accessor(values, type);
    sampler.interpolation = "LINEAR";
    a.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = static_cast<int>(a.samplers.size()) - 1;
    channel.target_node = node;
    channel.target_path = path;
    a.channels.push_back(channel);
    return *this;
  }
};

// The fixture's node tree as scene objects, at their rest poses, under an inactive root (so a
// player added to it wakes when the test activates it).
inline engine::GameObject* MakeTree(engine::Scene& scene) {
  engine::GameObject* root = scene.CreateObject("Fixture");
  root->SetActive(false);
  engine::GameObject* arm = scene.CreateObject("Arm");
  arm->transform().SetParent(&root->transform(), false);
  arm->transform().SetLocalPosition({1, 0, 0});
  engine::GameObject* hand = scene.CreateObject("Hand");
  hand->transform().SetParent(&arm->transform(), false);
  hand->transform().SetLocalPosition({0, 0, 2});
  return root;
}

}  // namespace clip_fixture
