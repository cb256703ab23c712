#pragma once
// One clip as the baker plays it: keyed node translations, rotations and scales. A clip that
// also keys something the baker cannot pose (morph weights, cubic-spline curves) is not a
// legacy clip and is skipped by the baker.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace animbaker {

enum class NodeProperty { Translation, Rotation, Scale };

struct NodeCurve {
  int node = -1;
  NodeProperty property = NodeProperty::Rotation;
  bool step = false;               // hold each key instead of interpolating
  std::vector<float> times;        // ascending
  std::vector<glm::vec4> values;   // xyz, or a quaternion as xyzw
};

struct AnimClip {
  std::string name;
  float length = 0.0f;
  float frameRate = 30.0f;
  bool loop = true;
  bool legacy = true;
  std::vector<NodeCurve> curves;
};

// A clip being played, with its play head, as the baker drives it.
struct AnimClipState {
  const AnimClip* clip = nullptr;
  float time = 0.0f;
  const std::string& Name() const { return clip->name; }
};

}  // namespace animbaker
