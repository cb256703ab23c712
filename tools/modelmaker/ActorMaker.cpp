/*
 * Builds two blocky humanoid models in code, each a ModelSpec with a node tree, coloured meshes
 * hung on its bones, and clips. Start comes first, since it creates the skeleton whose bones Part
 * looks up by name. Each Part call fills a fresh MeshBuilder through a callback and moves the
 * result into the spec. Shapes are given in bone space, with positive z as the front and limbs
 * reaching down negative y.
 */
#include "tools/modelmaker/ActorMaker.h"

#include <algorithm>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/modelmaker/HumanoidClips.h"
#include "tools/modelmaker/HumanoidRig.h"
#include "tools/modelmaker/Palette.h"

namespace modelmaker {

namespace {

using R = HumanoidRig;

glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

// Builds the mesh of one part in its bone's space and hangs it on the bone.
void Part(ModelSpec& spec, const char* bone, Surface surface, const std::function<void(MeshBuilder&)>& shape) {
  MeshBuilder m;
  shape(m);
  // Mesh (and part file) names drop the bone prefix and spaces: "Bip001 L UpperArm" -> "LUpperArm".
  std::string part = std::string(bone).substr(std::string(HumanoidRig::kRoot).size());
  // The prefix was cut by length without comparing it, so bones passed here must begin with the
  // root bone's name. std::remove shifts the kept characters forward and erase trims the leftover
  // tail.
  part.erase(std::remove(part.begin(), part.end(), ' '), part.end());
  // The name depends on model and bone alone, so a second Part call for the same bone would
  // produce the same mesh name. Extra shapes for a bone belong in its one callback.
  spec.AddMesh(spec.Find(bone), spec.name + "_" + part, std::move(m), surface);
}

ModelSpec Start(const std::string& name, const std::string& kind, const Proportions& p) {
  ModelSpec spec;
  spec.name = name;
  spec.folder = "Enemies";
  spec.kind = kind;
  // The model's own node goes into the empty spec before the rig is built, which puts it at the
  // head of the node list.
  spec.AddNode(name, -1);
  HumanoidRig::Build(spec, 0, p, false);
  return spec;
}

}  // namespace

ModelSpec ActorMaker::MakeRobot() {
  // The values are positional and must keep the order in which Proportions takes them.
  const Proportions p{1.0f, 0.28f, 0.1f, 0.85f, 0.66f, 0.5f, 0.5f};
  ModelSpec spec = Start("Anim_JS_jiangshi_jixie05", "robot", p);
  const glm::vec4 steel = Palette::Hex(0x9aa2ad), dark = Palette::Hex(0x5b626c), light = Palette::Hex(0xc9d0d8);
  const glm::vec4 hazard = Palette::Hex(0xffb21f);
  Part(spec, R::kPelvis, Surface::Metal, [&](MeshBuilder& m) {
    m.Box(At({0.0f, -0.05f, 0.0f}), {0.72f, 0.32f, 0.46f}, FaceColors(dark));
  });
  Part(spec, R::kSpine, Surface::Metal, [&](MeshBuilder& m) {
    m.Block(At({0.0f, 0.43f, 0.0f}), {0.8f, 0.5f}, {1.12f, 0.62f}, 0.86f,
            FaceColors(steel).Set(Face::Top, light).Set(Face::Front, light));
    m.Box(At({0.0f, 0.5f, 0.33f}), {0.5f, 0.3f, 0.06f}, FaceColors(hazard).Set(Face::Front, Palette::Hex(0x2b2b2b)));
    // Negative z puts this box on the back, opposite the chest plate above it.
    m.Box(At({0.0f, 0.55f, -0.36f}), {0.5f, 0.5f, 0.16f}, FaceColors(dark));
  });
  Part(spec, R::kHead, Surface::Metal, [&](MeshBuilder& m) {
    m.Box(At({0.0f, 0.2f, 0.04f}), {0.4f, 0.34f, 0.38f}, FaceColors(steel).Set(Face::Top, light));
    m.Box(At({0.12f, 0.45f, -0.05f}), {0.04f, 0.18f, 0.04f}, FaceColors(dark));
    m.Box(At({0.12f, 0.56f, -0.05f}), {0.08f, 0.08f, 0.08f}, FaceColors(Palette::Red()));
  });
  // A mesh is added with a single surface, so the glowing eyes cannot be quads inside the metal
  // head. Their own node hangs under the head bone and follows its movement.
  const int eyes = spec.AddNode("Eyes", spec.Find(R::kHead));
  MeshBuilder eyeMesh;
  for (float x : {-0.1f, 0.1f}) {
    // Half the head box's depth of 0.38 plus its offset of 0.04 gives 0.23, so z 0.235 keeps the
    // quads just in front of the face instead of in its plane.
    const float y = 0.24f, z = 0.235f;
    // Corners run from low x, low y through high x and back to low x, high y; the clown's face
    // quads use the same order. Reversing it would flip the winding. The eye at -0.1 spans x from
    // -0.16 to -0.04.
    eyeMesh.Quad({x - 0.06f, y - 0.035f, z}, {x + 0.06f, y - 0.035f, z}, {x + 0.06f, y + 0.035f, z},
                 {x - 0.06f, y + 0.035f, z}, Palette::Hex(0xff2a1a));
  }
  spec.AddMesh(eyes, spec.name + "_Eyes", std::move(eyeMesh), Surface::Glow);
  // Limb shapes are centred on x = 0 in bone space, so one callback serves the left and right
  // sides without mirroring.
  for (const char* arm : {R::kLUpperArm, R::kRUpperArm}) {
    Part(spec, arm, Surface::Metal, [&](MeshBuilder& m) {
      m.Box(At({0.0f, 0.02f, 0.0f}), {0.34f, 0.3f, 0.34f}, FaceColors(steel).Set(Face::Top, hazard));
      m.Box(At({0.0f, -0.28f, 0.0f}), {0.18f, 0.4f, 0.18f}, FaceColors(dark));
    });
  }
  for (const char* fore : {R::kLForearm, R::kRForearm}) {
    Part(spec, fore, Surface::Metal, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.22f, 0.0f}), {0.24f, 0.44f, 0.24f}, FaceColors(steel));
      // This end piece belongs to the forearm's mesh and cannot turn separately. It begins at y
      // -0.43, while the forearm box ends at -0.44, and the overlap of 0.01 hides the joint
      // between them.
      m.Box(At({0.0f, -0.56f, 0.02f}), {0.32f, 0.26f, 0.32f}, FaceColors(dark).Set(Face::Front, light));
    });
  }
  for (const char* thigh : {R::kLThigh, R::kRThigh}) {
    Part(spec, thigh, Surface::Metal, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.25f, 0.0f}), {0.26f, 0.5f, 0.28f}, FaceColors(dark));
    });
  }
  for (const char* calf : {R::kLCalf, R::kRCalf}) {
    Part(spec, calf, Surface::Metal, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.22f, 0.0f}), {0.3f, 0.4f, 0.32f}, FaceColors(steel));
      // Shifted forward by 0.07 and 0.5 deep, the foot reaches 0.32 to the front but 0.18 to the
      // back.
      m.Box(At({0.0f, -0.44f, 0.07f}), {0.36f, 0.12f, 0.5f}, FaceColors(dark).Set(Face::Top, hazard));
    });
  }
  // No mesh is hung on this node here; it marks a spot 0.7 up and 1.8 ahead that moves with the
  // root bone.
  spec.AddNode("car", spec.Find(R::kRoot), {0.0f, 0.7f, 1.8f});
  HumanoidClips::AddActorClips(spec, 2.5f / 0.9f);
  return spec;
}

ModelSpec ActorMaker::MakeBigClown() {
  const Proportions p{0.44f, 0.08f, 0.04f, 0.3f, 0.2f, 0.15f, 0.22f};
  ModelSpec spec = Start("Anim_JS_jiangshi_xiaocou03", "clown", p);
  // The callbacks capture this by reference, as they do the other locals.
  const auto h = Palette::Hex;
  Part(spec, R::kPelvis, Surface::Matte, [&](MeshBuilder& m) {
    m.Block(At({0.0f, -0.03f, 0.0f}), {0.36f, 0.26f}, {0.32f, 0.24f}, 0.14f,
            FaceColors(h(0x2a8cff)).Set(Face::Front, h(0xffd21f)).Set(Face::Back, h(0xffd21f)));
  });
  Part(spec, R::kSpine, Surface::Matte, [&](MeshBuilder& m) {
    m.Block(At({0.0f, 0.15f, 0.02f}), {0.42f, 0.34f}, {0.3f, 0.22f}, 0.3f,
            FaceColors(h(0x2fb34a)).Set(Face::Front, h(0xe8262e)).Set(Face::Back, h(0xff7a1a)).Set(Face::Top, h(0xffd21f)));
    for (float y : {0.08f, 0.2f}) m.Box(At({0.0f, y, 0.2f}), {0.05f, 0.05f, 0.03f}, FaceColors(h(0xffffff)));
    m.Prism(At({0.0f, 0.3f, 0.0f}), 0.2f, 0.05f, 8, h(0xffd21f), h(0xff3fa4), h(0xffd21f));
  });
  Part(spec, R::kHead, Surface::Matte, [&](MeshBuilder& m) {
    m.Box(At({0.0f, 0.14f, 0.01f}), {0.26f, 0.26f, 0.24f}, FaceColors(h(0xffffff)));
    m.Box(At({0.0f, 0.12f, 0.15f}), {0.07f, 0.07f, 0.06f}, FaceColors(Palette::Red()));
    // Each side box covers 0.11 to 0.21 from the middle, sinking 0.02 into a head whose half width
    // is 0.13.
    for (float x : {-0.16f, 0.16f}) m.Box(At({x, 0.2f, -0.01f}), {0.1f, 0.14f, 0.2f}, FaceColors(h(0xff7a1a)));
    for (float x : {-0.06f, 0.06f}) {
      // The head's front lies at 0.01 + 0.12 = 0.13, so z 0.131 lifts the eyes and the mouth just
      // off it.
      m.Quad({x - 0.025f, 0.17f, 0.131f}, {x + 0.025f, 0.17f, 0.131f}, {x + 0.025f, 0.21f, 0.131f},
             {x - 0.025f, 0.21f, 0.131f}, h(0x2a62ff));
    }
    m.Quad({-0.07f, 0.05f, 0.131f}, {0.07f, 0.05f, 0.131f}, {0.07f, 0.08f, 0.131f}, {-0.07f, 0.08f, 0.131f},
           Palette::Red());
    m.Cone(At({0.0f, 0.27f, 0.0f}), 0.11f, 0.2f, 8, h(0x9b4ddc), h(0x9b4ddc));
    // Reaches from y 0.46 to 0.52 and so covers the cone's tip at 0.27 + 0.2 = 0.47.
    m.Box(At({0.0f, 0.49f, 0.0f}), {0.06f, 0.06f, 0.06f}, FaceColors(h(0xffd21f)));
  });
  const glm::vec4 sleeves[] = {h(0xff3fa4), h(0x2a8cff)};
  int side = 0;
  for (const char* arm : {R::kLUpperArm, R::kRUpperArm}) {
    // The callback refers to this loop-local colour, which works because Part runs the callback
    // before it returns.
    const glm::vec4 sleeve = sleeves[side++];
    Part(spec, arm, Surface::Matte, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.07f, 0.0f}), {0.09f, 0.18f, 0.09f}, FaceColors(sleeve));
    });
  }
  for (const char* fore : {R::kLForearm, R::kRForearm}) {
    Part(spec, fore, Surface::Matte, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.06f, 0.0f}), {0.08f, 0.14f, 0.08f}, FaceColors(h(0xffd21f)));
      m.Box(At({0.0f, -0.16f, 0.0f}), {0.11f, 0.09f, 0.11f}, FaceColors(h(0xffffff)));
    });
  }
  const glm::vec4 legs[] = {h(0xe8262e), h(0x33c46a)};
  // The counter stands at 2 after the sleeves; without this reset the first thigh would read past
  // the end of legs.
  side = 0;
  for (const char* thigh : {R::kLThigh, R::kRThigh}) {
    const glm::vec4 leg = legs[side++];
    Part(spec, thigh, Surface::Matte, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.1f, 0.0f}), {0.12f, 0.22f, 0.13f}, FaceColors(leg));
    });
  }
  for (const char* calf : {R::kLCalf, R::kRCalf}) {
    Part(spec, calf, Surface::Matte, [&](MeshBuilder& m) {
      m.Box(At({0.0f, -0.1f, 0.0f}), {0.1f, 0.18f, 0.11f}, FaceColors(h(0xffd21f)));
      m.Box(At({0.0f, -0.2f, 0.06f}), {0.13f, 0.06f, 0.26f}, FaceColors(Palette::Red()));
    });
  }
  // The factor is about 1.22 here, against about 2.78 for the robot.
  HumanoidClips::AddActorClips(spec, 1.1f / 0.9f);
  return spec;
}

}  // namespace modelmaker
