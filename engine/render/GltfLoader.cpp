/*
 * Reads a glTF binary into one merged mesh in the game's axes. Parse() decodes the bytes with file
 * access shut off, DefaultScene() picks the scene, and Reader walks its node trees, appending each
 * triangle primitive to the shared MeshData with its node's transform and the X mirror baked in.
 * Numeric data comes in through ReadAccessor(), which checks bounds before it touches a buffer.
 * Each step returns false with a reason in `error`, and Load() then drops the partly filled mesh.
 */
#include "engine/render/GltfLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using tinygltf::Model;

// Negates x. It is its own inverse, so a whole matrix is carried into the mirrored axes by
// multiplying with it on both sides, and a point by multiplying once.
const glm::mat4 kMirrorX = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));

// Reporting success without decoding lets a model load whatever image format it embeds.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;  // textures come from the resource layer, not from inside models
}

// Models are read from their own bytes only: a buffer or image "uri" naming a file (anywhere on
// the machine) is refused. Embedded data: uris are decoded by the parser without these.
// Every name "exists", so that the read below is what refuses it, with the reason.
bool AnyFileExists(const std::string&, void*) { return true; }
// The path stays as the model wrote it, with nothing expanded.
std::string SamePath(const std::string& path, void*) { return path; }
// Appends to the message, since the parser may already have put text there, and accepts a null
// `error`.
bool NoFileRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
  if (error) *error += "a model may not read other files (" + path + ")\n";
  return false;
}
bool NoFileWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Whether `count` elements of `elementSize` bytes, `stride` apart from `offset`, end within
// `limit` bytes; written so that no sum or product can overflow.
bool Fits(size_t offset, size_t stride, size_t count, size_t elementSize, size_t limit) {
  // Each subtraction runs only after the comparison that keeps it from wrapping below zero. Room
  // for one element is demanded even when `count` is 0.
  if (offset > limit || elementSize > limit - offset) return false;
  // The last element starts (count - 1) strides in. With offset 4, stride 16, size 12 and limit
  // 48, (48 - 4 - 12) / 16 = 2, so three elements fit and a fourth does not. `stride` must not be
  // zero; ReadAccessor() checks that first.
  return count == 0 || count - 1 <= (limit - offset - elementSize) / stride;
}

// A colour channel in 0..1 to 8 bits; NaN reads as 0.
uint8_t ChannelByte(float v) {
  // Written as a negated comparison because NaN fails every comparison and would slip past "v <=
  // 0".
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

// A stored index read as a float: only a whole number in [0, limit) is one.
bool IsIndex(float v, double limit) { return v >= 0.0f && static_cast<double>(v) < limit && v == std::floor(v); }

// Reads one component from raw bytes. The wider types are copied with memcpy because `p` is only a
// byte position in a buffer and need not be aligned for them.
float ComponentAsFloat(const unsigned char* p, int componentType, bool normalized) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, 4);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? *p / 255.0f : *p;
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const auto v = static_cast<float>(static_cast<int8_t>(*p));
      // Signed bytes reach -128, and -128 / 127 is about -1.008, so the result is held at -1. The
      // 16-bit case below does the same.
      return normalized ? std::max(v / 127.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? v / 65535.0f : v;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      int16_t v;
      std::memcpy(&v, p, 2);
      return normalized ? std::max(v / 32767.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return static_cast<float>(v);
    }
  }
  return 0;
}

}  // namespace

// Expands each element into 16 floats, whatever its type: a VEC3 fills the first three and the
// rest stay 0. Callers that must tell a VEC3 from a VEC4 have to look at the accessor's type
// themselves. On failure `out` is left as it was.
bool GltfLoader::ReadAccessor(const Model& model, int index, std::vector<std::array<float, 16>>& out, std::string& error) {
  if (index < 0 || static_cast<size_t>(index) >= model.accessors.size()) {
    error = "accessor " + std::to_string(index) + " does not exist";
    return false;
  }
  const tinygltf::Accessor& a = model.accessors[static_cast<size_t>(index)];
  if (a.sparse.isSparse || a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model.bufferViews.size()) {
    error = "accessor " + std::to_string(index) + " is sparse or has no buffer view";
    return false;
  }
  const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(a.bufferView)];
  const int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
  // For a view without a stride of its own this is the packed element size; a layout the parser
  // finds invalid gives a negative value, refused below.
  const int stride = a.ByteStride(view);
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size() || components <= 0 ||
      components > 16 || componentSize <= 0 || stride <= 0) {
    error = "accessor " + std::to_string(index) + " has an unknown layout";
    return false;
  }
  const auto& data = model.buffers[static_cast<size_t>(view.buffer)].data;
  const size_t elementSize = static_cast<size_t>(components * componentSize);
  const auto step = static_cast<size_t>(stride);
  // The elements must fit in the view as well as in the buffer: the view's declared length is the
  // file's own claim and may itself run past the data.
  if (view.byteOffset > data.size() || !Fits(view.byteOffset, step, a.count, elementSize, data.size()) ||
      !Fits(a.byteOffset, step, a.count, elementSize, view.byteLength) ||
      !Fits(view.byteOffset + a.byteOffset, step, a.count, elementSize, data.size())) {
    error = "accessor " + std::to_string(index) + " reads past the end of its buffer";
    return false;
  }
  const size_t start = view.byteOffset + a.byteOffset;
  // By now the count cannot exceed the buffer's size in bytes, so a false count in a small file
  // cannot ask for a huge allocation.
  out.assign(a.count, {});
  for (size_t i = 0; i < a.count; ++i) {
    const unsigned char* element = data.data() + start + i * static_cast<size_t>(stride);
    for (int c = 0; c < components; ++c)
      out[i][static_cast<size_t>(c)] =
          ComponentAsFloat(element + c * componentSize, a.componentType, a.normalized);
  }
  return true;
}

namespace {

// The node's transform relative to its parent. A full matrix takes precedence over separate
// translation, rotation and scale; parts that are absent count as identity.
glm::mat4 NodeMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    glm::mat4 m;
    // Both glTF and glm store matrices column by column, so the 16 numbers copy straight across.
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
    return m;
  }
  glm::mat4 m(1.0f);
  if (node.translation.size() == 3)
    m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
  // glTF stores x, y, z, w, while glm's constructor takes w first.
  if (node.rotation.size() == 4)
    m *= glm::mat4_cast(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                  static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
  // Multiplied in last, so it acts on a point first: scale 2 with translation 5 takes x = 1 to 7.
  if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
  return m;
}

// Walks the node trees and appends what it finds to one MeshData. skin_ and visited_ last for the
// whole walk, so one Reader has to serve all the roots of a scene for the single-skin and
// visit-once rules to hold across them.
class Reader {
 public:
  Reader(const Model& model, MeshData& out, std::string& error) : model_(model), out_(out), error_(error) {}

  // Handles a node and then its children, depth first, handing down the accumulated transform. The
  // depth limit bounds the recursion, so a long chain of nodes cannot exhaust the stack.
  bool Node(int index, const glm::mat4& parent, int depth) {
    if (index < 0 || static_cast<size_t>(index) >= model_.nodes.size() || depth > 64) {
      error_ = "bad node " + std::to_string(index);
      return false;
    }
    // Shared children would multiply the work with every level (and a cycle never ends).
    if (visited_.empty()) visited_.assign(model_.nodes.size(), false);
    if (visited_[static_cast<size_t>(index)]) {
      error_ = "node " + std::to_string(index) + " is reached twice: the nodes must form trees";
      return false;
    }
    visited_[static_cast<size_t>(index)] = true;
    const tinygltf::Node& node = model_.nodes[static_cast<size_t>(index)];
    const glm::mat4 world = parent * NodeMatrix(node);
    if (node.mesh >= 0) {
      if (static_cast<size_t>(node.mesh) >= model_.meshes.size()) {
        error_ = "node " + std::to_string(index) + " names a missing mesh";
        return false;
      }
      // A skinned mesh is placed by its joints, not by its node.
      if (node.skin >= 0 && !Skin(node.skin)) return false;
      for (const auto& primitive : model_.meshes[static_cast<size_t>(node.mesh)].primitives)
        if (!Primitive(primitive, node.skin >= 0 ? glm::mat4(1.0f) : world)) return false;
    }
    for (int child : node.children)
      if (!Node(child, world, depth + 1)) return false;
    return true;
  }

 private:
  // Records the model's one skin the first time a node uses it; further nodes with the same skin
  // return early, so the joints are not added twice. The caller passes only indices of 0 or more.
  bool Skin(int index) {
    if (static_cast<size_t>(index) >= model_.skins.size()) {
      error_ = "missing skin " + std::to_string(index);
      return false;
    }
    if (skin_ >= 0) {
      if (skin_ == index) return true;
      error_ = "more than one skin in one model";
      return false;
    }
    skin_ = index;
    const tinygltf::Skin& skin = model_.skins[static_cast<size_t>(index)];
    // Joint numbers in the vertices are positions in this list, so a joint whose node does not
    // exist still takes a place, with an empty name.
    for (int joint : skin.joints)
      out_.jointNames.push_back(joint >= 0 && static_cast<size_t>(joint) < model_.nodes.size()
                                    ? model_.nodes[static_cast<size_t>(joint)].name
                                    : std::string());
    // Identity is what glTF prescribes for a skin without matrices, and it also fills in for
    // joints past the end of a short list.
    out_.inverseBindMatrices.assign(skin.joints.size(), glm::mat4(1.0f));
    if (skin.inverseBindMatrices < 0) return true;
    std::vector<std::array<float, 16>> m;
    if (!GltfLoader::ReadAccessor(model_, skin.inverseBindMatrices, m, error_)) return false;
    // Mirroring on both sides keeps the matrices in step with the mirrored positions: one that
    // moves points by +3 in x becomes one that moves them by -3.
    for (size_t i = 0; i < m.size() && i < out_.inverseBindMatrices.size(); ++i)
      out_.inverseBindMatrices[i] = kMirrorX * glm::make_mat4(m[i].data()) * kMirrorX;
    return true;
  }

  // Reads an optional attribute. One that is absent succeeds with `out` empty, which callers test
  // for; one that is present must have `count` elements, since all attributes are indexed by the
  // same vertex number.
  bool Attribute(const tinygltf::Primitive& p, const char* name, std::vector<std::array<float, 16>>& out,
                 size_t count) {
    out.clear();
    auto it = p.attributes.find(name);
    if (it == p.attributes.end()) return true;
    if (!GltfLoader::ReadAccessor(model_, it->second, out, error_)) return false;
    if (out.size() != count) {
      error_ = std::string("attribute ") + name + " has a different vertex count than POSITION";
      return false;
    }
    return true;
  }

  // White when there is no usable material, so that multiplying by it leaves the vertex colours
  // unchanged.
  glm::vec4 BaseColor(int material) const {
    if (material < 0 || static_cast<size_t>(material) >= model_.materials.size()) return glm::vec4(1.0f);
    const auto& f = model_.materials[static_cast<size_t>(material)].pbrMetallicRoughness.baseColorFactor;
    return f.size() == 4 ? glm::vec4(f[0], f[1], f[2], f[3]) : glm::vec4(1.0f);
  }

  // Appends one primitive's vertices and triangles to the mesh. `world` places them; skinned
  // primitives come with identity.
  bool Primitive(const tinygltf::Primitive& p, const glm::mat4& world) {
    // The parser uses -1 for a mode that is not set, and glTF's default is triangles.
    if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) return true;  // points and lines are not drawn
    auto position = p.attributes.find("POSITION");
    if (position == p.attributes.end()) {
      error_ = "a primitive has no POSITION";
      return false;
    }
    std::vector<std::array<float, 16>> pos, nrm, col, uv, joints, weights, idx;
    if (!GltfLoader::ReadAccessor(model_, position->second, pos, error_)) return false;
    const size_t n = pos.size();
    if (!Attribute(p, "NORMAL", nrm, n) || !Attribute(p, "COLOR_0", col, n) || !Attribute(p, "TEXCOORD_0", uv, n) ||
        !Attribute(p, "JOINTS_0", joints, n) || !Attribute(p, "WEIGHTS_0", weights, n))
      return false;
    if (p.indices >= 0 && !GltfLoader::ReadAccessor(model_, p.indices, idx, error_)) return false;

    // The inverse transpose keeps normals perpendicular under uneven scaling: where x is stretched
    // by 2, the normal's x is halved before it is normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    const glm::vec4 base = BaseColor(p.material);
    // Needed because ReadAccessor() leaves a missing fourth component at 0, which would make
    // colours without alpha fully transparent; they get 1 below.
    const int colorComponents =
        col.empty() ? 0 : tinygltf::GetNumComponentsInType(static_cast<uint32_t>(
                              model_.accessors[static_cast<size_t>(p.attributes.at("COLOR_0"))].type));
    // Taken before this primitive's vertices are added. Its indices count from its own first
    // vertex and need this offset in the merged mesh.
    const uint32_t first = static_cast<uint32_t>(out_.positions.size());
    for (size_t i = 0; i < n; ++i) {
      const glm::vec3 local(pos[i][0], pos[i][1], pos[i][2]);
      // The mirror is applied after the node's transform, so the node hierarchy itself is computed
      // in glTF's axes.
      out_.positions.push_back(glm::vec3(kMirrorX * world * glm::vec4(local, 1)));
      // Without normals the up vector is a placeholder until FlatNormals() runs; vertices that are
      // in no triangle with an area keep it.
      const glm::vec3 normal = nrm.empty() ? glm::vec3(0, 1, 0) : glm::vec3(nrm[i][0], nrm[i][1], nrm[i][2]);
      out_.normals.push_back(glm::vec3(kMirrorX * glm::vec4(glm::normalize(normalMatrix * normal), 0)));
      glm::vec4 c = base;
      if (!col.empty()) c *= glm::vec4(col[i][0], col[i][1], col[i][2], colorComponents == 4 ? col[i][3] : 1.0f);
      out_.colors.push_back(glm::u8vec4(ChannelByte(c.x), ChannelByte(c.y), ChannelByte(c.z), ChannelByte(c.w)));
      out_.uvs.push_back(uv.empty() ? glm::vec2(0) : glm::vec2(uv[i][0], uv[i][1]));
      if (!joints.empty()) {
        // Checked before the conversion to 16 bits, as converting an out-of-range float to an
        // integer is undefined.
        for (int j = 0; j < 4; ++j)
          if (!IsIndex(joints[i][static_cast<size_t>(j)], 65536.0)) {
            error_ = "a joint index is not a whole number from 0 to 65535";
            return false;
          }
        out_.joints.push_back(glm::u16vec4(joints[i][0], joints[i][1], joints[i][2], joints[i][3]));
        // Joints without weights bind the vertex wholly to its first joint.
        out_.weights.push_back(weights.empty() ? glm::vec4(1, 0, 0, 0)
                                               : glm::vec4(weights[i][0], weights[i][1], weights[i][2], weights[i][3]));
      }
    }
    std::vector<uint32_t> tri;
    // Without indices, each three consecutive vertices form a triangle.
    if (idx.empty()) {
      for (size_t i = 0; i < n; ++i) tri.push_back(static_cast<uint32_t>(i));
    } else {
      for (const auto& e : idx) {
        // Refuses negative, fractional and NaN values as well as large ones, so the cast below is
        // exact.
        if (!IsIndex(e[0], static_cast<double>(n))) {
          error_ = "an index points past the vertices";
          return false;
        }
        tri.push_back(static_cast<uint32_t>(e[0]));
      }
    }
    // The mirror turns every triangle round; a node transform that mirrors turns it back.
    const bool flip = glm::determinant(glm::mat3(world)) > 0;
    // One or two indices left over at the end make no triangle and are ignored.
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
      if (tri[t] >= n || tri[t + 1] >= n || tri[t + 2] >= n) {
        error_ = "an index points past the vertices";
        return false;
      }
      out_.indices.push_back(first + tri[t]);
      // With first = 100 and flip set, the triangle 0, 1, 2 is stored as 100, 102, 101.
      out_.indices.push_back(first + tri[flip ? t + 2 : t + 1]);
      out_.indices.push_back(first + tri[flip ? t + 1 : t + 2]);
    }
    // Comes last because it works from the stored indices and the mirrored positions.
    if (nrm.empty()) FlatNormals(first);
    return true;
  }

  // Face normals for a primitive that came without any; a vertex shared by several faces
  // keeps the normal of the last one.
  void FlatNormals(uint32_t firstVertex) {
    for (size_t t = 0; t + 2 < out_.indices.size(); t += 3) {
      const uint32_t a = out_.indices[t], b = out_.indices[t + 1], c = out_.indices[t + 2];
      // Skips triangles of earlier primitives. Testing one corner is enough, since the three
      // corners of a triangle come from the same primitive.
      if (a < firstVertex) continue;
      // The winding already accounts for the mirror, so this points out of the front face: corners
      // (0,0,0), (0,0,2), (2,0,0) give (0,4,0), which normalises to straight up.
      const glm::vec3 n = glm::cross(out_.positions[b] - out_.positions[a], out_.positions[c] - out_.positions[a]);
      const float len = glm::length(n);
      // A triangle without area has no direction; skipping it avoids dividing by zero.
      if (len > 0) out_.normals[a] = out_.normals[b] = out_.normals[c] = n / len;
    }
  }

  const Model& model_;
  MeshData& out_;
  std::string& error_;
  int skin_ = -1;
  std::vector<bool> visited_;
};

}  // namespace

// Used for meshes and animations alike. The callbacks must be set before the load call, which is
// where the parser resolves images and buffers.
bool GltfLoader::Parse(const std::string& bytes, Model& model, std::string& error) {
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(SkipImage, nullptr);
  loader.SetFsCallbacks({AnyFileExists, SamePath, NoFileRead, NoFileWrite, nullptr});
  std::string warn;
  // The parser reports a bad file through its return value and `error`; it throws nothing.
  const bool ok = loader.LoadBinaryFromMemory(&model, &error, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<unsigned int>(bytes.size()));
  // Callers show `error` to explain a failure, so it must not stay empty.
  if (!ok && error.empty()) error = "not a glTF binary file";
  return ok;
}

// The result points into `model` and is valid only while that model lives and its scenes stay
// unchanged.
const tinygltf::Scene* GltfLoader::DefaultScene(const Model& model, std::string& error) {
  if (model.scenes.empty()) {
    error = "the file has no scene";
    return nullptr;
  }
  // A file that names no default scene has a negative index here and gets its first scene.
  const size_t scene = model.defaultScene >= 0 ? static_cast<size_t>(model.defaultScene) : 0;
  if (scene >= model.scenes.size()) {
    error = "the default scene does not exist";
    return nullptr;
  }
  return &model.scenes[scene];
}

std::optional<MeshData> GltfLoader::Load(const std::string& bytes, std::string& error) {
  Model model;
  if (!Parse(bytes, model, error)) return std::nullopt;
  const tinygltf::Scene* scene = DefaultScene(model, error);
  if (!scene) return std::nullopt;
  MeshData data;
  Reader reader(model, data, error);
  for (int node : scene->nodes)
    if (!reader.Node(node, glm::mat4(1.0f), 0)) return std::nullopt;
  // Primitives of points or lines are skipped without an error, so a file holding only those is
  // caught here.
  if (data.indices.empty()) {
    error = "the file has no triangles";
    return std::nullopt;
  }
  return data;
}

}  // namespace engine
