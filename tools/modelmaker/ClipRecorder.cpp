/*
 * Samples a recipe into one pose per key, then turns the poses into channels of absolute local
 * values. All poses are gathered first, because a node touched in only one frame still needs keys
 * in the others.
 */
#include "tools/modelmaker/ClipRecorder.h"

#include <map>
#include <set>
#include <vector>

namespace modelmaker {

namespace {

template <class Fn>
void ForEachTouched(const std::vector<Pose>& poses, Fn visit) {
  // Sets drop repeats and sort by name, so the channel order does not depend on the recipe's
  // order.
  std::set<std::string> rotated, moved, scaled;
  for (const Pose& pose : poses) {
    for (const auto& [node, _] : pose.Rotations()) rotated.insert(node);
    for (const auto& [node, _] : pose.Offsets()) moved.insert(node);
    for (const auto& [node, _] : pose.Scales()) scaled.insert(node);
  }
  for (const std::string& node : rotated) visit(node, Channel::Rotation);
  for (const std::string& node : moved) visit(node, Channel::Translation);
  for (const std::string& node : scaled) visit(node, Channel::Scale);
}

// A pose holds changes relative to rest: rotations multiply after the rest rotation, offsets add,
// scales multiply. An untouched node yields its rest value.
glm::vec4 KeyValue(const NodeSpec& rest, const Pose& pose, const std::string& node, Channel channel) {
  switch (channel) {
    case Channel::Rotation: {
      const auto it = pose.Rotations().find(node);
      const glm::quat q = glm::normalize(
          it == pose.Rotations().end() ? rest.rotation : rest.rotation * Pose::Euler(it->second));
      return {q.x, q.y, q.z, q.w};
    }
    case Channel::Translation: {
      const auto it = pose.Offsets().find(node);
      return {rest.translation + (it == pose.Offsets().end() ? glm::vec3(0.0f) : it->second), 0.0f};
    }
    case Channel::Scale: {
      const auto it = pose.Scales().find(node);
      return {rest.scale * (it == pose.Scales().end() ? glm::vec3(1.0f) : it->second), 0.0f};
    }
  }
  return {};
}

}  // namespace

ClipSpec ClipRecorder::Record(const ModelSpec& spec, const std::string& name, int frames, bool loop, float unit,
                              const Recipe& recipe) {
  std::vector<Pose> poses;
  // Both ends count, so 30 frames give 31 poses; frames must be at least 1 because the phase
  // divides by it.
  for (int f = 0; f <= frames; ++f) {
    poses.emplace_back(unit);
    recipe(static_cast<float>(f) / static_cast<float>(frames), poses.back());
  }
  ClipSpec clip;
  clip.name = name;
  clip.frames = frames;
  clip.loop = loop;
  ForEachTouched(poses, [&](const std::string& node, Channel channel) {
    ChannelSpec ch;
    // The index is used directly, so recipes may name only nodes the model has.
    ch.node = spec.Find(node);
    ch.channel = channel;
    for (const Pose& pose : poses) ch.values.push_back(KeyValue(spec.nodes[ch.node], pose, node, channel));
    clip.channels.push_back(std::move(ch));
  });
  return clip;
}

}  // namespace modelmaker
