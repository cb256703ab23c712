// Built-in shapes and glTF binary loading, without a GL device.
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>
#include <sstream>

#include "engine/render/GltfLoader.h"
#include "engine/render/MeshPrimitives.h"

using namespace engine;

namespace {

// Checks the geometry of the built-in shapes and of meshes loaded from glTF, and that the loader
// refuses damaged files. The loader cases mostly follow one path: Triangle builds a small valid
// model, AddAccessor packs its arrays into one buffer, a case alters one detail, ToGlb turns the
// model into bytes in memory, and Load returns a mesh or fails with a reason. FaceNormal serves
// both halves: it takes a direction from index order alone, to hold against the stored normals.
// Its `t` is the offset of a triangle's first index, not the triangle's number.
glm::vec3 FaceNormal(const MeshData& m, size_t t) {
  const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
  return glm::normalize(glm::cross(b - a, c - a));
}

TEST(MeshPrimitives, EveryFaceIsFlatAndFacesOutwardWithinItsSize) {
  struct Case {
    PrimitiveShape shape;
    glm::vec3 halfExtent;
  };
  // The capsule is 2 units tall, twice the height of the others. Plane and quad have a zero half
  // extent, so the size check also proves them flat, to within its 1e-5 allowance for rounding.
  const Case cases[] = {{PrimitiveShape::Box, {0.5f, 0.5f, 0.5f}},     {PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                        {PrimitiveShape::Capsule, {0.5f, 1, 0.5f}},    {PrimitiveShape::Cylinder, {0.5f, 0.5f, 0.5f}},
                        {PrimitiveShape::Plane, {0.5f, 0, 0.5f}},      {PrimitiveShape::Quad, {0.5f, 0.5f, 0}}};
  for (const Case& c : cases) {
    const char* name = NamedEnum<PrimitiveShape>::Name(c.shape);
    const MeshData m = MeshPrimitives::Build(c.shape);
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    for (const glm::vec3& p : m.positions)
      EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p), c.halfExtent + 1e-5f))) << name;
    // The bound on t + 2 keeps the loop from reading past the end if the index count were not a
    // multiple of three.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const glm::vec3 n = FaceNormal(m, t);
      // All three corner normals must lie within about 2.5 degrees of the face's own. Faces
      // pointing different ways therefore cannot share a vertex, and smooth normals on the sphere
      // would fail here.
      for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(m.normals[m.indices[t + k]], n), 0.999f) << name << " flat";
      // The solid shapes are convex and centred on the origin, so the vector from the origin to a
      // triangle's middle points outward. Plane and quad pass through the origin, where that
      // vector says nothing, so they get a fixed direction instead.
      const glm::vec3 centroid =
          (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) / 3.0f;
      const glm::vec3 outward = c.shape == PrimitiveShape::Plane ? glm::vec3(0, 1, 0)
                                : c.shape == PrimitiveShape::Quad ? glm::vec3(0, 0, -1)
                                                                  : centroid;
      EXPECT_GT(glm::dot(n, outward), 0) << name << " triangle " << t / 3 << " faces inward";
    }
  }
  EXPECT_EQ(MeshPrimitives::Get(PrimitiveShape::Box), MeshPrimitives::Get(PrimitiveShape::Box)) << "built once";
  EXPECT_EQ(MeshPrimitives::Get(PrimitiveShape::None), nullptr);
}

// Writes `values` into the model's buffer and adds an accessor for them.
template <class T>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int componentType, int type, bool normalized = false) {
  // The model must already have its first buffer. Zero bytes then pad the data to a multiple of 4,
  // because glTF wants each array aligned to its component size. In Triangle the three 16-bit
  // indices end at byte 90, so the next array starts at 92.
  auto& data = model.buffers[0].data;
  while (data.size() % 4) data.push_back(0);
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = data.size();
  view.byteLength = values.size() * sizeof(T);
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  data.insert(data.end(), bytes, bytes + view.byteLength);
  model.bufferViews.push_back(view);
  tinygltf::Accessor a;
  a.bufferView = static_cast<int>(model.bufferViews.size() - 1);
  a.componentType = componentType;
  a.type = type;
  a.normalized = normalized;
  // Counts elements, not single values: nine floats read as VEC3 are 36 bytes / (4 * 3) = 3
  // elements.
  a.count = values.size() * sizeof(T) / static_cast<size_t>(tinygltf::GetComponentSizeInBytes(componentType) *
                                                              tinygltf::GetNumComponentsInType(type));
  model.accessors.push_back(a);
  // Attributes, indices and skins refer to an accessor by this position in the list.
  return static_cast<int>(model.accessors.size() - 1);
}

std::string ToGlb(const tinygltf::Model& model) {
  tinygltf::TinyGLTF writer;
  std::ostringstream out;
  // The two flags ask for compact JSON and for the binary container, so the result is a .glb held
  // in memory and no file is touched.
  EXPECT_TRUE(writer.WriteGltfSceneToStream(&model, out, false, true));
  return out.str();
}

// One triangle in the XY plane facing +Z (glTF's front), red vertex colours, a blue-ish base
// colour, placed 2 up by its node; with `skinned`, two joints instead of the node placement.
tinygltf::Model Triangle(bool skinned) {
  tinygltf::Model model;
  model.buffers.resize(1);
  tinygltf::Primitive prim;
  prim.mode = TINYGLTF_MODE_TRIANGLES;
  // In this order the corners run counter-clockwise seen from +Z: (b - a) x (c - a) = (-1, 1, 0) x
  // (-1, 0, 0) = (0, 0, 1). That agrees with the normals below.
  prim.attributes["POSITION"] = AddAccessor<float>(model, {1, 0, 0, 0, 1, 0, 0, 0, 0}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
  prim.attributes["NORMAL"] = AddAccessor<float>(model, {0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
  // The last argument marks the bytes as normalized, so 255 is read as 1.0.
  prim.attributes["COLOR_0"] =
      AddAccessor<uint8_t>(model, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                           TINYGLTF_TYPE_VEC4, true);
  prim.indices = AddAccessor<uint16_t>(model, {0, 1, 2}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
  tinygltf::Material material;
  material.pbrMetallicRoughness.baseColorFactor = {1, 0.5, 1, 1};
  model.materials.push_back(material);
  prim.material = 0;
  tinygltf::Mesh mesh;
  mesh.primitives.push_back(prim);
  model.meshes.push_back(mesh);

  tinygltf::Node node;
  node.mesh = 0;
  node.translation = {0, 2, 0};
  if (skinned) {
    model.meshes[0].primitives[0].attributes["JOINTS_0"] = AddAccessor<uint16_t>(
        model, {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4);
    model.meshes[0].primitives[0].attributes["WEIGHTS_0"] = AddAccessor<float>(
        model, {0.75f, 0.25f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
    std::vector<float> ibm(32, 0);
    // Two 4 x 4 identity matrices back to back. Steps of 5 walk a diagonal: 0, 5, 10, 15 in the
    // first and 16, 21, 26, 31 in the second.
    for (int i = 0; i < 4; ++i) ibm[i * 5] = ibm[16 + i * 5] = 1;
    // glTF matrices are stored column by column, so element 12 begins the fourth column and is the
    // X translation.
    ibm[16 + 12] = 3;  // the second joint's inverse bind moves +3 in X
    tinygltf::Skin skin;
    skin.inverseBindMatrices = AddAccessor<float>(model, ibm, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    // These are node numbers. JOINTS_0 holds positions in this list instead: joint 0 is node 1,
    // the hip, and joint 1 is node 2, the knee.
    skin.joints = {1, 2};
    model.skins.push_back(skin);
    node.skin = 0;
    tinygltf::Node hip, knee;
    hip.name = "Hip";
    knee.name = "Knee";
    hip.children = {2};
    node.children = {};
    model.nodes = {node, hip, knee};
    model.scenes.push_back(tinygltf::Scene());
    // Only the mesh node and the hip are roots; the knee is reached as the hip's child.
    model.scenes[0].nodes = {0, 1};
  } else {
    model.nodes = {node};
    model.scenes.push_back(tinygltf::Scene());
    model.scenes[0].nodes = {0};
  }
  model.defaultScene = 0;
  model.asset.version = "2.0";
  return model;
}

TEST(GltfLoader, MirrorsXKeepsOutwardSidesAndBakesTheBaseColour) {
  std::string error;
  auto mesh = GltfLoader::Load(ToGlb(Triangle(false)), error);
  ASSERT_TRUE(mesh) << error;
  ASSERT_EQ(mesh->positions.size(), 3u);
  EXPECT_EQ(mesh->positions[0], glm::vec3(-1, 2, 0)) << "X mirrored, node translation applied";
  EXPECT_EQ(mesh->positions[1], glm::vec3(0, 3, 0));
  EXPECT_EQ(mesh->normals[0], glm::vec3(0, 0, 1));
  // Mirroring X alone would turn the triangle over: its corners become (-1, 2, 0), (0, 3, 0), (0,
  // 2, 0), whose cross product points to -Z. The positions keep their file order, so the loader
  // has to change the index order to face +Z again.
  EXPECT_GT(glm::dot(FaceNormal(*mesh, 0), mesh->normals[0]), 0.999f) << "the triangle still faces its normal";
  EXPECT_EQ(mesh->colors[0], glm::u8vec4(255, 0, 0, 255)) << "vertex colour times base colour";
  EXPECT_TRUE(mesh->joints.empty());
}

TEST(GltfLoader, ReadsTheSkin) {
  std::string error;
  auto mesh = GltfLoader::Load(ToGlb(Triangle(true)), error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->positions[0], glm::vec3(-1, 0, 0)) << "a skinned mesh is placed by its joints, not its node";
  ASSERT_EQ(mesh->joints.size(), 3u);
  EXPECT_EQ(mesh->joints[0], glm::u16vec4(0, 1, 0, 0));
  EXPECT_EQ(mesh->weights[0], glm::vec4(0.75f, 0.25f, 0, 0));
  EXPECT_EQ(mesh->jointNames, (std::vector<std::string>{"Hip", "Knee"}));
  ASSERT_EQ(mesh->inverseBindMatrices.size(), 2u);
  EXPECT_EQ(glm::vec3(mesh->inverseBindMatrices[1][3]), glm::vec3(-3, 0, 0)) << "mirrored like the vertices";
}

TEST(GltfLoader, RejectsBrokenFilesWithAReason) {
  tinygltf::Model badIndex = Triangle(false);
  // The triangle has three vertices, so 7 lies past the last valid index, 2.
  std::vector<uint16_t> outOfRange = {0, 1, 7};
  badIndex.meshes[0].primitives[0].indices =
      AddAccessor<uint16_t>(badIndex, outOfRange, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
  tinygltf::Model noScene = Triangle(false);
  noScene.scenes.clear();
  // With -1 the model names no default scene, so the file has no scene at all instead of a number
  // pointing at a missing one.
  noScene.defaultScene = -1;
  const std::pair<const char*, std::string> cases[] = {
      {"not glTF", "hello, this is not a model"}, {"an index past the vertices", ToGlb(badIndex)}, {"no scene", ToGlb(noScene)}};
  for (const auto& [what, bytes] : cases) {
    std::string error;
    EXPECT_FALSE(GltfLoader::Load(bytes, error)) << what;
    // A failed load must say why: an empty mesh pointer with no text would leave the caller
    // nothing to report.
    EXPECT_FALSE(error.empty()) << what;
  }
}

}  // namespace

namespace {

// A .glb made of one JSON chunk and no binary one, for files our writer would never produce.
std::string GlbOfJson(std::string json) {
  while (json.size() % 4) json += ' ';
  // A .glb starts with a 12-byte header (magic, version 2, total length), and each chunk has 8
  // bytes of its own (length, type). Chunk lengths must be multiples of 4, hence the spaces added
  // above; both lengths count them. Ten characters of JSON become 12, for a total of 32 bytes.
  std::string out;
  // Copies the number in the machine's own byte order. The format wants the low byte first, so
  // this relies on a little-endian host.
  const auto put32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
  out += "glTF";
  put32(2);
  put32(static_cast<uint32_t>(12 + 8 + json.size()));
  put32(static_cast<uint32_t>(json.size()));
  out += "JSON";
  return out + json;
}

// Node i has node i + 1 as its child twice over: 2^40 paths through 41 nodes.
tinygltf::Model FanOut() {
  tinygltf::Model model = Triangle(false);
  // Copied before the list is cleared, since clearing destroys the original node.
  const tinygltf::Node withMesh = model.nodes[0];
  model.nodes.clear();
  for (int i = 0; i < 40; ++i) {
    tinygltf::Node node;
    node.children = {i + 1, i + 1};
    model.nodes.push_back(node);
  }
  // Lands at index 40, the child that node 39 names twice. The scene still starts at node 0, so a
  // loader following every path would arrive at this mesh 2^40 times.
  model.nodes.push_back(withMesh);
  return model;
}

// Files made to hurt the loader: each is refused with a reason, quickly, without undefined
// behaviour, and without reading anything but its own bytes.
TEST(GltfLoader, HostileFilesAreRefusedWithAReason) {
  tinygltf::Model overflowingCount = Triangle(false);
  // In 64 bits, 12 * (2^62 + 1) is 3 * 2^64 + 12, which wraps to 12. A size check on that product
  // would pass against the 36 bytes really there, so the count has to be checked without letting
  // it overflow.
  overflowingCount.accessors[static_cast<size_t>(overflowingCount.meshes[0].primitives[0].attributes["POSITION"])].count =
      (size_t{1} << 62) + 1;  // 12 bytes a vertex times this wraps round to almost nothing
  tinygltf::Model negativeIndex = Triangle(false);
  // Stored as floats because an unsigned type could not hold -1. Converting a negative or far too
  // large float to an unsigned integer is undefined in C++, so the loader must check the range
  // before it converts.
  negativeIndex.meshes[0].primitives[0].indices =
      AddAccessor<float>(negativeIndex, {0, 1, -1}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
  tinygltf::Model hugeIndex = Triangle(false);
  hugeIndex.meshes[0].primitives[0].indices =
      AddAccessor<float>(hugeIndex, {0, 1, 1e30f}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
  tinygltf::Model badJoint = Triangle(true);
  // The same for joints: the first vertex names -1 as its second joint.
  badJoint.meshes[0].primitives[0].attributes["JOINTS_0"] = AddAccessor<float>(
      badJoint, {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
  tinygltf::Model cycle = Triangle(false);
  // Following children without a limit would never end here.
  cycle.nodes[0].children = {0};
  const std::string outsideFile = GlbOfJson(
      R"({"asset":{"version":"2.0"},"buffers":[{"uri":"/etc/hostname","byteLength":4}],)"
      R"("bufferViews":[{"buffer":0,"byteLength":4}],"scenes":[{"nodes":[]}],"scene":0})");

  const std::pair<const char*, std::string> cases[] = {
      {"an accessor count that overflows", ToGlb(overflowingCount)},
      {"a negative index", ToGlb(negativeIndex)},
      {"an index beyond 32 bits", ToGlb(hugeIndex)},
      {"a negative joint", ToGlb(badJoint)},
      {"shared children", ToGlb(FanOut())},
      {"a node that is its own child", ToGlb(cycle)},
      {"a buffer naming a file", outsideFile},
  };
  for (const auto& [what, bytes] : cases) {
    std::string error;
    EXPECT_FALSE(GltfLoader::Load(bytes, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
  std::string error;
  // The loop above accepts any reason, so this file is loaded once more to check that it is
  // refused for its outside buffer and not for something else.
  GltfLoader::Load(outsideFile, error);
  EXPECT_NE(error.find("may not read other files"), std::string::npos) << error;
}

TEST(GltfLoader, ANotANumberColourReadsAsBlack) {
  tinygltf::Model model = Triangle(false);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  model.meshes[0].primitives[0].attributes["COLOR_0"] = AddAccessor<float>(
      model, {nan, nan, nan, nan, 1, 1, 1, 1, 0.5f, 2, -1, 1}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
  // White, so the vertex colours come through unscaled. Triangle's own base colour would halve the
  // green of the second vertex, which is expected at 255.
  model.materials[0].pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
  std::string error;
  auto mesh = GltfLoader::Load(ToGlb(model), error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->colors[0], glm::u8vec4(0, 0, 0, 0));
  EXPECT_EQ(mesh->colors[1], glm::u8vec4(255, 255, 255, 255));
  // 0.5 * 255 = 127.5 rounds to 128, 2 is cut to 255 and -1 is raised to 0.
  EXPECT_EQ(mesh->colors[2], glm::u8vec4(128, 255, 0, 255)) << "channels are clamped to 0..1";
}

}  // namespace
