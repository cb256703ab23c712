/*
 * Translates a ModelSpec into a glTF 2.0 model and saves it as one binary file. Build adds meshes,
 * nodes, the skin and the clips in turn, all writing their arrays through one packer into a single
 * buffer and keeping the accessor numbers it returns. Positions, normals, rotations and bind
 * matrices pass through GltfAxes on the way, so everything has to be converted alike or parts and
 * animation would disagree. Meshes and nodes keep their order, which lets indices from the spec be
 * used unchanged.
 */
#include "tools/modelmaker/GlbWriter.h"

#include <cstring>
#include <utility>
#include <map>
#include <stdexcept>

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include "tools/modelmaker/GltfAxes.h"

namespace modelmaker {

namespace {

// Appends typed arrays to the model's single buffer and describes them with accessors.
class BufferPacker {
 public:
  // Holds a reference, so the model must outlive the packer.
  explicit BufferPacker(tinygltf::Model& model) : model_(model) { model_.buffers.resize(1); }

  template <class T>
  int Add(const std::vector<T>& items, int componentType, int type, int target, bool withBounds = false) {
    // Padding to 4 bytes first keeps each array aligned as glTF demands: three 16-bit indices take
    // 6 bytes, so the next array starts at 8.
    std::vector<unsigned char>& data = model_.buffers[0].data;
    while (data.size() % 4 != 0) data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    // Read after the padding and before the insert; at any other moment it would not be the start
    // of this array.
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(T);
    // A target of 0 is passed for data that is neither vertices nor indices, such as key times and
    // bind matrices.
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    model_.bufferViews.push_back(view);

    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model_.bufferViews.size()) - 1;
    // Nothing checks these against T, so the caller must pass the pair that describes the item's
    // real layout.
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = items.size();
    if (withBounds) SetBounds(accessor, items);
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

 private:
  template <class T>
  static void SetBounds(tinygltf::Accessor& accessor, const std::vector<T>& items) {
    // Reads each item as a run of floats, so bounds may only be asked for float types; a vec3
    // gives 3 components.
    constexpr int kComponents = sizeof(T) / sizeof(float);
    accessor.minValues.assign(kComponents, 1e30);
    accessor.maxValues.assign(kComponents, -1e30);
    for (const T& item : items) {
      const float* f = reinterpret_cast<const float*>(&item);
      for (int c = 0; c < kComponents; ++c) {
        accessor.minValues[c] = std::min(accessor.minValues[c], static_cast<double>(f[c]));
        accessor.maxValues[c] = std::max(accessor.maxValues[c], static_cast<double>(f[c]));
      }
    }
  }

  tinygltf::Model& model_;
};

// Vertices are stored as whole records while each attribute gets its own array, so this copies one
// field out of every vertex.
template <class T, class F>
std::vector<T> Column(const std::vector<Vertex>& vertices, F field) {
  std::vector<T> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) out.push_back(field(v));
  return out;
}

tinygltf::Material MakeMaterial(Surface surface) {
  tinygltf::Material m;
  // White leaves the look to the vertex colours, which glTF multiplies with this factor.
  m.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
  switch (surface) {
    case Surface::Matte:
      m.name = "Matte";
      m.pbrMetallicRoughness.metallicFactor = 0.0;
      m.pbrMetallicRoughness.roughnessFactor = 0.9;
      break;
    case Surface::Gloss:
      m.name = "Gloss";
      m.pbrMetallicRoughness.metallicFactor = 0.0;
      m.pbrMetallicRoughness.roughnessFactor = 0.25;
      break;
    case Surface::Metal:
      m.name = "Metal";
      m.pbrMetallicRoughness.metallicFactor = 0.8;
      m.pbrMetallicRoughness.roughnessFactor = 0.35;
      break;
    case Surface::Glow:
      m.name = "Glow";
      m.pbrMetallicRoughness.metallicFactor = 0.0;
      m.pbrMetallicRoughness.roughnessFactor = 1.0;
      m.emissiveFactor = {1, 1, 1};
      break;
  }
  return m;
}

int MaterialFor(tinygltf::Model& model, std::map<Surface, int>& materials, Surface surface) {
  // The current material count is the index a new entry will get. If the surface is already known,
  // emplace changes nothing and the stored index is returned, so each surface yields one material
  // per model.
  auto [it, added] = materials.emplace(surface, static_cast<int>(model.materials.size()));
  if (added) model.materials.push_back(MakeMaterial(surface));
  return it->second;
}

void AddMesh(tinygltf::Model& model, BufferPacker& packer, std::map<Surface, int>& materials, const MeshSpec& mesh) {
  const std::vector<Vertex>& v = mesh.geometry.Vertices();
  // An empty mesh stops the build; leaving it out quietly would shift the numbers of later meshes,
  // which nodes refer to.
  if (v.empty()) throw std::logic_error("empty mesh " + mesh.name);
  constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
  constexpr int kArray = TINYGLTF_TARGET_ARRAY_BUFFER;
  tinygltf::Primitive prim;
  prim.mode = TINYGLTF_MODE_TRIANGLES;
  // Bounds are requested for positions alone, the one vertex attribute for which glTF requires
  // them.
  prim.attributes["POSITION"] = packer.Add(Column<glm::vec3>(v, [](const Vertex& x) { return GltfAxes::Point(x.position); }),
                                           kFloat, TINYGLTF_TYPE_VEC3, kArray, true);
  prim.attributes["NORMAL"] = packer.Add(Column<glm::vec3>(v, [](const Vertex& x) { return GltfAxes::Point(x.normal); }),
                                         kFloat, TINYGLTF_TYPE_VEC3, kArray);
  prim.attributes["COLOR_0"] =
      packer.Add(Column<glm::vec4>(v, [](const Vertex& x) { return x.color; }), kFloat, TINYGLTF_TYPE_VEC4, kArray);
  prim.attributes["TEXCOORD_0"] =
      packer.Add(Column<glm::vec2>(v, [](const Vertex& x) { return x.uv; }), kFloat, TINYGLTF_TYPE_VEC2, kArray);
  if (mesh.skinned) {
    // Joint numbers are positions in the skin's joint list, not node indices.
    prim.attributes["JOINTS_0"] = packer.Add(Column<glm::u16vec4>(v, [](const Vertex& x) { return x.joints; }),
                                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, kArray);
    prim.attributes["WEIGHTS_0"] =
        packer.Add(Column<glm::vec4>(v, [](const Vertex& x) { return x.weights; }), kFloat, TINYGLTF_TYPE_VEC4, kArray);
  }
  // The mirror turns every triangle round; swapping two corners keeps its outward side out.
  std::vector<uint16_t> indices = mesh.geometry.Indices();
  for (size_t t = 0; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
  prim.indices = packer.Add(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR,
                            TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
  prim.material = MaterialFor(model, materials, mesh.surface);
  tinygltf::Mesh out;
  out.name = mesh.name;
  out.primitives.push_back(prim);
  model.meshes.push_back(out);
}

std::vector<double> Doubles(const float* f, int n) { return std::vector<double>(f, f + n); }

// A parent must stand before its children in the spec, since a child is entered in the parent's
// list as soon as it is read.
void AddNodes(tinygltf::Model& model, const ModelSpec& spec) {
  tinygltf::Scene scene;
  for (size_t i = 0; i < spec.nodes.size(); ++i) {
    const NodeSpec& n = spec.nodes[i];
    tinygltf::Node node;
    node.name = n.name;
    const glm::vec3 t = GltfAxes::Point(n.translation);
    const glm::quat r = GltfAxes::Rotation(n.rotation);
    // Identity transforms are left out, as glTF assumes them when the fields are absent.
    if (t != glm::vec3(0.0f)) node.translation = Doubles(glm::value_ptr(t), 3);
    if (r != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) node.rotation = {r.x, r.y, r.z, r.w};
    // Scale is written as it is: mirroring an axis does not change the size along it.
    if (n.scale != glm::vec3(1.0f)) node.scale = Doubles(glm::value_ptr(n.scale), 3);
    node.mesh = n.mesh;
    // The model has at most one skin, so its number is known here although AddSkin runs later.
    if (n.mesh >= 0 && spec.meshes[n.mesh].skinned) node.skin = 0;
    model.nodes.push_back(node);
    if (n.parent < 0) {
      scene.nodes.push_back(static_cast<int>(i));
    } else {
      model.nodes[n.parent].children.push_back(static_cast<int>(i));
    }
  }
  model.scenes.push_back(scene);
  model.defaultScene = 0;
}

void AddSkin(tinygltf::Model& model, BufferPacker& packer, const ModelSpec& spec) {
  if (spec.joints.empty()) return;
  tinygltf::Skin skin;
  skin.name = spec.name + "_Skin";
  skin.joints = spec.joints;
  skin.skeleton = spec.joints.front();
  std::vector<glm::mat4> inverseBinds;
  // One matrix per joint in the order of skin.joints, each taking a mesh vertex into the joint's
  // rest space. The rest pose is converted before it is inverted, so it matches the converted
  // vertices.
  for (int joint : spec.joints) inverseBinds.push_back(glm::inverse(GltfAxes::Matrix(spec.GlobalRest(joint))));
  skin.inverseBindMatrices = packer.Add(inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
  model.skins.push_back(skin);
}

// All channels of a clip share one time array. Times run from 0 to frames / kFrameRate with both
// ends included, so there is one key more than frames.
void AddClip(tinygltf::Model& model, BufferPacker& packer, const ClipSpec& clip) {
  std::vector<float> times;
  for (int f = 0; f <= clip.frames; ++f) times.push_back(static_cast<float>(f) / kFrameRate);
  const int input = packer.Add(times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0);
  // glTF requires bounds on key times; they ascend, so the first and last are the limits.
  model.accessors[input].minValues = {times.front()};
  model.accessors[input].maxValues = {times.back()};
  tinygltf::Animation anim;
  anim.name = clip.name;
  for (const ChannelSpec& ch : clip.channels) {
    // Each key needs exactly one value, as samplers pair times and outputs by position.
    if (ch.values.size() != times.size()) throw std::logic_error("clip " + clip.name + ": key count mismatch");
    tinygltf::AnimationSampler sampler;
    sampler.input = input;
    sampler.interpolation = "LINEAR";
    if (ch.channel == Channel::Rotation) {
      std::vector<glm::vec4> xyzw;
      for (const glm::vec4& v : ch.values) {
        // Keys hold x, y, z, w, but the glm constructor takes w first.
        const glm::quat q = GltfAxes::Rotation(glm::quat(v.w, v.x, v.y, v.z));
        xyzw.emplace_back(q.x, q.y, q.z, q.w);
      }
      sampler.output = packer.Add(xyzw, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 0);
    } else {
      std::vector<glm::vec3> xyz;
      for (const glm::vec4& v : ch.values) {
        // Offsets are points in space and get converted, scales do not, just as for the nodes'
        // rest values.
        xyz.push_back(ch.channel == Channel::Translation ? GltfAxes::Point(glm::vec3(v)) : glm::vec3(v));
      }
      sampler.output = packer.Add(xyz, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 0);
    }
    anim.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = static_cast<int>(anim.samplers.size()) - 1;
    channel.target_node = ch.node;
    channel.target_path = ch.channel == Channel::Rotation      ? "rotation"
                          : ch.channel == Channel::Translation ? "translation"
                                                               : "scale";
    anim.channels.push_back(channel);
  }
  // glTF has no field of its own for looping or frame rate, so both travel as extras for the
  // loader to read.
  tinygltf::Value::Object extras;
  extras["loop"] = tinygltf::Value(clip.loop);
  extras["frameRate"] = tinygltf::Value(static_cast<int>(kFrameRate));
  anim.extras = tinygltf::Value(extras);
  model.animations.push_back(anim);
}

}  // namespace

tinygltf::Model GlbWriter::Build(const ModelSpec& spec) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "DeadDrift modelmaker";
  // The packer creates the buffer, so it has to exist before anything is added.
  BufferPacker packer(model);
  std::map<Surface, int> materials;
  for (const MeshSpec& mesh : spec.meshes) AddMesh(model, packer, materials, mesh);
  AddNodes(model, spec);
  AddSkin(model, packer, spec);
  for (const ClipSpec& clip : spec.clips) AddClip(model, packer, clip);
  model.buffers[0].name = spec.name;
  return model;
}

void GlbWriter::Write(const ModelSpec& spec, const std::filesystem::path& file) {
  tinygltf::Model model = Build(spec);
  // The target folder must exist before the file can be opened in it.
  std::filesystem::create_directories(file.parent_path());
  tinygltf::TinyGLTF gltf;
  // The flags embed images and buffers, turn off pretty printing and choose the binary container,
  // so the result is one self-contained file.
  if (!gltf.WriteGltfSceneToFile(&model, file.string(), true, true, false, true)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace modelmaker
