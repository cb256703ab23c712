/*
 * Turns the animations of a parsed glTF model into node clips whose tracks find their targets by
 * path. Load() first has NodePaths walk the default scene and give each reachable node a path,
 * then AnimationReader checks and converts the channels one at a time. Parsing, scene choice and
 * accessor reading are shared with GltfLoader. The first channel that cannot be converted fails
 * the whole load, and the reason travels up through the one `error` string that all the steps
 * write to.
 */
#include "engine/render/GltfAnimationLoader.h"

#include <tiny_gltf.h>

#include <algorithm>

#include "engine/render/GltfLoader.h"

namespace engine {
namespace {

using tinygltf::Model;
using Track = NodeClip::Track;

// Every node's path below the scene's root node; nodes outside the scene keep no path.
class NodePaths {
 public:
  NodePaths(const Model& model, const tinygltf::Scene& scene) : paths_(model.nodes.size()), found_(model.nodes.size()) {
    // A single root gets the empty path, so its child "Hips" is just "Hips" and the next level
    // "Hips/Spine". With several roots the same child would be "Rig/Hips" under a root named
    // "Rig".
    const bool oneRoot = scene.nodes.size() == 1;
    for (int root : scene.nodes) Visit(model, root, oneRoot ? "" : Name(model, root), 0);
  }

  // False when the node is not part of the scene.
  bool Get(int node, std::string& path) const {
    if (node < 0 || static_cast<size_t>(node) >= found_.size() || !found_[static_cast<size_t>(node)]) return false;
    path = paths_[static_cast<size_t>(node)];
    return true;
  }

 private:
  static std::string Name(const Model& model, int node) { return model.nodes[static_cast<size_t>(node)].name; }

  void Visit(const Model& model, int node, const std::string& path, int depth) {
    // Marking nodes as found ends cycles, and a node reached twice keeps its first path. Nothing
    // is reported here: a node left without a path matters only when a channel targets it, and
    // Get() then returns false.
    if (node < 0 || static_cast<size_t>(node) >= model.nodes.size() || found_[static_cast<size_t>(node)] || depth > 64)
      return;
    found_[static_cast<size_t>(node)] = true;
    paths_[static_cast<size_t>(node)] = path;
    for (int child : model.nodes[static_cast<size_t>(node)].children) {
      if (child < 0 || static_cast<size_t>(child) >= model.nodes.size()) continue;
      Visit(model, child, path.empty() ? Name(model, child) : path + "/" + Name(model, child), depth + 1);
    }
  }

  std::vector<std::string> paths_;
  std::vector<bool> found_;
};

bool PropertyOf(const std::string& target, NodeClip::Property& property) {
  if (target == "translation") property = NodeClip::Property::Translation;
  else if (target == "rotation") property = NodeClip::Property::Rotation;
  else if (target == "scale") property = NodeClip::Property::Scale;
  else return false;
  return true;
}

bool InterpolationOf(const std::string& name, NodeClip::Interpolation& interpolation) {
  // The parser may leave the name empty, and glTF's default is linear.
  if (name.empty() || name == "LINEAR") interpolation = NodeClip::Interpolation::Linear;
  else if (name == "STEP") interpolation = NodeClip::Interpolation::Step;
  else return false;
  return true;
}

// glTF puts +X on the model's left: a mirrored point negates x, a mirrored rotation turns the
// other way about the mirrored axis.
glm::vec4 ToGameAxes(NodeClip::Property property, const std::array<float, 16>& v) {
  switch (property) {
    case NodeClip::Property::Translation: return {-v[0], v[1], v[2], 0};
    // Components are in x, y, z, w order. A quarter turn about +Y, (0, 0.71, 0, 0.71), becomes (0,
    // -0.71, 0, 0.71), the quarter turn the other way.
    case NodeClip::Property::Rotation: return {v[0], -v[1], -v[2], v[3]};
    case NodeClip::Property::Scale: return {v[0], v[1], v[2], 0};
  }
  return {};
}

class AnimationReader {
 public:
  AnimationReader(const Model& model, const NodePaths& paths, std::string& error)
      : model_(model), paths_(paths), error_(error) {}

  bool Read(const tinygltf::Animation& animation, NodeClip& clip) {
    clip.name = animation.name;
    // A "loop" that is not a boolean, such as 1, is ignored and the clip keeps its default.
    if (animation.extras.Has("loop") && animation.extras.Get("loop").IsBool())
      clip.loop = animation.extras.Get("loop").Get<bool>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      Track track;
      if (!Channel(animation, channel, track)) {
        // Channel() has put its reason in error_ by now; this adds which animation it came from.
        error_ = "animation \"" + animation.name + "\": " + error_;
        return false;
      }
      // The clip lasts as long as its longest track: tracks ending at 1.0 and 2.5 seconds give
      // 2.5.
      clip.length = std::max(clip.length, track.times.empty() ? 0.0f : track.times.back());
      clip.tracks.push_back(std::move(track));
    }
    return true;
  }

 private:
  bool Channel(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel, Track& track) {
    if (!PropertyOf(channel.target_path, track.property)) {
      error_ = "channel of \"" + channel.target_path + "\" cannot be played";
      return false;
    }
    // A channel without a target node has a negative index, which Get() refuses too.
    if (!paths_.Get(channel.target_node, track.node)) {
      error_ = "a channel targets node " + std::to_string(channel.target_node) + ", which is not in the scene";
      return false;
    }
    if (channel.sampler < 0 || static_cast<size_t>(channel.sampler) >= animation.samplers.size()) {
      error_ = "a channel names a missing sampler";
      return false;
    }
    const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<size_t>(channel.sampler)];
    if (!InterpolationOf(sampler.interpolation, track.interpolation)) {
      error_ = "interpolation " + sampler.interpolation + " is not supported";
      return false;
    }
    std::vector<std::array<float, 16>> times, values;
    if (!GltfLoader::ReadAccessor(model_, sampler.input, times, error_) ||
        !GltfLoader::ReadAccessor(model_, sampler.output, values, error_))
      return false;
    const int width = track.property == NodeClip::Property::Rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
    // Indexing the accessors needs no range check here, since ReadAccessor() has already refused
    // indices that do not exist. The types must be checked, because it pads every element to 16
    // floats and a short one would otherwise pass as zeros.
    if (model_.accessors[static_cast<size_t>(sampler.input)].type != TINYGLTF_TYPE_SCALAR ||
        model_.accessors[static_cast<size_t>(sampler.output)].type != width) {
      error_ = "the keys of node \"" + track.node + "\" have the wrong type for " + channel.target_path;
      return false;
    }
    // Linear and step tracks have one value per time, so times[i] and values[i] below belong
    // together.
    if (times.empty() || values.size() != times.size()) {
      error_ = "node \"" + track.node + "\" has " + std::to_string(values.size()) + " keys for " +
               std::to_string(times.size()) + " times";
      return false;
    }
    for (size_t i = 0; i < times.size(); ++i) {
      // Equal neighbouring times pass, which allows a jump at one instant. The negated comparison
      // also refuses a NaN next to another time, where a plain "less than" would let it through.
      if (i > 0 && !(times[i][0] >= times[i - 1][0])) {
        error_ = "the key times of node \"" + track.node + "\" go backwards";
        return false;
      }
      track.times.push_back(times[i][0]);
      track.values.push_back(ToGameAxes(track.property, values[i]));
    }
    return true;
  }

  const Model& model_;
  const NodePaths& paths_;
  std::string& error_;
};

}  // namespace

std::optional<std::vector<NodeClip>> GltfAnimationLoader::Load(const std::string& bytes, std::string& error) {
  Model model;
  if (!GltfLoader::Parse(bytes, model, error)) return std::nullopt;
  const tinygltf::Scene* scene = GltfLoader::DefaultScene(model, error);
  if (!scene) return std::nullopt;
  const NodePaths paths(model, *scene);
  // The reader holds references to the model, the paths and `error`, so all three must outlive it.
  AnimationReader reader(model, paths, error);
  std::vector<NodeClip> clips(model.animations.size());
  for (size_t i = 0; i < clips.size(); ++i)
    if (!reader.Read(model.animations[i], clips[i])) return std::nullopt;
  return clips;
}

}  // namespace engine
