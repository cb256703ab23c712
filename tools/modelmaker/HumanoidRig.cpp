/*
 * Lays out a twelve-bone skeleton as nodes that carry only an offset from their parent bone, so
 * moving a bone takes its children along.
 */
#include "tools/modelmaker/HumanoidRig.h"

namespace modelmaker {

int HumanoidRig::Build(ModelSpec& spec, int parent, const Proportions& p, bool skin) {
  const size_t first = spec.nodes.size();
  const int root = spec.AddNode(kRoot, parent);
  const int pelvis = spec.AddNode(kPelvis, root, {0.0f, p.hipHeight, 0.0f});
  const int spine = spec.AddNode(kSpine, pelvis, {0.0f, p.spineOffset, 0.0f});
  spec.AddNode(kHead, spine, {0.0f, p.torsoHeight, 0.0f});
  // Shoulders sit just under the neck: 0.24 - 0.02 = 0.22 above the spine joint by default.
  const float shoulderY = p.torsoHeight - 0.02f;
  const int lArm = spec.AddNode(kLUpperArm, spine, {-p.shoulderHalfWidth, shoulderY, 0.0f});
  spec.AddNode(kLForearm, lArm, {0.0f, -p.upperArm, 0.0f});
  const int rArm = spec.AddNode(kRUpperArm, spine, {p.shoulderHalfWidth, shoulderY, 0.0f});
  spec.AddNode(kRForearm, rArm, {0.0f, -p.upperArm, 0.0f});
  const int lThigh = spec.AddNode(kLThigh, pelvis, {-p.hipHalfWidth, 0.0f, 0.0f});
  spec.AddNode(kLCalf, lThigh, {0.0f, -p.thigh, 0.0f});
  const int rThigh = spec.AddNode(kRThigh, pelvis, {p.hipHalfWidth, 0.0f, 0.0f});
  spec.AddNode(kRCalf, rThigh, {0.0f, -p.thigh, 0.0f});
  if (skin) {
    // The AddNode calls above must keep the order of the Joint enum, since vertices refer to bones
    // by position in this list.
    for (size_t i = first; i < spec.nodes.size(); ++i) spec.joints.push_back(static_cast<int>(i));
  }
  return root;
}

}  // namespace modelmaker
