/*
 * Builds the zombies and the clown as one skinned mesh over a humanoid rig. A Build gives the
 * body's measures and an Outfit its colours, so a variant is a pair of the two. Make sets up the
 * root and the rig, then has Body, Head and Limbs append boxes to a single MeshBuilder, and adds
 * the clips last. The boxes are bound to whichever joint was selected just before them, so the
 * joint calls and the shapes must stay in step.
 */
#include "tools/modelmaker/ZombieMaker.h"

#include <glm/gtc/matrix_transform.hpp>

#include "tools/modelmaker/HumanoidClips.h"
#include "tools/modelmaker/HumanoidRig.h"
#include "tools/modelmaker/Palette.h"

namespace modelmaker {

namespace {

using R = HumanoidRig;

// Body and Limbs derive their heights from the same rig proportions that Make passes to
// HumanoidRig::Build, which keeps the boxes lined up with the joints.
struct Build {
  Proportions rig;
  float torsoWidth;
  float headSize;
};

// Slim: long legs, narrow chest. Stocky: short legs, broad chest, bigger head.
const Build kSlim{{0.40f, 0.06f, 0.04f, 0.24f, 0.14f, 0.14f, 0.20f}, 0.22f, 0.21f};
const Build kStocky{{0.36f, 0.07f, 0.04f, 0.26f, 0.17f, 0.14f, 0.18f}, 0.28f, 0.22f};

// Colours of one outfit; a clown gives each part its own colour.
struct Outfit {
  // Zombie and Clown fill this struct by position, so reordering or inserting a field silently
  // moves colours to other body parts.
  glm::vec4 skin, face, hair, eyes;
  glm::vec4 shirtFront, shirtSide, shirtTop;
  glm::vec4 sleeveL, sleeveR, handL, handR;
  glm::vec4 hips, thighL, thighR, calfL, calfR;
  // Adds the nose in Head and also makes the model's kind "clown" in Make. Zombie leaves it out
  // and gets false.
  bool nose = false;
};

Outfit Zombie(uint32_t skin, uint32_t shirt, uint32_t trousers, uint32_t hair, bool shorts) {
  const glm::vec4 s = Palette::Hex(skin), t = Palette::Hex(trousers), c = Palette::Hex(shirt);
  // Shorts are a matter of colour: the calves take the skin tone and the geometry stays the same.
  // Long trousers get slightly darker calves, which sets them off from the thighs.
  const glm::vec4 calf = shorts ? s : Palette::Shade(t, 0.85f);
  return {s, s, Palette::Hex(hair), Palette::Hex(0xff3b2f), c, Palette::Shade(c, 0.8f), Palette::Shade(c, 1.15f),
          c, c, s, s, t, t, t, calf, calf};
}

Outfit Clown() {
  const auto h = Palette::Hex;
  return {h(0xf4f1ea), h(0xffffff), h(0xff7a1a), h(0x2a62ff), h(0xe8262e), h(0x2fb34a), h(0xffd21f),
          h(0x2a8cff), h(0x9b4ddc), h(0xffffff), h(0xffffff), h(0x2a8cff), h(0xff3fa4), h(0xffd21f),
          h(0x33c46a), h(0xff7a1a), true};
}

glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

void Head(MeshBuilder& m, const Build& b, glm::vec3 neck, const Outfit& o) {
  m.SetJoint(R::JointHead);
  const float h = b.headSize;
  // The head's centre is half its size plus 0.01 above the neck: 0.115 for the 0.21 head of kSlim.
  const glm::vec3 c = neck + glm::vec3(0.0f, 0.5f * h + 0.01f, 0.01f);
  m.Box(At(c), glm::vec3(h), FaceColors(o.skin).Set(Face::Top, o.hair).Set(Face::Front, o.face).Skip(Face::Bottom));
  // The eyes float 0.003 in front of the face, as quads in the same plane would flicker against
  // it. The nose goes another 0.002 forward.
  const float z = c.z + 0.5f * h + 0.003f;
  const float y = c.y + 0.02f;
  for (float x : {-0.05f, 0.05f}) {
    m.Quad({x - 0.022f, y - 0.015f, z}, {x + 0.022f, y - 0.015f, z}, {x + 0.022f, y + 0.015f, z},
           {x - 0.022f, y + 0.015f, z}, o.eyes);
  }
  if (o.nose) {
    const float ny = c.y - 0.025f, nz = z + 0.002f;
    m.Quad({-0.03f, ny - 0.025f, nz}, {0.03f, ny - 0.025f, nz}, {0.03f, ny + 0.025f, nz}, {-0.03f, ny + 0.025f, nz},
           Palette::Red());
  }
}

void Body(MeshBuilder& m, const Build& b, const Outfit& o) {
  const Proportions& p = b.rig;
  const float spineY = p.hipHeight + p.spineOffset;
  const float neckY = spineY + p.torsoHeight;
  const float torsoBottom = p.hipHeight + 0.02f;
  // The torso's lower corners follow spine and pelvis half and half, so the waist bends without
  // tearing away from the hips.
  m.SetBlend(R::JointSpine, R::JointPelvis, 0.5f);
  m.Box(At({0.0f, 0.5f * (torsoBottom + neckY), 0.0f}), {b.torsoWidth, neckY - torsoBottom, 0.15f},
        FaceColors(o.shirtSide).Set(Face::Front, o.shirtFront).Set(Face::Back, o.shirtFront).Set(Face::Top, o.shirtTop)
            .Skip(Face::Bottom));
  // Needed before the hips, which would otherwise take over the torso's blend. The hip box reaches
  // 0.01 into the torso and is slightly smaller, so the torso's skipped bottom and the hips'
  // skipped top stay hidden.
  m.SetJoint(R::JointPelvis);
  m.Box(At({0.0f, p.hipHeight - 0.02f, 0.0f}), {b.torsoWidth - 0.01f, 0.1f, 0.14f}, FaceColors(o.hips).Skip(Face::Top));
  Head(m, b, {0.0f, neckY, 0.0f}, o);
}

void Limbs(MeshBuilder& m, const Build& b, const Outfit& o) {
  const Proportions& p = b.rig;
  const float shoulderY = p.hipHeight + p.spineOffset + p.torsoHeight - 0.02f;
  const float elbowY = shoulderY - p.upperArm;
  // The calf box is kneeY tall and stands on y = 0, so the thigh must be shorter than the hip
  // height.
  const float kneeY = p.hipHeight - p.thigh;
  struct Side {
    float x;
    int upper, fore, thigh, calf;
    glm::vec4 sleeve, hand, thighColor, calfColor;
  };
  // x mirrors the limbs: -1 is the left side, 1 the right.
  const Side sides[] = {
      {-1.0f, R::JointLUpperArm, R::JointLForearm, R::JointLThigh, R::JointLCalf, o.sleeveL, o.handL, o.thighL, o.calfL},
      {1.0f, R::JointRUpperArm, R::JointRForearm, R::JointRThigh, R::JointRCalf, o.sleeveR, o.handR, o.thighR, o.calfR},
  };
  for (const Side& s : sides) {
    const float ax = s.x * p.shoulderHalfWidth, lx = s.x * p.hipHalfWidth;
    m.SetJoint(s.upper);
    // Spans from 0.04 above the shoulder line down to exactly elbowY.
    m.Box(At({ax, shoulderY - 0.5f * p.upperArm + 0.02f, 0.0f}), {0.065f, p.upperArm + 0.04f, 0.065f},
          FaceColors(s.sleeve));
    m.SetJoint(s.fore);
    // Starts 0.01 above the elbow and is thinner than the sleeve, so the joint stays covered when
    // the arm is straight.
    m.Box(At({ax, elbowY - 0.07f, 0.0f}), {0.055f, 0.16f, 0.055f}, FaceColors(s.hand));
    m.SetJoint(s.thigh);
    // The skipped top lies at hipHeight, inside the hip box.
    m.Box(At({lx, p.hipHeight - 0.5f * p.thigh, 0.0f}), {0.085f, p.thigh, 0.095f},
          FaceColors(s.thighColor).Skip(Face::Top));
    m.SetJoint(s.calf);
    m.Box(At({lx, 0.5f * kneeY, 0.005f}), {0.075f, kneeY, 0.085f},
          FaceColors(s.calfColor).Set(Face::Bottom, Palette::Dark()));
  }
}

ModelSpec Make(const std::string& name, const Build& build, const Outfit& outfit) {
  ModelSpec spec;
  spec.name = name;
  spec.folder = "Zombies";
  spec.kind = outfit.nose ? "clown" : "zombie";
  spec.baked = true;
  spec.AddNode(name, -1);
  // The rig goes under node 0, so the root has to be added before this call.
  HumanoidRig::Build(spec, 0, build.rig, true);
  MeshBuilder mesh;
  Body(mesh, build, outfit);
  Limbs(mesh, build, outfit);
  const int body = spec.AddNode("Body", 0);
  // Pushed by hand because AddMesh leaves skinned at false; the node's mesh index is then set here
  // as well.
  spec.meshes.push_back({name + "_Body", std::move(mesh), Surface::Matte, true});
  spec.nodes[body].mesh = static_cast<int>(spec.meshes.size()) - 1;
  HumanoidClips::AddZombieClips(spec, 1.0f);
  return spec;
}

}  // namespace

// Variants of one build differ in colours alone; the clown uses the slim build.
std::vector<ModelSpec> ZombieMaker::MakeAll() {
  return {
      Make("Anim_JS_jiangshi01", kSlim, Zombie(0x8fc46b, 0xe84a3c, 0x3b6fd8, 0x3a2a1e, false)),
      Make("Anim_JS_jiangshi01_2", kSlim, Zombie(0xa3aa9c, 0xf2c12e, 0x7b4bd1, 0xc8602a, false)),
      Make("Anim_JS_jiangshi01_3", kSlim, Zombie(0x86bf5e, 0x2ec4d9, 0x8a5a2b, 0x1e1e24, true)),
      Make("Anim_JS_jiangshi01_4", kSlim, Zombie(0x9fb88c, 0xf06aa6, 0x2f7d4a, 0xf0d060, false)),
      Make("Anim_JS_jiangshi02", kStocky, Zombie(0x8fc46b, 0xff8a26, 0x2f5fa8, 0x6f9e52, false)),
      Make("Anim_JS_jiangshi02_2", kStocky, Zombie(0xa3aa9c, 0x9be33a, 0xc7352e, 0x4a3b30, false)),
      Make("Anim_JS_jiangshi02_3", kStocky, Zombie(0x86bf5e, 0x3a7bef, 0xe3b52a, 0x2a2a2a, true)),
      Make("Anim_JS_jiangshi02_4", kStocky, Zombie(0x9aa594, 0x9b59d0, 0xe07b2a, 0x8c5a3a, false)),
      Make("Anim_JS_jiangshi_xiaocou02", kSlim, Clown()),
  };
}

}  // namespace modelmaker
