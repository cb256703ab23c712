/*
 * Loads a binary glTF file and turns it into a ModelObject: parents and rest transforms come from
 * the node list, clips from the animations, and the renderer from the first usable skinned node.
 * The read helpers copy accessor data without touching its axes; RestOf, ClipOf and RendererOf
 * convert afterwards through GltfAxes. Rest poses, keys, vertices and inverse bind matrices all
 * need that same conversion, or skinning would mix two coordinate systems. Node indices stay as in
 * the file, because curves, parents and skin joints refer to nodes by them.
 */
#include "tools/animbaker/GltfModelLoader.h"

#include <cstring>
#include <stdexcept>
#include <type_traits>

#include <tiny_gltf.h>

#include "tools/modelmaker/GltfAxes.h"

namespace animbaker {

namespace {

// Reads accessor `index` as `T` items (float, or unsigned short joints widened as needed).
template <class T, class Component>
std::vector<T> ReadAs(const tinygltf::Model& model, int index) {
  const tinygltf::Accessor& a = model.accessors.at(index);
  // An accessor without a buffer view carries -1 here, which at() turns into an exception.
  const tinygltf::BufferView& view = model.bufferViews.at(a.bufferView);
  const int components = tinygltf::GetNumComponentsInType(a.type);
  // The stride is the view's own when it has one, else the packed element size, so interleaved
  // attributes read correctly.
  const size_t stride = a.ByteStride(view);
  const unsigned char* base = model.buffers.at(view.buffer).data.data() + view.byteOffset + a.byteOffset;
  std::vector<T> out(a.count);
  for (size_t i = 0; i < a.count; ++i) {
    // Copies as many components as both sides have: a three-component translation key read into a
    // vec4 fills x, y and z and leaves w alone.
    for (int c = 0; c < components && c < static_cast<int>(sizeof(T) / sizeof(out[i][0])); ++c) {
      Component value;
      // Copying through memcpy avoids reading a Component from an address that may not be aligned
      // for it.
      std::memcpy(&value, base + i * stride + c * sizeof(Component), sizeof(Component));
      out[i][c] = static_cast<std::remove_reference_t<decltype(out[i][0])>>(value);
    }
  }
  return out;
}

std::vector<glm::mat4> ReadMatrices(const tinygltf::Model& model, int index) {
  const tinygltf::Accessor& a = model.accessors.at(index);
  const tinygltf::BufferView& view = model.bufferViews.at(a.bufferView);
  std::vector<glm::mat4> out(a.count);
  // One block copy for all matrices relies on them being tightly packed floats. No transposing is
  // needed, as glTF and glm both store matrices column by column.
  std::memcpy(out.data(), model.buffers.at(view.buffer).data.data() + view.byteOffset + a.byteOffset,
              a.count * sizeof(glm::mat4));
  return out;
}

std::vector<float> ReadScalars(const tinygltf::Model& model, int index) {
  const tinygltf::Accessor& a = model.accessors.at(index);
  const tinygltf::BufferView& view = model.bufferViews.at(a.bufferView);
  const size_t stride = a.ByteStride(view);
  const unsigned char* base = model.buffers.at(view.buffer).data.data() + view.byteOffset + a.byteOffset;
  std::vector<float> out(a.count);
  for (size_t i = 0; i < a.count; ++i) std::memcpy(&out[i], base + i * stride, sizeof(float));
  return out;
}

using modelmaker::GltfAxes;

// Properties the node does not give have empty arrays, so the size checks leave the identity
// defaults of NodeTransform in place. Scale is taken over unchanged, because mirroring an axis
// does not alter scale factors along the axes.
NodeTransform RestOf(const tinygltf::Node& n) {
  NodeTransform t;
  if (n.translation.size() == 3) {
    t.translation = GltfAxes::Point(glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
  }
  if (n.rotation.size() == 4) {
    // glTF stores quaternions as x, y, z, w while this constructor takes w first, hence index 3 in
    // front.
    t.rotation = GltfAxes::Rotation(glm::quat(n.rotation[3], n.rotation[0], n.rotation[1], n.rotation[2]));
  }
  if (n.scale.size() == 3) t.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
  return t;
}

AnimClip ClipOf(const tinygltf::Model& model, const tinygltf::Animation& anim) {
  AnimClip clip;
  clip.name = anim.name;
  if (anim.extras.Has("frameRate")) clip.frameRate = static_cast<float>(anim.extras.Get("frameRate").GetNumberAsDouble());
  if (anim.extras.Has("loop")) clip.loop = anim.extras.Get("loop").Get<bool>();
  for (const tinygltf::AnimationChannel& ch : anim.channels) {
    const tinygltf::AnimationSampler& sampler = anim.samplers.at(ch.sampler);
    NodeCurve curve;
    curve.node = ch.target_node;
    curve.times = ReadScalars(model, sampler.input);
    // The clip lasts until the latest key of its channels: channels ending at 0.8 and 1.2 give
    // 1.2. This stands before the check below, so channels that cannot be posed count as well.
    if (!curve.times.empty()) clip.length = std::max(clip.length, curve.times.back());
    const bool poseable = ch.target_path == "translation" || ch.target_path == "rotation" || ch.target_path == "scale";
    if (!poseable || sampler.interpolation == "CUBICSPLINE") {
      // One such channel marks the whole clip, and Bake then reports it instead of baking it. The
      // loop goes on so that length still covers the remaining channels.
      clip.legacy = false;
      continue;
    }
    curve.property = ch.target_path == "rotation"      ? NodeProperty::Rotation
                     : ch.target_path == "translation" ? NodeProperty::Translation
                                                       : NodeProperty::Scale;
    curve.step = sampler.interpolation == "STEP";
    curve.values = ReadAs<glm::vec4, float>(model, sampler.output);
    for (glm::vec4& v : curve.values) {
      // Scale keys pass through this loop unchanged, as in RestOf.
      if (curve.property == NodeProperty::Translation) v = glm::vec4(GltfAxes::Point(glm::vec3(v)), 0.0f);
      if (curve.property == NodeProperty::Rotation) {
        const glm::quat q = GltfAxes::Rotation(glm::quat(v.w, v.x, v.y, v.z));
        v = {q.x, q.y, q.z, q.w};
      }
    }
    clip.curves.push_back(std::move(curve));
  }
  return clip;
}

std::shared_ptr<SkinnedMeshRenderer> RendererOf(const tinygltf::Model& model) {
  for (const tinygltf::Node& node : model.nodes) {
    if (node.skin < 0 || node.mesh < 0) continue;
    const tinygltf::Primitive& prim = model.meshes.at(node.mesh).primitives.at(0);
    // Yields -1 for an absent attribute, matching the negative test below.
    const auto attr = [&](const char* name) { return prim.attributes.count(name) ? prim.attributes.at(name) : -1; };
    if (attr("POSITION") < 0 || attr("JOINTS_0") < 0 || attr("WEIGHTS_0") < 0) continue;
    const tinygltf::Skin& skin = model.skins.at(node.skin);
    // A skin without inverse bind matrices gets one identity per joint, which also satisfies the
    // renderer's check that both lists have the same length.
    std::vector<glm::mat4> inverseBinds = skin.inverseBindMatrices >= 0 ? ReadMatrices(model, skin.inverseBindMatrices)
                                                                         : std::vector<glm::mat4>(skin.joints.size(), glm::mat4(1.0f));
    for (glm::mat4& m : inverseBinds) m = GltfAxes::Matrix(m);
    std::vector<glm::vec3> positions = ReadAs<glm::vec3, float>(model, attr("POSITION"));
    for (glm::vec3& p : positions) p = GltfAxes::Point(p);
    // Joint indices may be stored as bytes or shorts; reading bytes as shorts would fuse two
    // neighbouring indices into one.
    const bool shortJoints =
        model.accessors.at(attr("JOINTS_0")).componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    std::vector<glm::u16vec4> joints = shortJoints ? ReadAs<glm::u16vec4, uint16_t>(model, attr("JOINTS_0"))
                                                   : ReadAs<glm::u16vec4, uint8_t>(model, attr("JOINTS_0"));
    return std::make_shared<SkinnedMeshRenderer>(std::move(positions), std::move(joints),
                                                 ReadAs<glm::vec4, float>(model, attr("WEIGHTS_0")), skin.joints,
                                                 std::move(inverseBinds));
  }
  // The baker answers a null renderer with "anim or smr is null!!".
  return nullptr;
}

}  // namespace

ModelObject GltfModelLoader::Load(const std::filesystem::path& file) {
  tinygltf::Model model;
  tinygltf::TinyGLTF gltf;
  std::string error, warning;
  if (!gltf.LoadBinaryFromFile(&model, &error, &warning, file.string())) {
    throw std::runtime_error("cannot read " + file.string() + ": " + error);
  }
  ModelObject object;
  const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
  // Taking the first root below needs a non-empty node list, so this check has to come first.
  if (model.scenes.empty() || model.scenes[scene].nodes.empty()) throw std::runtime_error(file.string() + ": no scene");
  object.name = model.nodes.at(model.scenes[scene].nodes.front()).name;
  // Each node counts as a root until another node lists it as a child. A child may stand before
  // its parent in the list, since NodeGlobals resolves parents on demand.
  std::vector<int> parents(model.nodes.size(), -1);
  std::vector<NodeTransform> rest;
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    for (int child : model.nodes[i].children) parents.at(child) = static_cast<int>(i);
    rest.push_back(RestOf(model.nodes[i]));
  }
  // Without animations the pointer stays null, even though the node tree has been read.
  if (!model.animations.empty()) {
    std::vector<AnimClip> clips;
    for (const tinygltf::Animation& anim : model.animations) clips.push_back(ClipOf(model, anim));
    object.animation = std::make_shared<ClipAnimation>(std::move(parents), std::move(rest), std::move(clips));
  }
  object.renderer = RendererOf(model);
  return object;
}

}  // namespace animbaker
