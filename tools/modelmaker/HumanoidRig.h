#pragma once
// The two-legged skeleton shared by zombies, clowns and the robot, so that every clip poses
// every humanoid. Bones are named as the game looks them up ("Bip001", "Bip001 Pelvis", ...);
// the rest pose stands upright with the arms hanging, every bone unrotated. Left is -X.
#include <string>

#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

struct Proportions {
  float hipHeight = 0.42f;
  float hipHalfWidth = 0.06f;
  float spineOffset = 0.04f;  // spine joint above the pelvis joint
  float torsoHeight = 0.24f;  // spine joint to neck
  float shoulderHalfWidth = 0.14f;
  float upperArm = 0.14f;
  float thigh = 0.2f;
};

class HumanoidRig {
 public:
  static constexpr const char* kRoot = "Bip001";
  static constexpr const char* kPelvis = "Bip001 Pelvis";
  static constexpr const char* kSpine = "Bip001 Spine";
  static constexpr const char* kHead = "Bip001 Head";
  static constexpr const char* kLUpperArm = "Bip001 L UpperArm";
  static constexpr const char* kLForearm = "Bip001 L Forearm";
  static constexpr const char* kRUpperArm = "Bip001 R UpperArm";
  static constexpr const char* kRForearm = "Bip001 R Forearm";
  static constexpr const char* kLThigh = "Bip001 L Thigh";
  static constexpr const char* kLCalf = "Bip001 L Calf";
  static constexpr const char* kRThigh = "Bip001 R Thigh";
  static constexpr const char* kRCalf = "Bip001 R Calf";

  // Skin joint indices of the bones, in the order Build adds them.
  enum Joint : int {
    JointRoot, JointPelvis, JointSpine, JointHead, JointLUpperArm, JointLForearm,
    JointRUpperArm, JointRForearm, JointLThigh, JointLCalf, JointRThigh, JointRCalf
  };

  // Adds the bones below `parent` and, when `skin` is set, makes them the model's skin joints
  // (in the order above). Returns the index of "Bip001".
  static int Build(ModelSpec& spec, int parent, const Proportions& p, bool skin);
};

}  // namespace modelmaker
