// The generated models: every model the game loads exists, reads back as glTF, has the nodes
// the game finds by path, respects its size and vertex budget, is flat-shaded with vertex
// colours, and carries its clips keyed at 30 frames a second.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <glm/glm.hpp>

namespace {

const std::filesystem::path kModels = std::filesystem::path(DD_GENERATED_CONTENT_DIR) / "Models";

// A failed load is recorded with EXPECT, since ASSERT needs a function that returns void. The
// caller then still receives a model, possibly an empty one.
tinygltf::Model LoadModel(const std::string& folder, const std::string& name) {
  tinygltf::Model model;
  tinygltf::TinyGLTF gltf;
  std::string error, warning;
  const auto file = kModels / folder / (name + ".glb");
  EXPECT_TRUE(gltf.LoadBinaryFromFile(&model, &error, &warning, file.string())) << file << ": " << error;
  return model;
}

// Paths of every node below the scene's root ("Base/Chasis"), and the root's name.
std::map<std::string, int> NodePaths(const tinygltf::Model& model, std::string* rootName) {
  std::map<std::string, int> paths;
  // Paths need one unambiguous root. Otherwise the map is empty and rootName stays as the caller
  // set it, which makes the root name check fail too.
  if (model.scenes.empty() || model.scenes[0].nodes.size() != 1) return paths;
  const int root = model.scenes[0].nodes[0];
  *rootName = model.nodes[root].name;
  // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
  const auto walk = [&](auto& self, int node, const std::string& prefix) -> void {
    for (int child : model.nodes[node].children) {
      // Direct children of the root get no prefix, so paths start below the root, without a
      // leading slash. Siblings with the same name share one path, and the later one replaces the
      // earlier.
      const std::string path = prefix.empty() ? model.nodes[child].name : prefix + "/" + model.nodes[child].name;
      paths[path] = child;
      self(self, child, path);
    }
  };
  walk(walk, root, "");
  return paths;
}

// Copies an accessor's elements into a vector. T must match the stored element exactly, for
// example glm::vec3 for three floats or uint16_t for 16-bit indices, because the bytes are copied
// without conversion.
template <class T>
std::vector<T> Read(const tinygltf::Model& model, int accessor) {
  const tinygltf::Accessor& a = model.accessors.at(accessor);
  const tinygltf::BufferView& v = model.bufferViews.at(a.bufferView);
  std::vector<T> out(a.count);
  // ByteStride gives the view's own stride, or the element size when the view is tightly packed,
  // so interleaved and packed data both work.
  const size_t stride = a.ByteStride(v);
  for (size_t i = 0; i < a.count; ++i) {
    // Three offsets add up: the view in the buffer, the accessor in the view, and the element. In
    // packed vec3 data element 2 starts 24 bytes into the accessor.
    std::memcpy(&out[i], model.buffers[v.buffer].data.data() + v.byteOffset + a.byteOffset + i * stride, sizeof(T));
  }
  return out;
}

// Sums the POSITION counts over primitives. A mesh counts once however many nodes use it, while an
// accessor shared by two primitives counts twice.
size_t VertexCount(const tinygltf::Model& model) {
  size_t count = 0;
  for (const auto& mesh : model.meshes) {
    for (const auto& prim : mesh.primitives) count += model.accessors.at(prim.attributes.at("POSITION")).count;
  }
  return count;
}

// What a model must contain at least. Empty lists demand nothing, and further nodes or clips in
// the file are accepted; only the vertex limit is an upper bound.
struct Expected {
  std::string folder, name;
  std::vector<std::string> nodes;
  std::vector<std::string> clips;
  size_t maxVertices;
};

// Seven fixed paths plus three for each of the four wheels, 19 in all.
std::vector<std::string> CarNodes() {
  std::vector<std::string> nodes = {"Base", "Base/Chasis", "Base/Dust",
                                    "Base/Chasis/Props_Car_dianju_01", "Base/Chasis/Props_Car_HuoJianPao_01",
                                    "Base/Chasis/Props_Car_penghuoqi_01_L", "Base/Chasis/Props_Car_penghuoqi_01_R"};
  for (const char* w : {"RL", "RR", "FL", "FR"}) {
    nodes.push_back(std::string("Base/Trail") + w);
    nodes.push_back(std::string("Base/Wheel") + w);
    nodes.push_back(std::string("Base/Wheel") + w + "/WheelObject");
  }
  return nodes;
}

const std::vector<std::string> kZombieClips = {"idle1", "idle2", "idle3", "idle4", "idle5", "idle6",
                                               "idle7", "idle8", "idle9", "run1",  "run2",  "run3",
                                               "run4",  "jump1", "attack1", "attack2"};
const std::vector<std::string> kActorClips = {"jump1",   "idle1", "idle2", "run1", "attack1",
                                              "attack2", "hit1",  "hit2",  "hit3", "death1"};
const std::vector<std::string> kZombieNames = {
    "Anim_JS_jiangshi01",   "Anim_JS_jiangshi01_2", "Anim_JS_jiangshi01_3", "Anim_JS_jiangshi01_4",
    "Anim_JS_jiangshi02",   "Anim_JS_jiangshi02_2", "Anim_JS_jiangshi02_3", "Anim_JS_jiangshi02_4",
    "Anim_JS_jiangshi_xiaocou02"};

// Twelve types in four variants give 48 names, from "Car01" and "Car01_2" to "Car12_4". Numbers
// below 10 are padded with a zero. The manifest test expects the same 48.
std::vector<std::string> CarNames() {
  std::vector<std::string> names;
  for (int t = 1; t <= 12; ++t) {
    const std::string type = (t < 10 ? "Car0" : "Car") + std::to_string(t);
    for (const char* suffix : {"", "_2", "_3", "_4"}) names.push_back(type + suffix);
  }
  return names;
}

// The table behind the load, shading and clip tests. A model added here is checked by all three,
// and one with an empty clip list is skipped by the clip test.
std::vector<Expected> Everything() {
  std::vector<Expected> all;
  for (const std::string& car : CarNames()) all.push_back({"Cars", car, CarNodes(), {}, 2000});
  for (const std::string& z : kZombieNames) {
    all.push_back({"Zombies", z, {"Bip001", "Bip001/Bip001 Pelvis", "Body"}, kZombieClips, 800});
  }
  all.push_back({"Enemies", "Anim_JS_jiangshi_jixie05", {"Bip001", "Bip001/car", "Bip001/Bip001 Pelvis"}, kActorClips, 2000});
  all.push_back({"Enemies", "Anim_JS_jiangshi_xiaocou03", {"Bip001", "Bip001/Bip001 Pelvis"}, kActorClips, 2000});
  for (const char* prop : {"Model_Car_dianchipao_01", "Props_Car_HuoJianPao_01", "Missile", "Props_Car_dianju_01",
                           "Money", "Model_TaiZi_01"}) {
    all.push_back({"Props", prop, {}, {}, 2000});
  }
  all.push_back({"Props", "Props_Car_dilei_01", {"Mesh_Zhangai_DiLei_01"}, {}, 2000});
  all.push_back({"Props", "Model_props_zhuangpei_01", {"car"}, {"fit"}, 2000});
  for (const char* s : {"Ground_Sand", "Ground_Grass", "Wall_01", "Garage_Turntable"}) {
    all.push_back({"Scenery", s, {}, {}, 2000});
  }
  return all;
}

TEST(ModelTest, EveryModelLoadsWithItsNodesClipsAndBudget) {
  for (const Expected& e : Everything()) {
    SCOPED_TRACE(e.folder + "/" + e.name);
    const tinygltf::Model model = LoadModel(e.folder, e.name);
    std::string root;
    const auto paths = NodePaths(model, &root);
    EXPECT_EQ(root, e.name) << "the root node is named after the model";
    // count looks the path up without inserting it, as operator[] would.
    for (const std::string& node : e.nodes) EXPECT_TRUE(paths.count(node)) << "missing node " << node;
    std::vector<std::string> clips;
    for (const auto& anim : model.animations) clips.push_back(anim.name);
    for (const std::string& clip : e.clips) {
      EXPECT_NE(std::find(clips.begin(), clips.end(), clip), clips.end()) << "missing clip " << clip;
    }
    // A file that loads but holds no geometry would meet the upper limit, so zero is ruled out
    // separately.
    EXPECT_GT(VertexCount(model), 0u);
    EXPECT_LE(VertexCount(model), e.maxVertices);
  }
}

TEST(ModelTest, MeshesAreFlatShadedAndVertexColoured) {
  for (const Expected& e : Everything()) {
    SCOPED_TRACE(e.folder + "/" + e.name);
    const tinygltf::Model model = LoadModel(e.folder, e.name);
    for (const auto& mesh : model.meshes) {
      for (const auto& prim : mesh.primitives) {
        ASSERT_TRUE(prim.attributes.count("COLOR_0")) << mesh.name;
        const auto pos = Read<glm::vec3>(model, prim.attributes.at("POSITION"));
        const auto nrm = Read<glm::vec3>(model, prim.attributes.at("NORMAL"));
        // Indices are read as 16-bit values, so the files must store them that way.
        const auto idx = Read<uint16_t>(model, prim.indices);
        ASSERT_EQ(idx.size() % 3, 0u);
        for (size_t t = 0; t < idx.size(); t += 3) {
          // The cross product of two edges gives the face direction from the winding: (0,0,0),
          // (1,0,0), (0,1,0) faces +Z. A triangle without area normalizes to NaN, which fails the
          // comparison below, so such triangles are rejected as well.
          const glm::vec3 face = glm::normalize(glm::cross(pos[idx[t + 1]] - pos[idx[t]], pos[idx[t + 2]] - pos[idx[t]]));
          for (int k = 0; k < 3; ++k) {
            // For unit normals 0.999 allows about 2.6 degrees. All three corners must agree with
            // the face, so faces at an angle to each other cannot share vertices.
            ASSERT_GT(glm::dot(face, nrm[idx[t + k]]), 0.999f) << mesh.name << " triangle " << t / 3;
          }
        }
      }
    }
  }
}

// Bind-pose extent of a model's meshes along one axis (nodes without rotation, as built).
glm::vec2 Extent(const tinygltf::Model& model, int axis) {
  // The range starts inverted so that the first mesh sets both ends. A model without meshes keeps
  // a negative extent and fails the minimum size check.
  glm::vec2 range(1e9f, -1e9f);
  std::vector<glm::vec3> offset(model.nodes.size(), glm::vec3(0.0f));
  // The position is passed by value, so each child starts from its parent's place and siblings do
  // not add up. Rotation and scale are not applied.
  const auto place = [&](auto& self, int node, glm::vec3 at) -> void {
    const auto& n = model.nodes[node];
    // A node without a stored translation has an empty vector here and stays at its parent's
    // position.
    if (n.translation.size() == 3) at += glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
    if (n.mesh >= 0) {
      for (const auto& prim : model.meshes[n.mesh].primitives) {
        // glTF requires minimum and maximum on POSITION accessors, so the extent comes from them
        // without reading vertices.
        const auto& a = model.accessors[prim.attributes.at("POSITION")];
        // glTF ignores the node transform of a skinned mesh, so only rigid meshes are shifted by
        // their node's position.
        const glm::vec3 shift = n.skin >= 0 ? glm::vec3(0.0f) : at;
        range.x = std::min(range.x, static_cast<float>(a.minValues[axis]) + shift[axis]);
        range.y = std::max(range.y, static_cast<float>(a.maxValues[axis]) + shift[axis]);
      }
    }
    for (int child : n.children) self(self, child, at);
  };
  place(place, model.scenes[0].nodes[0], glm::vec3(0.0f));
  return range;
}

TEST(ModelTest, SizesFitTheGamesScale) {
  // The axis indexes x, y, z: 1 measures height, since glTF is Y-up, and for the cars 2 and 0
  // measure length and width. Both limits are inclusive.
  struct Size {
    std::string folder, name;
    int axis;
    float min, max;
  };
  std::vector<Size> sizes = {{"Zombies", "Anim_JS_jiangshi_xiaocou02", 1, 0.8f, 1.0f},
                             {"Enemies", "Anim_JS_jiangshi_jixie05", 1, 2.3f, 2.7f}};
  for (const std::string& z : kZombieNames) sizes.push_back({"Zombies", z, 1, 0.8f, 1.0f});
  for (const std::string& car : CarNames()) {
    sizes.push_back({"Cars", car, 2, 1.4f, 2.1f});
    sizes.push_back({"Cars", car, 0, 0.8f, 1.3f});
  }
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.folder + "/" + s.name + " axis " + std::to_string(s.axis));
    const glm::vec2 range = Extent(LoadModel(s.folder, s.name), s.axis);
    EXPECT_GE(range.y - range.x, s.min);
    EXPECT_LE(range.y - range.x, s.max);
  }
}

TEST(ModelTest, ZombiesAreSkinnedToTheirSkeleton) {
  for (const std::string& z : kZombieNames) {
    SCOPED_TRACE(z);
    const tinygltf::Model model = LoadModel("Zombies", z);
    ASSERT_EQ(model.skins.size(), 1u);
    const auto& skin = model.skins[0];
    // tinygltf uses -1 for an absent index, so this has to hold before the value selects an
    // accessor.
    ASSERT_GE(skin.inverseBindMatrices, 0);
    // Each joint needs its own inverse bind matrix, matched by position in the list.
    EXPECT_EQ(model.accessors[skin.inverseBindMatrices].count, skin.joints.size());
    std::vector<std::string> bones;
    for (int j : skin.joints) bones.push_back(model.nodes[j].name);
    for (const char* bone : {"Bip001", "Bip001 Pelvis", "Bip001 Head"}) {
      EXPECT_NE(std::find(bones.begin(), bones.end(), bone), bones.end()) << bone;
    }
    const auto& prim = model.meshes.at(0).primitives.at(0);
    ASSERT_TRUE(prim.attributes.count("JOINTS_0") && prim.attributes.count("WEIGHTS_0"));
    for (const glm::vec4& w : Read<glm::vec4>(model, prim.attributes.at("WEIGHTS_0"))) {
      // Weights that do not sum to 1 would scale the blended position and pull the vertex towards
      // or away from the origin.
      ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-5f);
    }
  }
}

// Clips are keyed at 30 frames a second; a looping clip ends in the pose it starts with.
TEST(ModelTest, ClipsAreKeyedAtThirtyFramesAndLoopsClose) {
  for (const Expected& e : Everything()) {
    if (e.clips.empty()) continue;
    const tinygltf::Model model = LoadModel(e.folder, e.name);
    for (const auto& anim : model.animations) {
      SCOPED_TRACE(e.name + " " + anim.name);
      // Both extras must exist before they are read below; the loop flag decides whether the
      // closing pose is compared.
      ASSERT_TRUE(anim.extras.Has("loop") && anim.extras.Has("frameRate"));
      EXPECT_EQ(anim.extras.Get("frameRate").GetNumberAsInt(), 30);
      const bool loop = anim.extras.Get("loop").Get<bool>();
      for (const auto& ch : anim.channels) {
        const auto& sampler = anim.samplers[ch.sampler];
        const auto times = Read<float>(model, sampler.input);
        // With fewer than two keys the spacing loop would have nothing to compare and would pass.
        ASSERT_GE(times.size(), 2u);
        for (size_t i = 1; i < times.size(); ++i) ASSERT_NEAR(times[i] - times[i - 1], 1.0f / 30.0f, 1e-5f);
        if (!loop) continue;
        const size_t n = model.accessors[sampler.output].count;
        // Rotations are read as four floats and every other path as three, which fits translation
        // and scale. Morph weights are single numbers and would not fit this branch.
        if (ch.target_path == "rotation") {
          const auto q = Read<glm::vec4>(model, sampler.output);
          // q and -q are the same rotation, so the sign of the dot product is dropped. The limit
          // of 0.9999 allows about 1.6 degrees between the first and last key.
          EXPECT_GT(std::abs(glm::dot(q.front(), q[n - 1])), 0.9999f) << model.nodes[ch.target_node].name;
        } else {
          const auto v = Read<glm::vec3>(model, sampler.output);
          EXPECT_LT(glm::length(v.front() - v[n - 1]), 1e-4f) << model.nodes[ch.target_node].name;
        }
      }
    }
  }
}

// glTF puts a model's left on +X (the engine's loader mirrors X into the game's axes), so the
// nodes named left must sit at positive x in the files.
TEST(ModelTest, FilesUseGltfAxesWithTheLeftOnPlusX) {
  struct Case {
    std::string folder, name, node;
    bool left;
  };
  const Case cases[] = {
      {"Cars", "Car01", "Base/WheelFL", true},
      {"Cars", "Car01", "Base/WheelRR", false},
      {"Cars", "Car05_3", "Base/Chasis/Props_Car_penghuoqi_01_L", true},
      {"Zombies", "Anim_JS_jiangshi02", "Bip001/Bip001 Pelvis/Bip001 L Thigh", true},
      {"Enemies", "Anim_JS_jiangshi_jixie05", "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R UpperArm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.node);
    const tinygltf::Model model = LoadModel(c.folder, c.name);
    std::string root;
    const auto paths = NodePaths(model, &root);
    ASSERT_TRUE(paths.count(c.node));
    // This is the node's own translation relative to its parent; the offsets of the nodes above it
    // are not added.
    const auto& t = model.nodes[paths.at(c.node)].translation;
    // An omitted translation leaves the vector empty, so the size is checked before t[0] is read.
    ASSERT_EQ(t.size(), 3u);
    // Both sides are compared as booleans: a left node needs x above zero, and a node at exactly
    // zero counts as not left.
    EXPECT_EQ(t[0] > 0.0, c.left);
  }
}

// Models of several rigid meshes also ship each mesh as a part of its own, listed in the
// manifest by node path; a car's body and wheels are among them.
TEST(ModelTest, RigidModelsShipTheirMeshesAsParts) {
  std::ifstream in(kModels / "manifest.json");
  // A missing or malformed manifest makes parse throw, which gtest reports as a failure of this
  // test.
  const nlohmann::json manifest = nlohmann::json::parse(in);
  int cars = 0;
  for (const auto& model : manifest.at("models")) {
    const auto& parts = model.at("parts");
    if (model.at("kind") == "car") {
      ++cars;
      for (const char* node : {"Base/Chasis", "Base/WheelFL/WheelObject", "Base/WheelRR/WheelObject"}) {
        EXPECT_TRUE(parts.contains(node)) << model.at("name") << " " << node;
      }
    }
    // The parts object maps a node path to a file; a model with an empty object simply adds no
    // checks.
    for (const auto& [node, path] : parts.items()) {
      tinygltf::Model part;
      tinygltf::TinyGLTF gltf;
      std::string error, warning;
      // Manifest paths start at the content folder, not at kModels, and carry no extension.
      const auto file = std::filesystem::path(DD_GENERATED_CONTENT_DIR) / (path.get<std::string>() + ".glb");
      ASSERT_TRUE(gltf.LoadBinaryFromFile(&part, &error, &warning, file.string())) << file << ": " << error;
      EXPECT_EQ(part.meshes.size(), 1u) << file;
    }
  }
  // The count shows that the car checks really ran, since an empty manifest list would pass the
  // loop. It equals the 12 types times 4 variants in CarNames.
  EXPECT_EQ(cars, 48);
}

}  // namespace
