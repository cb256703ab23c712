/*
 * Builds the car models from a table of dimensions, colours and small decorating functions.
 * MakeAll walks types and variants; MakeCar looks up the table row, has the body mesh built and
 * hangs it with the wheels and the empty attachment nodes in one tree. The body is assembled from
 * common blocks sized by the row, then the row's own function adds what sets the type apart.
 * Heights count up from the ground at y = 0 and z grows towards the front, so a new row has to
 * keep to that frame.
 */
#include "tools/modelmaker/CarMaker.h"

#include <array>
#include <cstdio>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/modelmaker/Palette.h"

namespace modelmaker {

namespace {

// Parts are placed by their centre, which is why the heights below add half a part's size to the
// surface it rests on.
glm::mat4 At(glm::vec3 p) { return glm::translate(glm::mat4(1.0f), p); }

// Declared early because Extras names CarShape in its signature while CarShape itself holds an
// Extras.
struct CarShape;
using Extras = std::function<void(MeshBuilder&, const CarShape&, glm::vec4 body)>;

// The table fills this by position, so a field that is added or moved here shifts the numbers of
// every row.
struct CarShape {
  const char* type;
  float length, width;
  // Heights above the ground; their difference is the height of the painted block.
  float bodyBottom, bodyTop;
  // The axle values are z positions and track is the distance between left and right wheel
  // centres, so each wheel sits at half of it.
  float wheelRadiusFront, wheelRadiusRear, wheelWidth, axleFront, axleRear, track;
  float cabinFront, cabinRear, cabinHeight, cabinTaper;  // cabin z range, height, top inset
  bool glassSides;  // false: the cabin's sides are painted (vans, buses keep a window strip)
  // Indexed by the variant number, one paint per variant.
  std::array<uint32_t, 4> colors;
  // Body calls this without a check, so every row must supply a function.
  Extras extras;

  // With a cabin height of 0 this is simply the top of the body.
  float RoofY() const { return bodyTop + cabinHeight; }
  float CabinMidZ() const { return 0.5f * (cabinFront + cabinRear); }
};

// The struts stand on the body and the blade lies on them. For the sports car (body top 0.32,
// height 0.1) the struts run from 0.32 to 0.42 and the blade from 0.42 to 0.46.
void Spoiler(MeshBuilder& m, const CarShape& c, glm::vec4 color, float height) {
  const float z = -0.5f * c.length + 0.08f;
  for (float x : {-0.28f, 0.28f}) m.Box(At({x, c.bodyTop + 0.5f * height, z}), {0.04f, height, 0.05f}, Palette::Dark());
  m.Box(At({0.0f, c.bodyTop + height + 0.02f, z - 0.02f}), {c.width - 0.06f, 0.04f, 0.16f}, color);
}

// Two bands running from z0 to z1 on a surface at height y. Each is 0.01 thick but centred only
// 0.004 up, so it sinks 0.001 into the surface and shows 0.009 above it, with no coplanar faces to
// flicker.
void Stripes(MeshBuilder& m, glm::vec4 color, float z0, float z1, float y) {
  for (float x : {-0.09f, 0.09f}) m.Box(At({x, y + 0.004f, 0.5f * (z0 + z1)}), {0.07f, 0.01f, z1 - z0}, color);
}

// Row order is the type number: the first row becomes "Car01", the twelfth "Car12". Inserting a
// row in the middle renames all later cars, and the number of rows has to agree with
// CarMaker::kTypes. The table is built on the first call and then shared.
const std::vector<CarShape>& Shapes() {
  static const std::vector<CarShape> kShapes = {
      {"sports", 1.6f, 0.86f, 0.12f, 0.32f, 0.16f, 0.17f, 0.16f, 0.5f, -0.5f, 0.8f, 0.2f, -0.45f, 0.17f, 0.12f, true,
       {0xe8262e, 0xffc21a, 0x2468ff, 0x22c25a},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         Spoiler(m, c, Palette::Dark(), 0.1f);
         Stripes(m, Palette::White(), 0.25f, 0.74f, c.bodyTop);
       }},
      {"pickup", 1.65f, 0.9f, 0.16f, 0.44f, 0.18f, 0.18f, 0.16f, 0.52f, -0.52f, 0.82f, 0.42f, -0.05f, 0.24f, 0.06f, true,
       {0xff7a1a, 0x18b3a8, 0xd92b2b, 0x8ad12a},
       [](MeshBuilder& m, const CarShape& c, glm::vec4 body) {
         // The open bed reaches from the tail to 0.02 behind the cabin, here from z = -0.825 to
         // -0.07.
         const float z0 = -0.5f * c.length, z1 = c.cabinRear - 0.02f;
         for (float x : {-1.0f, 1.0f}) {
           // Moving the wall in by half its 0.06 thickness keeps its outer face flush with the
           // body's full width.
           m.Box(At({x * (0.5f * c.width - 0.03f), c.bodyTop + 0.07f, 0.5f * (z0 + z1)}), {0.06f, 0.14f, z1 - z0}, body);
         }
         m.Box(At({0.0f, c.bodyTop + 0.07f, z0 + 0.03f}), {c.width, 0.14f, 0.06f}, body);
         // The floor is narrower by two wall thicknesses, so it fits between the side walls.
         m.Box(At({0.0f, c.bodyTop + 0.005f, 0.5f * (z0 + z1)}), {c.width - 0.12f, 0.01f, z1 - z0 - 0.06f},
               Palette::Dark());
       }},
      {"van", 1.6f, 0.88f, 0.15f, 0.48f, 0.16f, 0.16f, 0.16f, 0.52f, -0.52f, 0.8f, 0.45f, -0.78f, 0.36f, 0.04f, false,
       {0x2fa9ff, 0xf6f6f2, 0xffcf26, 0xff5f7e},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         for (float x : {-0.2f, 0.2f}) m.Box(At({x, c.RoofY() + 0.02f, -0.15f}), {0.05f, 0.04f, 0.9f}, Palette::Dark());
       }},
      {"buggy", 1.5f, 0.84f, 0.16f, 0.3f, 0.16f, 0.21f, 0.2f, 0.5f, -0.48f, 0.84f, 0.25f, -0.35f, 0.0f, 0.0f, true,
       {0x9be33a, 0xff7a1a, 0xff3fa4, 0x2ed3e6},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         // This row has cabin height 0, so Body makes no cabin and the open frame built here
         // stands in its place.
         const float top = c.bodyTop + 0.3f;
         for (float x : {-0.3f, 0.3f}) {
           for (float z : {0.18f, -0.32f}) m.Box(At({x, 0.5f * (c.bodyTop + top), z}), {0.04f, 0.3f, 0.04f}, Palette::Dark());
           // The posts are centred at z = 0.18 and -0.32 and are 0.04 thick, so a bar of 0.54
           // centred at -0.07 covers both ends exactly.
           m.Box(At({x, top, -0.07f}), {0.04f, 0.04f, 0.54f}, Palette::Dark());
         }
         m.Box(At({0.0f, top, 0.18f}), {0.64f, 0.04f, 0.04f}, Palette::Dark());
         m.Box(At({0.0f, top, -0.32f}), {0.64f, 0.04f, 0.04f}, Palette::Dark());
         m.Box(At({0.0f, c.bodyTop + 0.08f, -0.12f}), {0.4f, 0.16f, 0.22f}, Palette::Hex(0x303036));
         m.Box(At({0.0f, c.bodyTop + 0.06f, -0.6f}), {0.3f, 0.12f, 0.2f}, Palette::Chrome());
       }},
      {"truck", 1.9f, 0.9f, 0.2f, 0.5f, 0.18f, 0.18f, 0.18f, 0.62f, -0.6f, 0.82f, 0.9f, 0.5f, 0.28f, 0.04f, true,
       {0xd92b2b, 0x2468ff, 0x22a34a, 0xffb21f},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         // The cargo box ends at 0.42 while the cabin starts at 0.5; the dark strip below fills
         // the 0.08 gap between them.
         const float z0 = -0.5f * c.length + 0.02f, z1 = 0.42f;
         m.Box(At({0.0f, c.bodyTop + 0.28f, 0.5f * (z0 + z1)}), {c.width - 0.02f, 0.56f, z1 - z0},
               FaceColors(Palette::White()).Set(Face::Top, Palette::Hex(0xe4e4e0)));
         m.Box(At({0.0f, c.bodyTop + 0.005f, 0.5f * (z1 + c.cabinRear)}), {c.width - 0.2f, 0.01f, c.cabinRear - z1},
               Palette::Dark());
       }},
      {"police", 1.62f, 0.86f, 0.15f, 0.38f, 0.16f, 0.16f, 0.16f, 0.52f, -0.52f, 0.8f, 0.32f, -0.4f, 0.2f, 0.08f, true,
       {0x2456d6, 0x2a2a30, 0xf2f2f2, 0x1f9e5a},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         // Two blocks 0.18 wide with centres 0.2 apart leave a gap of 0.02 in the middle of the
         // roof.
         m.Box(At({-0.1f, c.RoofY() + 0.035f, c.CabinMidZ()}), {0.18f, 0.07f, 0.12f}, Palette::Hex(0xff2a2a));
         m.Box(At({0.1f, c.RoofY() + 0.035f, c.CabinMidZ()}), {0.18f, 0.07f, 0.12f}, Palette::Hex(0x2a6bff));
         for (float x : {-1.0f, 1.0f}) {
           // The panel is centred 0.003 beyond half the width, so its outer face stands clear of
           // the body's widest point: 0.438 against 0.43.
           m.Box(At({x * (0.5f * c.width + 0.003f), 0.5f * (c.bodyBottom + c.bodyTop), -0.05f}), {0.01f, 0.12f, 0.62f},
                 Palette::White());
         }
       }},
      {"taxi", 1.62f, 0.86f, 0.15f, 0.38f, 0.16f, 0.16f, 0.16f, 0.52f, -0.52f, 0.8f, 0.32f, -0.4f, 0.2f, 0.08f, true,
       {0xffc81e, 0xff8a1a, 0x2fbf71, 0xf6f6f2},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         m.Box(At({0.0f, c.RoofY() + 0.05f, c.CabinMidZ()}), {0.28f, 0.1f, 0.12f},
               FaceColors(Palette::Hex(0xfff4c0)).Set(Face::Front, Palette::Dark()).Set(Face::Back, Palette::Dark()));
         // Patches 0.08 long repeat every 0.16 from z = -0.4 to 0.4, so gaps and patches are
         // equally long.
         for (int i = 0; i < 6; ++i) {
           for (float x : {-1.0f, 1.0f}) {
             m.Box(At({x * (0.5f * c.width + 0.003f), c.bodyTop - 0.05f, -0.4f + 0.16f * static_cast<float>(i)}),
                   {0.01f, 0.05f, 0.08f}, Palette::Dark());
           }
         }
       }},
      {"muscle", 1.72f, 0.88f, 0.13f, 0.36f, 0.16f, 0.18f, 0.17f, 0.56f, -0.54f, 0.82f, 0.02f, -0.55f, 0.19f, 0.08f, true,
       {0x8a2be2, 0xe8262e, 0x1f6bff, 0x2a2a30},
       [](MeshBuilder& m, const CarShape& c, glm::vec4 body) {
         m.Block(At({0.0f, c.bodyTop + 0.04f, 0.38f}), {0.28f, 0.32f}, {0.2f, 0.26f}, 0.08f,
                 FaceColors(body).Set(Face::Front, Palette::Dark()));
         // These run nearly the whole 1.62 length of the body's top; the stretch under the cabin
         // is simply hidden by it.
         Stripes(m, Palette::White(), -0.8f, 0.8f, c.bodyTop);
         Stripes(m, Palette::White(), c.cabinRear + 0.03f, c.cabinFront - 0.03f, c.RoofY());
       }},
      {"rally", 1.55f, 0.86f, 0.16f, 0.4f, 0.17f, 0.17f, 0.17f, 0.5f, -0.48f, 0.82f, 0.22f, -0.6f, 0.22f, 0.08f, true,
       {0x1f6bff, 0xf6f6f2, 0xe8262e, 0xffc21a},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         Spoiler(m, c, Palette::Hex(0xffffff), 0.06f);
         m.Box(At({0.0f, c.RoofY() + 0.03f, c.cabinFront - 0.12f}), {0.16f, 0.06f, 0.14f}, Palette::Dark());
         for (float x : {-1.0f, 1.0f}) {
           // The quarter turn about Z lays the prism's axis along X, so the flat ends of the disc
           // face sideways.
           m.Prism(glm::rotate(At({x * (0.5f * c.width + 0.005f), 0.5f * (c.bodyBottom + c.bodyTop), 0.0f}),
                               glm::radians(90.0f), glm::vec3(0, 0, 1)),
                   0.08f, 0.01f, 8, Palette::White(), Palette::White(), Palette::White());
         }
         m.Box(At({0.0f, c.bodyTop + 0.004f, 0.5f}), {c.width - 0.1f, 0.01f, 0.08f}, Palette::Hex(0xff6a00));
       }},
      {"monster", 1.55f, 0.86f, 0.42f, 0.64f, 0.3f, 0.3f, 0.26f, 0.5f, -0.5f, 1.0f, 0.25f, -0.35f, 0.22f, 0.07f, true,
       {0x22c25a, 0xe8262e, 0x2468ff, 0xff7a1a},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         m.Box(At({0.0f, 0.38f, 0.0f}), {0.7f, 0.12f, 1.1f}, Palette::Dark());
         // These bars repeat the row's axle positions (0.5 and -0.5), wheel radius (0.3) and track
         // (1.0) as plain numbers; change them together or the bars miss the wheel centres.
         for (float z : {0.5f, -0.5f}) m.Box(At({0.0f, 0.3f, z}), {1.0f, 0.06f, 0.06f}, Palette::Chrome());
         m.Box(At({0.0f, c.bodyTop + 0.005f, 0.52f}), {0.5f, 0.01f, 0.2f}, Palette::Hex(0xffd21f));
       }},
      {"jeep", 1.5f, 0.9f, 0.2f, 0.48f, 0.19f, 0.19f, 0.18f, 0.5f, -0.48f, 0.86f, 0.2f, -0.5f, 0.22f, 0.0f, true,
       {0x6b8e23, 0xffc21a, 0xe8262e, 0x3aa0ff},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         // Here the turn is about X, which points the prism's axis along Z and sets the wheel
         // upright against the tail.
         m.Prism(glm::rotate(At({0.0f, c.bodyTop - 0.02f, -0.5f * c.length - 0.06f}), glm::radians(90.0f),
                             glm::vec3(1, 0, 0)),
                 0.17f, 0.1f, 10, Palette::Tyre(), Palette::Hub(), Palette::Tyre());
         for (float x : {-0.25f, 0.0f, 0.25f}) {
           m.Box(At({x, c.bodyBottom + 0.12f, 0.5f * c.length + 0.04f}), {0.05f, 0.22f, 0.04f}, Palette::Chrome());
         }
         m.Box(At({0.0f, c.bodyBottom + 0.2f, 0.5f * c.length + 0.04f}), {0.7f, 0.04f, 0.04f}, Palette::Chrome());
       }},
      {"bus", 1.9f, 0.86f, 0.15f, 0.4f, 0.16f, 0.16f, 0.16f, 0.62f, -0.6f, 0.8f, 0.86f, -0.9f, 0.3f, 0.03f, false,
       {0xffc21a, 0xe8262e, 0x22a34a, 0x1f6bff},
       [](MeshBuilder& m, const CarShape& c, glm::vec4) {
         for (float x : {-1.0f, 1.0f}) {
           // The cabin sides are painted here and lean inwards, so the strip follows them: at 0.19
           // of the 0.3 cabin height the side has moved from 0.4 to about 0.381, and the strip
           // spans 0.388 to 0.398, just outside it.
           m.Box(At({x * (0.5f * c.width - 0.04f + 0.003f), c.bodyTop + 0.19f, -0.02f}), {0.01f, 0.09f, 1.6f},
                 Palette::Glass());
         }
         m.Box(At({0.0f, c.RoofY() + 0.03f, -0.4f}), {0.4f, 0.06f, 0.3f}, Palette::Hex(0xdadada));
       }},
  };
  return kShapes;
}

void Lights(MeshBuilder& m, const CarShape& c) {
  // The 0.003 offset lifts the lamps off the ends of the body, so they do not share a plane with
  // its lower edge.
  const float zf = 0.5f * c.length + 0.003f, zb = -zf, y0 = c.bodyTop - 0.1f, y1 = c.bodyTop - 0.03f;
  // These are the left edges of lamps 0.12 wide; the right one starts at 0.2 from the side so that
  // it ends 0.08 from it, mirroring the left.
  for (float x : {-0.5f * c.width + 0.08f, 0.5f * c.width - 0.2f}) {
    m.Quad({x, y0, zf}, {x + 0.12f, y0, zf}, {x + 0.12f, y1, zf}, {x, y1, zf}, Palette::Headlight());
    // The corners run the other way round than at the front, which turns the quad to face
    // backwards.
    m.Quad({x + 0.12f, y0, zb}, {x, y0, zb}, {x, y1, zb}, {x + 0.12f, y1, zb}, Palette::Taillight());
  }
}

// Gives the body mesh in car space, with no wheels: those need nodes of their own to spin and
// steer.
MeshBuilder Body(const CarShape& c, glm::vec4 paint) {
  MeshBuilder m;
  const float h = c.bodyTop - c.bodyBottom;
  // The body's top is a little smaller than its foot print, so its edges catch the light.
  m.Block(At({0.0f, 0.5f * (c.bodyBottom + c.bodyTop), 0.0f}), {c.width, c.length}, {c.width - 0.06f, c.length - 0.1f}, h,
          FaceColors(paint).Set(Face::Bottom, Palette::Dark()).Set(Face::Top, Palette::Shade(paint, 1.12f)));
  // Bumpers: dark strips at both ends, slightly wider than the body.
  for (float z : {0.5f * c.length, -0.5f * c.length}) {
    m.Box(At({0.0f, c.bodyBottom + 0.04f, z}), {c.width + 0.02f, 0.08f, 0.06f}, Palette::Dark());
  }
  // A height of 0 means an open car, and a cabin block would collapse to a flat sheet.
  if (c.cabinHeight > 0.0f) {
    const glm::vec4 sides = c.glassSides ? Palette::Glass() : paint;
    const float inset = 0.06f;
    const float len = c.cabinFront - c.cabinRear;
    // The taper applies at both ends and both sides, hence the factor 2: the sports cabin is 0.80
    // by 0.65 at its foot and 0.56 by 0.41 at the roof. The bottom face is left out because it
    // lies on the body.
    m.Block(At({0.0f, c.bodyTop + 0.5f * c.cabinHeight, c.CabinMidZ()}), {c.width - inset, len},
            {c.width - inset - 2.0f * c.cabinTaper, len - 2.0f * c.cabinTaper}, c.cabinHeight,
            FaceColors(sides).Set(Face::Front, Palette::Glass()).Set(Face::Back, Palette::Glass())
                .Set(Face::Top, Palette::Shade(paint, 1.2f)).Skip(Face::Bottom));
  }
  Lights(m, c);
  c.extras(m, c, paint);
  return m;
}

// The mesh is centred on its own origin, so the node that carries it can spin it in place.
MeshBuilder Wheel(float radius, float width) {
  MeshBuilder m;
  const glm::mat4 axleX = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1));
  m.Prism(axleX, radius, width, 10, Palette::Tyre(), Palette::Tyre(), Palette::Tyre());
  // The hub is 0.012 wider than the tyre and so stands out 0.006 on each side; at equal width the
  // two end faces would coincide.
  m.Prism(axleX, 0.55f * radius, width + 0.012f, 6, Palette::Hub(), Palette::Hub(), Palette::Hub());
  return m;
}

// Both numbers index the table and its colours directly, so they must stay within kTypes and
// kVariants.
ModelSpec MakeCar(int typeIndex, int variant) {
  const CarShape& c = Shapes()[typeIndex];
  ModelSpec spec;
  spec.name = CarMaker::VariantName(typeIndex, variant);
  spec.folder = "Cars";
  spec.kind = "car";
  // The root has to be added first, since the next call names it as parent 0.
  spec.AddNode(spec.name, -1);
  const int base = spec.AddNode("Base", 0);
  const int chasis = spec.AddNode("Chasis", base);
  spec.AddMesh(chasis, spec.name + "_Chasis", Body(c, Palette::Hex(c.colors[variant])), Surface::Gloss);
  const float midY = 0.5f * (c.bodyBottom + c.bodyTop);
  spec.AddNode("Props_Car_dianju_01", chasis, {0.0f, c.bodyBottom + 0.08f, 0.5f * c.length + 0.04f});
  spec.AddNode("Props_Car_HuoJianPao_01", chasis, {0.0f, std::max(c.RoofY(), c.bodyTop), c.CabinMidZ()});
  // The side nodes sit on the flanks at half the body's height, at plus and minus half the width.
  spec.AddNode("Props_Car_penghuoqi_01_L", chasis, {-0.5f * c.width, midY, 0.1f});
  spec.AddNode("Props_Car_penghuoqi_01_R", chasis, {0.5f * c.width, midY, 0.1f});
  const float halfTrack = 0.5f * c.track;
  struct WheelPlace {
    const char* suffix;
    float x, z, radius;
  };
  const WheelPlace wheels[] = {{"RL", -halfTrack, c.axleRear, c.wheelRadiusRear},
                               {"RR", halfTrack, c.axleRear, c.wheelRadiusRear},
                               {"FL", -halfTrack, c.axleFront, c.wheelRadiusFront},
                               {"FR", halfTrack, c.axleFront, c.wheelRadiusFront}};
  // Kept 0.02 above the ground, directly below each wheel centre.
  for (const WheelPlace& w : wheels) spec.AddNode(std::string("Trail") + w.suffix, base, {w.x, 0.02f, w.z});
  // Subtracting the radius gives the rearmost point of the rear tyre: -0.5 - 0.17 = -0.67 for the
  // sports car.
  spec.AddNode("Dust", base, {0.0f, 0.05f, c.axleRear - c.wheelRadiusRear});
  // One wheel mesh per axle, shared by the variants of a type (it carries the type's name).
  const std::string type = CarMaker::VariantName(typeIndex, 0);
  int frontMesh = -1, rearMesh = -1;
  for (const WheelPlace& w : wheels) {
    // A wheel centre as high as its radius makes the tyre just touch the ground, also where front
    // and rear sizes differ.
    const int wheel = spec.AddNode(std::string("Wheel") + w.suffix, base, {w.x, w.radius, w.z});
    const int object = spec.AddNode("WheelObject", wheel);
    const bool front = w.suffix[0] == 'F';
    // A reference, so the index stored by the first wheel of an axle is found again by the second,
    // which then only points its node at that mesh.
    int& mesh = front ? frontMesh : rearMesh;
    if (mesh < 0) {
      mesh = spec.AddMesh(object, type + (front ? "_WheelFront" : "_WheelRear"), Wheel(w.radius, c.wheelWidth),
                          Surface::Matte);
    } else {
      spec.nodes[object].mesh = mesh;
    }
  }
  return spec;
}

}  // namespace

std::string CarMaker::VariantName(int type, int variant) {
  char name[16];
  std::snprintf(name, sizeof(name), "Car%02d", type + 1);
  return variant == 0 ? std::string(name) : std::string(name) + "_" + std::to_string(variant + 1);
}

std::vector<ModelSpec> CarMaker::MakeAll() {
  std::vector<ModelSpec> cars;
  for (int t = 0; t < kTypes; ++t) {
    // Cars come out grouped by type: type t, variant v lands at t * kVariants + v, so "Car03_2"
    // (2, 1) is entry 9.
    for (int v = 0; v < kVariants; ++v) cars.push_back(MakeCar(t, v));
  }
  return cars;
}

}  // namespace modelmaker
