/*
 * Assembles props and scenery from boxes, prisms, cones and quads whose sizes and colours are
 * written out in code. Single covers the usual case: it makes the root node, lets a callback fill
 * a MeshBuilder and hangs the result on that root. Models that need something movable or a named
 * child add further nodes, and the fitting rig also records a clip over its nodes. MakeProps and
 * MakeScenery run the builders and return the finished specs in list order.
 */
#include "tools/modelmaker/PropMaker.h"

#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/modelmaker/ClipRecorder.h"
#include "tools/modelmaker/Palette.h"

namespace modelmaker {

namespace {

glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }
// The rotation is applied on the right, in m's own frame. Turn(At(p), ...) therefore spins a shape
// in place at p, while Turn(identity, ...) * At(p) swings p around the origin; both forms are used
// below.
glm::mat4 Turn(glm::mat4 m, float degrees, glm::vec3 axis) { return glm::rotate(m, glm::radians(degrees), axis); }
const glm::vec3 kX(1, 0, 0), kY(0, 1, 0);

// A model whose root node carries one mesh.
ModelSpec Single(const std::string& name, const std::string& folder, const std::string& kind, Surface surface,
                 const std::function<void(MeshBuilder&)>& shape) {
  ModelSpec spec;
  spec.name = name;
  spec.folder = folder;
  spec.kind = kind;
  // The root has to exist first, as index 0, because AddMesh below hangs the mesh on node 0.
  spec.AddNode(name, -1);
  MeshBuilder m;
  shape(m);
  spec.AddMesh(0, name + "_Mesh", std::move(m), surface);
  return spec;
}

ModelSpec LightningCoil() {
  ModelSpec spec = Single("Model_Car_dianchipao_01", "Props", "prop", Surface::Metal, [](MeshBuilder& m) {
    m.Box(At({0.0f, 0.04f, 0.0f}), {0.3f, 0.08f, 0.3f}, Palette::Dark());
    m.Prism(At({0.0f, 0.24f, 0.0f}), 0.05f, 0.32f, 8, Palette::Hex(0xd9822b), Palette::Hex(0xd9822b),
            Palette::Hex(0xd9822b));
    for (float y : {0.14f, 0.22f, 0.3f}) {
      // The rings taper upwards: y = 0.14, 0.22 and 0.30 give radii 0.1, 0.092 and 0.084, all
      // wider than the 0.05 column so they stay visible.
      m.Prism(At({0.0f, y, 0.0f}), 0.1f - 0.1f * (y - 0.14f), 0.025f, 10, Palette::Chrome(), Palette::Chrome(),
              Palette::Chrome());
    }
  });
  // The orb is a node with its own mesh, which lets it glow while the base is metal and move apart
  // from it. Its lower tip is at 0.46 - 0.11 = 0.35, so it swallows the column's top at 0.40.
  const int orb = spec.AddNode("Orb", 0, {0.0f, 0.46f, 0.0f});
  MeshBuilder m;
  m.Prism(glm::mat4(1.0f), 0.1f, 0.1f, 8, Palette::Hex(0x6ff6ff), Palette::Hex(0xc8ffff), Palette::Hex(0x30d8ff));
  m.Cone(At({0.0f, 0.05f, 0.0f}), 0.1f, 0.06f, 8, Palette::Hex(0xc8ffff), Palette::Hex(0x6ff6ff));
  // Turned by 180 degrees about X, the cone points down and closes the underside of the orb as the
  // one above closes the top.
  m.Cone(Turn(At({0.0f, -0.05f, 0.0f}), 180.0f, kX), 0.1f, 0.06f, 8, Palette::Hex(0x30d8ff), Palette::Hex(0x6ff6ff));
  spec.AddMesh(orb, spec.name + "_Orb", std::move(m), Surface::Glow);
  return spec;
}

ModelSpec Launcher() {
  return Single("Props_Car_HuoJianPao_01", "Props", "prop", Surface::Metal, [](MeshBuilder& m) {
    m.Prism(At({0.0f, 0.04f, 0.0f}), 0.14f, 0.08f, 8, Palette::Dark(), Palette::Dark(), Palette::Dark());
    // A negative turn about X lifts the +Z end, so the muzzles point forwards and 15 degrees up.
    // The tubes are placed through pod and inherit the tilt.
    const glm::mat4 pod = Turn(At({0.0f, 0.2f, 0.0f}), -15.0f, kX);
    m.Box(pod, {0.38f, 0.2f, 0.42f}, FaceColors(Palette::Hex(0x55733a)).Set(Face::Top, Palette::Hex(0x6b8e45)));
    for (float x : {-0.09f, 0.09f}) {
      for (float y : {-0.045f, 0.045f}) {
        // The 90 degree turn sends the prism's +Y to +Z, so its top colour is the muzzle. The tube
        // spans z 0.185 to 0.215 and the pod ends at 0.21: 0.005 sticks out, and the red bottom
        // cap stays buried.
        m.Prism(Turn(pod * At({x, y, 0.2f}), 90.0f, kX), 0.04f, 0.03f, 6, Palette::Dark(), Palette::Hex(0x111111),
                Palette::Red());
      }
    }
  });
}

ModelSpec Missile() {
  return Single("Missile", "Props", "prop", Surface::Gloss, [](MeshBuilder& m) {
    const glm::mat4 alongZ = Turn(glm::mat4(1.0f), 90.0f, kX);
    m.Prism(alongZ, 0.05f, 0.36f, 8, Palette::White(), Palette::White(), Palette::Dark());
    // The offset is taken along local Y before the turn, so it becomes z = 0.18, the front end of
    // the 0.36 long body. The nose ends at 0.32.
    m.Cone(alongZ * At({0.0f, 0.18f, 0.0f}), 0.05f, 0.14f, 8, Palette::Red(), Palette::Red());
    for (int i = 0; i < 4; ++i) {
      // The fins stand at 45, 135, 225 and 315 degrees around the flight axis. They reach from
      // 0.04 to 0.12 off the axis, so their inner edge sits inside the 0.05 body and leaves no
      // gap.
      const glm::mat4 fin = Turn(glm::mat4(1.0f), 45.0f + 90.0f * static_cast<float>(i), glm::vec3(0, 0, 1));
      m.Box(fin * At({0.0f, 0.08f, -0.14f}), {0.012f, 0.08f, 0.1f}, Palette::Red());
    }
  });
}

ModelSpec Mine() {
  ModelSpec spec;
  spec.name = "Props_Car_dilei_01";
  spec.folder = "Props";
  spec.kind = "prop";
  spec.AddNode(spec.name, -1);
  // The mesh goes on a named child and the root stays empty, which is why Single does not fit
  // here. With one mesh in total, ModelCatalog::HasParts is false and no part file results.
  const int mesh = spec.AddNode("Mesh_Zhangai_DiLei_01", 0);
  MeshBuilder m;
  m.Prism(At({0.0f, 0.05f, 0.0f}), 0.22f, 0.1f, 10, Palette::Hex(0x4d5a34), Palette::Hex(0x66764a),
          Palette::Hex(0x333a24));
  m.Prism(At({0.0f, 0.1f, 0.0f}), 0.24f, 0.02f, 10, Palette::Hex(0x222222), Palette::Hex(0xffc21a),
          Palette::Hex(0x222222));
  m.Prism(At({0.0f, 0.13f, 0.0f}), 0.06f, 0.05f, 8, Palette::Red(), Palette::Hex(0xff5a4a), Palette::Red());
  spec.AddMesh(mesh, "Mesh_Zhangai_DiLei_01", std::move(m), Surface::Metal);
  return spec;
}

ModelSpec Chainsaw() {
  return Single("Props_Car_dianju_01", "Props", "prop", Surface::Metal, [](MeshBuilder& m) {
    m.Box(At({0.0f, 0.08f, 0.0f}), {0.24f, 0.16f, 0.22f}, FaceColors(Palette::Hex(0xff7a1a)).Set(Face::Top, Palette::Dark()));
    // The blade runs from z = 0.10 to 0.62 and starts 0.01 inside the motor block, which ends at
    // 0.11.
    m.Box(At({0.0f, 0.08f, 0.36f}), {0.05f, 0.1f, 0.52f}, Palette::Chrome());
    for (int i = 0; i < 6; ++i) {
      // Six teeth per edge, from z = 0.14 to 0.565. At y 0.02 and 0.14 they overlap the blade,
      // which spans 0.03 to 0.13, by 0.005.
      const float z = 0.14f + 0.085f * static_cast<float>(i);
      for (float y : {0.02f, 0.14f}) m.Box(At({0.0f, y, z}), {0.06f, 0.03f, 0.03f}, Palette::Dark());
    }
  });
}

ModelSpec Money() {
  return Single("Money", "Props", "prop", Surface::Metal, [](MeshBuilder& m) {
    const glm::vec3 stacks[] = {{0.0f, 0.0f, 0.0f}, {0.16f, 0.0f, 0.06f}, {-0.1f, 0.0f, 0.13f}, {0.06f, 0.0f, -0.14f}};
    // Paired with stacks by index, so both arrays need the same length as the loop count.
    const int heights[] = {4, 2, 3, 1};
    const glm::vec4 edge = Palette::Hex(0xe0a01a), face = Palette::Gold();
    for (int s = 0; s < 4; ++s) {
      for (int i = 0; i < heights[s]; ++i) {
        // Coins are 0.022 thick at a pitch of 0.024, which leaves a thin gap between them; odd
        // coins shift by 0.005 so that the stack looks uneven. The fourth coin of a stack is
        // centred at 0.012 + 0.072 = 0.084.
        m.Prism(At(stacks[s] + glm::vec3(0.005f * static_cast<float>(i % 2), 0.012f + 0.024f * static_cast<float>(i), 0.0f)),
                0.08f, 0.022f, 10, edge, face, edge);
      }
    }
    m.Prism(Turn(At({-0.16f, 0.06f, -0.06f}), 70.0f, kX), 0.08f, 0.022f, 10, edge, face, face);
  });
}

ModelSpec FittingRig() {
  ModelSpec spec = Single("Model_props_zhuangpei_01", "Props", "prop", Surface::Metal, [](MeshBuilder& m) {
    m.Prism(At({0.0f, 0.05f, 0.0f}), 1.15f, 0.1f, 16, Palette::Dark(), Palette::Hex(0x8d949e), Palette::Dark());
    m.Prism(At({0.0f, 0.105f, 0.0f}), 1.2f, 0.02f, 16, Palette::Hex(0xffb21f), Palette::Hex(0xa3aab4),
            Palette::Hex(0xffb21f));
    for (float x : {-1.0f, 1.0f}) m.Box(At({x * 1.05f, 0.5f, 0.0f}), {0.2f, 1.0f, 0.3f}, Palette::Hex(0x8d949e));
  });
  const glm::vec4 arm = Palette::Hex(0xffb21f);
  for (const char* side : {"ArmL", "ArmR"}) {
    // The fourth letter of the name picks the side: -1 for ArmL, 1 for ArmR.
    const float x = side[3] == 'L' ? -1.0f : 1.0f;
    const int node = spec.AddNode(side, 0, {x * 1.05f, 0.95f, 0.0f});
    MeshBuilder m;
    // The node is the pivot near the post's top, and the arm is built from there towards the
    // centre (-x), so a roll of the node swings the whole arm with its claw.
    m.Box(At({-x * 0.3f, 0.0f, 0.0f}), {0.6f, 0.1f, 0.12f}, FaceColors(arm));
    m.Box(At({-x * 0.6f, -0.12f, 0.0f}), {0.08f, 0.25f, 0.08f}, FaceColors(Palette::Dark()));
    spec.AddMesh(node, spec.name + "_" + side, std::move(m), Surface::Metal);
  }
  // An empty node for a car to hang on. Its rest height of 0.12 is just above the deck, whose top
  // is at 0.115.
  spec.AddNode("car", 0, {0.0f, 0.12f, 0.0f});
  // Five seconds: the arms swing in, the car rises, turns once, and sets down again.
  spec.clips.push_back(ClipRecorder::Record(spec, "fit", 150, false, 1.0f, [](float p, Pose& pose) {
    // Ramps up over the first fifth and down over the last: p = 0.1 gives 0.5, the middle holds 1,
    // p = 0.9 gives 0.5 again.
    const float lift = std::min({1.0f, p * 5.0f, (1.0f - p) * 5.0f});
    // Runs from p = 0.2 to 0.8, the stretch where lift is 1, so the car does not turn while near
    // the deck.
    const float spin = std::clamp((p - 0.2f) / 0.6f, 0.0f, 1.0f);
    pose.Move("car", {0.0f, 0.6f * lift, 0.0f});
    // Smoothstep eases the turn in and out: p = 0.35 gives spin 0.25, then 0.156, about 56
    // degrees. It ends at 360, the same heading as at the start.
    pose.Rotate("car", 0.0f, 360.0f * (spin * spin * (3.0f - 2.0f * spin)));
    // The sine makes the arms work at 32 to 48 degrees when fully lifted; the lift factor brings
    // them back to rest at both ends.
    const float reach = 40.0f * lift * (1.0f + 0.2f * std::sin(40.0f * p));
    // The arms extend in opposite directions, so opposite roll signs swing both claws down.
    pose.Rotate("ArmL", 0.0f, 0.0f, -reach);
    pose.Rotate("ArmR", 0.0f, 0.0f, reach);
  }));
  return spec;
}

ModelSpec Pedestal() {
  return Single("Model_TaiZi_01", "Props", "prop", Surface::Gloss, [](MeshBuilder& m) {
    m.Prism(At({0.0f, 0.15f, 0.0f}), 0.7f, 0.3f, 12, Palette::Red(), Palette::White(), Palette::Red());
    m.Prism(At({0.0f, 0.32f, 0.0f}), 0.6f, 0.04f, 12, Palette::Gold(), Palette::Hex(0xfff1a8), Palette::Gold());
    for (int i = 0; i < 6; ++i) {
      const glm::mat4 around = Turn(glm::mat4(1.0f), 60.0f * static_cast<float>(i) + 15.0f, kY);
      // Six panels, 60 degrees apart, span 0.65 to 0.71 from the axis and so stand proud of the
      // drum's 0.7 corners.
      m.Box(around * At({0.0f, 0.15f, 0.68f}), {0.18f, 0.3f, 0.06f}, FaceColors(Palette::White()));
    }
  });
}

ModelSpec GroundTile(const std::string& name, uint32_t light, uint32_t dark) {
  // Capturing the parameters by reference works because Single runs the callback before it
  // returns.
  return Single(name, "Scenery", "scenery", Surface::Matte, [&](MeshBuilder& m) {
    // 4 x 4 units in cells of 1, a subtle checker so that speed reads.
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        const float x = -2.0f + static_cast<float>(i), z = -2.0f + static_cast<float>(j);
        // Four cells per side is even, so the checker carries on unbroken when tiles are laid edge
        // to edge.
        const glm::vec4 c = Palette::Hex((i + j) % 2 == 0 ? light : dark);
        // This corner order gives a normal of +Y; reversing it would make the ground face down.
        m.Quad({x, 0.0f, z}, {x, 0.0f, z + 1.0f}, {x + 1.0f, 0.0f, z + 1.0f}, {x + 1.0f, 0.0f, z}, c);
      }
    }
  });
}

ModelSpec Wall() {
  return Single("Wall_01", "Scenery", "scenery", Surface::Matte, [](MeshBuilder& m) {
    // 4 units long along X, 0.5 thick, 0.8 high, with a red and white hazard cap.
    m.Box(At({0.0f, 0.35f, 0.0f}), {4.0f, 0.7f, 0.5f}, FaceColors(Palette::Hex(0xd8d2c4)).Skip(Face::Bottom));
    for (int i = 0; i < 4; ++i) {
      // The cap overhangs the 0.5 thick body by 0.01 on both sides, keeping their faces apart.
      // Four pieces start red and end white, so walls placed end to end keep alternating.
      m.Box(At({-1.5f + static_cast<float>(i), 0.75f, 0.0f}), {1.0f, 0.1f, 0.52f},
            FaceColors(i % 2 == 0 ? Palette::Red() : Palette::White()));
    }
  });
}

ModelSpec Turntable() {
  return Single("Garage_Turntable", "Scenery", "scenery", Surface::Gloss, [](MeshBuilder& m) {
    m.Prism(At({0.0f, 0.06f, 0.0f}), 1.4f, 0.12f, 24, Palette::Hex(0x3d4454), Palette::Hex(0xe9edf3),
            Palette::Hex(0x3d4454));
    m.Prism(At({0.0f, 0.125f, 0.0f}), 1.2f, 0.01f, 24, Palette::Hex(0x8a5cff), Palette::Hex(0xcfd6e2),
            Palette::Hex(0x8a5cff));
  });
}

ModelSpec Cactus() {
  return Single("Deco_Cactus", "Scenery", "scenery", Surface::Matte, [](MeshBuilder& m) {
    const glm::vec4 green = Palette::Hex(0x3fa34d), top = Palette::Hex(0x5cc46a);
    m.Prism(At({0.0f, 0.45f, 0.0f}), 0.13f, 0.9f, 8, green, top, green);
    m.Prism(At({0.22f, 0.5f, 0.0f}), 0.07f, 0.36f, 6, green, top, green);
    // Bridges trunk and side arm: it spans x 0.06 to 0.22, from inside the trunk to the arm's
    // axis.
    m.Box(At({0.14f, 0.36f, 0.0f}), {0.16f, 0.1f, 0.1f}, green);
    m.Prism(At({0.0f, 0.93f, 0.0f}), 0.05f, 0.05f, 6, Palette::Hex(0xff5fa0), Palette::Hex(0xff5fa0), green);
  });
}

ModelSpec Barrel() {
  return Single("Deco_Barrel", "Scenery", "scenery", Surface::Gloss, [](MeshBuilder& m) {
    m.Prism(At({0.0f, 0.3f, 0.0f}), 0.22f, 0.6f, 10, Palette::Hex(0x2a7bd6), Palette::Hex(0x3c8ee8), Palette::Dark());
    for (float y : {0.15f, 0.45f}) {
      // A radius 0.005 larger than the drum's, with the same ten sides, lets the hoops show evenly
      // all round.
      m.Prism(At({0.0f, y, 0.0f}), 0.225f, 0.04f, 10, Palette::Hex(0xffc21a), Palette::Hex(0xffc21a),
              Palette::Hex(0xffc21a));
    }
  });
}

ModelSpec TrafficCone() {
  return Single("Deco_Cone", "Scenery", "scenery", Surface::Gloss, [](MeshBuilder& m) {
    m.Box(At({0.0f, 0.02f, 0.0f}), {0.3f, 0.04f, 0.3f}, Palette::Hex(0xff6a00));
    m.Cone(At({0.0f, 0.04f, 0.0f}), 0.11f, 0.42f, 8, Palette::Hex(0xff6a00), Palette::Hex(0xff6a00));
    // The cone narrows from about 0.071 to 0.055 over the band's height (y 0.19 to 0.25), so a
    // straight 0.068 band emerges from it at about y = 0.2.
    m.Prism(At({0.0f, 0.22f, 0.0f}), 0.068f, 0.06f, 8, Palette::White(), Palette::White(), Palette::White());
  });
}

ModelSpec Rock() {
  return Single("Deco_Rock", "Scenery", "scenery", Surface::Matte, [](MeshBuilder& m) {
    // Both blocks are centred at half their height, so they rest on y = 0, and their different
    // turns keep the outline irregular.
    m.Block(Turn(At({0.0f, 0.15f, 0.0f}), 20.0f, kY), {0.7f, 0.5f}, {0.4f, 0.3f}, 0.3f,
            FaceColors(Palette::Hex(0x9a8f84)).Set(Face::Top, Palette::Hex(0xb5aca1)));
    m.Block(Turn(At({0.3f, 0.1f, 0.15f}), -30.0f, kY), {0.35f, 0.3f}, {0.2f, 0.18f}, 0.2f,
            FaceColors(Palette::Hex(0x8a8076)).Set(Face::Top, Palette::Hex(0xa89e93)));
  });
}

}  // namespace

std::vector<ModelSpec> PropMaker::MakeProps() {
  return {LightningCoil(), Launcher(), Missile(), Mine(), Chainsaw(), Money(), FittingRig(), Pedestal()};
}

std::vector<ModelSpec> PropMaker::MakeScenery() {
  return {GroundTile("Ground_Sand", 0xf0d9a0, 0xe6cc8e),
          GroundTile("Ground_Grass", 0x8fd16a, 0x82c45e),
          Wall(),
          Turntable(),
          Cactus(),
          Barrel(),
          TrafficCone(),
          Rock()};
}

}  // namespace modelmaker
