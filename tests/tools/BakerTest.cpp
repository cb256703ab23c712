// The animation baker: its error lines for bad input, the texture layout it bakes, and the
// shipped baked textures (every zombie clip present, equal to CPU skinning, within budget).
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <glm/gtc/packing.hpp>

#include "tools/animbaker/AnimMapBaker.h"
#include "tools/animbaker/AnimMapFile.h"
#include "tools/animbaker/GltfModelLoader.h"
#include "tools/modelmaker/ClipRecorder.h"
#include "tools/modelmaker/GlbWriter.h"
#include "tools/modelmaker/ModelSpec.h"

namespace {

using namespace animbaker;

const std::filesystem::path kContent(DD_GENERATED_CONTENT_DIR);

// A two-bone arm: joint 0 at the origin, joint 1 (its child) one unit up. "swing" turns joint 1
// about Z by 90 degrees per second for one second. Vertex 0 sits on joint 0, vertices 1 and 2
// on joint 1 at heights 1 and 2, vertex 3 is shared half and half.
ModelObject Arm(bool legacySwing = true) {
  AnimClip swing;
  swing.name = "swing";
  swing.length = 1.0f;
  swing.legacy = legacySwing;
  NodeCurve curve;
  // Curves address nodes, not joints. The nodes are root, bone0 and bone1, and the joint list {1,
  // 2} below makes node 2 joint 1.
  curve.node = 2;
  curve.property = NodeProperty::Rotation;
  // Thirty-one keys, so that the last one falls exactly on the clip's length of 1 second.
  for (int k = 0; k <= 30; ++k) {
    const float t = static_cast<float>(k) / 30.0f;
    const glm::quat q = glm::angleAxis(glm::radians(90.0f * t), glm::vec3(0, 0, 1));
    curve.times.push_back(t);
    // Curve values hold a quaternion as x, y, z, w, whereas the glm::quat constructor takes w
    // first.
    curve.values.emplace_back(q.x, q.y, q.z, q.w);
  }
  swing.curves.push_back(curve);
  // With no curves this clip holds the rest pose throughout.
  AnimClip still;
  still.name = "still";
  still.length = 0.5f;
  NodeTransform root, bone0, bone1;
  bone1.translation = {0.0f, 1.0f, 0.0f};
  auto animation = std::make_shared<ClipAnimation>(std::vector<int>{-1, 0, 1},
                                                   std::vector<NodeTransform>{root, bone0, bone1},
                                                   std::vector<AnimClip>{swing, still});
  // The inverse bind matrix takes a vertex into joint 1's space: vertex 2 at height 2 becomes (0,
  // 1, 0). Turned by an angle a and moved back up, it lands at (-sin a, 1 + cos a, 0), the closed
  // form used in the row test.
  const glm::mat4 bind1 = glm::translate(glm::mat4(1.0f), glm::vec3(0, -1, 0));
  auto renderer = std::make_shared<SkinnedMeshRenderer>(
      std::vector<glm::vec3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 2, 0}},
      std::vector<glm::u16vec4>{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}},
      std::vector<glm::vec4>{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}}, std::vector<int>{1, 2},
      std::vector<glm::mat4>{glm::mat4(1.0f), bind1});
  return {"Arm", animation, renderer};
}

// The sink captures this object's address, so a Recorder has to outlive the baker that logs to it;
// the tests declare it first.
struct Recorder {
  std::vector<std::string> lines;
  AnimData::ErrorSink Sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

// A texel is four half floats, 8 bytes, stored row by row. In a map 4 wide, row 8 and column 2
// start at byte (8 * 4 + 2) * 8 = 272. The bytes are copied into an integer because the byte array
// promises no alignment for a 64-bit read.
glm::vec4 Texel(const BakedData& baked, int row, int column) {
  uint64_t bits = 0;
  std::memcpy(&bits, &baked.rawAnimMap[(static_cast<size_t>(row) * baked.animMapWidth + column) * 8], 8);
  return glm::unpackHalf4x16(bits);
}

TEST(BakerTest, BadInputIsReportedWithItsErrorLine) {
  ModelObject noAnimation = Arm();
  // Only one half of each model is removed, so each case shows that a single missing part is
  // enough to refuse it.
  noAnimation.animation.reset();
  ModelObject noSkin = Arm();
  noSkin.renderer.reset();
  struct Case {
    const char* what;
    const ModelObject* go;
    std::vector<std::string> lines;
  };
  // Two lines are expected per case: SetAnimData names the cause, then Bake finds that it has no
  // data. The order matters, as the vectors are compared whole.
  const Case cases[] = {
      {"no model", nullptr, {"go is null!!", "bake data is null!!"}},
      {"no animation", &noAnimation, {"anim or smr is null!!", "bake data is null!!"}},
      {"no skinned mesh", &noSkin, {"anim or smr is null!!", "bake data is null!!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recorder log;
    AnimMapBaker baker(log.Sink());
    baker.SetAnimData(c.go);
    EXPECT_TRUE(baker.Bake().empty());
    EXPECT_EQ(log.lines, c.lines);
  }
}

TEST(BakerTest, BakeWithoutAModelAndAfterAFailedOneReportsNoData) {
  Recorder log;
  AnimMapBaker baker(log.Sink());
  // Nothing has been set yet, so this call alone accounts for the first expected line. The
  // successful SetAnimData that follows logs nothing.
  EXPECT_TRUE(baker.Bake().empty());
  const ModelObject arm = Arm();
  baker.SetAnimData(&arm);
  baker.SetAnimData(nullptr);  // drops the good record
  EXPECT_TRUE(baker.Bake().empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"bake data is null!!", "go is null!!", "bake data is null!!"}));
}

TEST(BakerTest, NonLegacyClipsAreSkippedAndTheOthersBaked) {
  Recorder log;
  AnimMapBaker baker(log.Sink());
  const ModelObject arm = Arm(false);
  baker.SetAnimData(&arm);
  const std::vector<BakedData> baked = baker.Bake();
  EXPECT_EQ(log.lines, std::vector<std::string>{"swing is not legacy!!"});
  // ASSERT rather than EXPECT, because the next line indexes the vector and must not run when it
  // is empty.
  ASSERT_EQ(baked.size(), 1u);
  EXPECT_EQ(baked[0].name, "Arm_still.animMap");
}

TEST(BakerTest, SamplingAndSkinningWithoutTheirPartsReportErrors) {
  Recorder log;
  const ModelObject arm = Arm();
  AnimData data;
  data.renderer = arm.renderer;
  // The state points into the clip list owned by arm.animation, which therefore has to stay alive
  // while the state is used.
  const AnimClipState state{&arm.animation->Clips()[0], 0.0f};
  EXPECT_FALSE(data.SampleAnim(state, log.Sink()));
  data.renderer.reset();
  data.animation = arm.animation;
  // Sampling needs only the animation, so it succeeds with the renderer gone; the missing skin
  // shows up in BakeMesh, which returns no vertices.
  EXPECT_TRUE(data.SampleAnim(state, log.Sink()));
  EXPECT_TRUE(data.BakeMesh(log.Sink()).empty());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"animation is null!!", "skin is null!!"}));
}

TEST(BakerTest, TextureSizeFollowsVertexCountAndFrameCount) {
  struct Case {
    int n, next, closest;
  };
  // Halfway between two powers of two rounds up; 11 frames bake to 8 rows, 23 to 16.
  const Case cases[] = {{0, 1, 1},   {1, 1, 1},    {3, 4, 4},    {11, 16, 8},  {12, 16, 16},
                        {23, 32, 16}, {24, 32, 32}, {30, 32, 32}, {252, 256, 256}, {257, 512, 256}};
  // The pair 0 and 1 pins the lower end, where both functions give 1. The pair 252 and 257 shows
  // them parting: 257 goes up to 512, which has room for every item, while the closest power is
  // 256.
  for (const Case& c : cases) {
    EXPECT_EQ(AnimMapBaker::NextPowerOfTwo(c.n), c.next) << c.n;
    EXPECT_EQ(AnimMapBaker::ClosestPowerOfTwo(c.n), c.closest) << c.n;
  }
}

// Row r is the pose at r x length / height; column j is vertex j as (x, y, z, 1); unused columns
// stay zero. The arm's tip positions are known in closed form.
TEST(BakerTest, RowsHoldThePoseAtTheirTimeAndColumnsTheVertices) {
  Recorder log;
  AnimMapBaker baker(log.Sink());
  const ModelObject arm = Arm();
  baker.SetAnimData(&arm);
  const std::vector<BakedData> baked = baker.Bake();
  ASSERT_TRUE(log.lines.empty());
  ASSERT_EQ(baked.size(), 2u);
  const BakedData& swing = baked[0];
  EXPECT_EQ(swing.name, "Arm_swing.animMap");
  EXPECT_FLOAT_EQ(swing.animLen, 1.0f);
  EXPECT_EQ(swing.animMapWidth, 4);
  // One second at 30 frames is 30 frames, and the closest power of two is 32.
  EXPECT_EQ(swing.animMapHeight, 32);
  EXPECT_EQ(swing.rawAnimMap.size(), 4u * 32u * 8u);
  EXPECT_EQ(baked[1].animMapHeight, 16);  // 0.5 s at 30 frames: 15 frames, closest power 16
  // Row r of 32 is sampled at r / 32 seconds, so row 8 has turned 22.5 degrees and puts vertex 2
  // near (-0.383, 1.924). Row 31 stops at about 87.2 degrees: the pose at the full length has no
  // row of its own. Row 17 falls between two keys, so interpolation is covered too.
  for (int r : {0, 8, 17, 31}) {
    const float a = glm::radians(90.0f * static_cast<float>(r) / 32.0f);
    const glm::vec3 expected[] = {{0, 0, 0}, {0, 1, 0}, {-std::sin(a), 1.0f + std::cos(a), 0}};
    for (int j = 0; j < 3; ++j) {
      const glm::vec4 t = Texel(swing, r, j);
      // Half floats between 1 and 2 are 1/1024 apart, so storing alone can shift a value by about
      // 0.0005; the tolerance leaves room for that and for interpolation.
      EXPECT_NEAR(t.x, expected[j].x, 2e-3f) << "row " << r << " vertex " << j;
      EXPECT_NEAR(t.y, expected[j].y, 2e-3f) << "row " << r << " vertex " << j;
      // One is exact in half precision, so no tolerance is needed.
      EXPECT_EQ(t.w, 1.0f);
    }
    // The shared vertex is half way between where joint 0 and joint 1 would put it.
    const glm::vec4 shared = Texel(swing, r, 3);
    // Joint 0 leaves the vertex at (0, 2) and joint 1 moves it to (-sin a, 1 + cos a); the weights
    // of 0.5 average them. Row 8 gives about (-0.191, 1.962).
    EXPECT_NEAR(shared.x, 0.5f * (0.0f - std::sin(a)), 2e-3f);
    EXPECT_NEAR(shared.y, 0.5f * (2.0f + 1.0f + std::cos(a)), 2e-3f);
  }
}

TEST(BakerTest, FileKeepsTheBakedDataAndRejectsDamage) {
  Recorder log;
  AnimMapBaker baker(log.Sink());
  const ModelObject arm = Arm();
  baker.SetAnimData(&arm);
  // The element is copied out of the temporary vector, and at() throws if nothing was baked.
  const BakedData baked = baker.Bake().at(0);
  const auto file = std::filesystem::temp_directory_path() / "dd_baker_test" / baked.name;
  AnimMapFile::Write(file, baked, {4, 30.0f, false});
  AnimMapInfo info;
  const BakedData back = AnimMapFile::Read(file, &info);
  EXPECT_EQ(back.name, baked.name);
  EXPECT_FLOAT_EQ(back.animLen, baked.animLen);
  EXPECT_EQ(back.animMapWidth, baked.animMapWidth);
  EXPECT_EQ(back.animMapHeight, baked.animMapHeight);
  EXPECT_EQ(back.rawAnimMap, baked.rawAnimMap);
  EXPECT_EQ(info.vertexCount, 4);
  EXPECT_FALSE(info.loop);
  // Cutting off 8 bytes, the size of one texel, leaves a file that is too short. The reader has to
  // throw instead of returning a partial texture.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 8);
  EXPECT_THROW(AnimMapFile::Read(file), std::runtime_error);
  std::filesystem::remove_all(file.parent_path());
}

const std::vector<std::string> kZombies = {
    "Anim_JS_jiangshi01",   "Anim_JS_jiangshi01_2", "Anim_JS_jiangshi01_3", "Anim_JS_jiangshi01_4",
    "Anim_JS_jiangshi02",   "Anim_JS_jiangshi02_2", "Anim_JS_jiangshi02_3", "Anim_JS_jiangshi02_4",
    "Anim_JS_jiangshi_xiaocou02"};
const std::vector<std::string> kClips = {"idle1", "idle2", "idle3", "idle4", "idle5", "idle6", "idle7", "idle8",
                                         "idle9", "run1",  "run2",  "run3",  "run4",  "jump1", "attack1", "attack2"};

// Every shipped texel equals CPU skinning of the model at that row's time (to half precision).
TEST(BakerTest, ShippedTexturesMatchCpuSkinningOfEveryZombieClip) {
  for (const std::string& zombie : kZombies) {
    SCOPED_TRACE(zombie);
    const ModelObject model = GltfModelLoader::Load(kContent / "Models" / "Zombies" / (zombie + ".glb"));
    ASSERT_TRUE(model.animation && model.renderer);
    for (const std::string& clip : kClips) {
      SCOPED_TRACE(clip);
      const BakedData baked = AnimMapFile::Read(kContent / "AnimMaps" / (zombie + "_" + clip + ".animMap"));
      EXPECT_EQ(baked.name, zombie + "_" + clip + ".animMap");
      EXPECT_EQ(baked.animMapWidth, 256);
      const AnimClip* source = nullptr;
      for (const AnimClip& c : model.animation->Clips()) {
        if (c.name == clip) source = &c;
      }
      ASSERT_NE(source, nullptr);
      EXPECT_FLOAT_EQ(baked.animLen, source->length);
      // The first, middle and last rows stand for the clip; with 16 rows these are 0, 8 and 15.
      for (int row : {0, baked.animMapHeight / 2, baked.animMapHeight - 1}) {
        // Sample stores the pose inside the animation and NodeGlobals reads it back, so this must
        // run before BakeMesh. The time is the row's share of the clip length, as in the baked
        // rows: row 8 of 16 is half way.
        model.animation->Sample({source, static_cast<float>(row) * source->length / static_cast<float>(baked.animMapHeight)});
        const std::vector<glm::vec3> skinned = model.renderer->BakeMesh(model.animation->NodeGlobals());
        // Vertices 0, 7, 14 and so on are compared, a sample of each pose.
        for (size_t j = 0; j < skinned.size(); j += 7) {
          const glm::vec4 t = Texel(baked, row, static_cast<int>(j));
          // ASSERT ends the whole test at the first mismatch, so a wrong texture does not log a
          // failure for each vertex.
          ASSERT_LT(glm::length(glm::vec3(t) - skinned[j]), 2e-3f) << "row " << row << " vertex " << j;
          ASSERT_EQ(t.w, 1.0f);
        }
        // The first unused column has the index skinned.size(). With exactly 256 vertices there is
        // none, and the index would run on into the next row or past the end of the last one.
        if (skinned.size() < 256) {
          EXPECT_EQ(Texel(baked, row, static_cast<int>(skinned.size())), glm::vec4(0.0f)) << "unused column written";
        }
      }
    }
  }
}

TEST(BakerTest, AllBakedTexturesTogetherFitInFourMegabytes) {
  uintmax_t total = 0;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "AnimMaps")) {
    if (entry.path().extension() != ".animMap") continue;
    total += entry.file_size();
    ++count;
  }
  // Nine zombies with 16 clips each make 144 files. An exact count catches a leftover texture as
  // well as a missing one.
  EXPECT_EQ(count, static_cast<int>(kZombies.size() * kClips.size()));
  // The limit works out at about 27,700 bytes per file. A row of 256 texels takes 2,048 bytes, so
  // the average is roughly 13 rows, and longer clips must be balanced by shorter ones.
  EXPECT_LE(total, 4'000'000u);
}

// A file whose clips key morph weights or use cubic-spline curves: the loader keeps those clips
// but marks them not legacy, and the baker skips them by name.
TEST(BakerTest, ClipsTheLoaderCannotPoseAreNotLegacy) {
  modelmaker::ModelSpec spec;
  spec.name = "Fixture";
  spec.AddNode("Fixture", -1);
  spec.AddNode("Bone", 0, {0.0f, 0.5f, 0.0f});
  // Joints are listed by node index: "Fixture" is node 0 and "Bone" is node 1.
  spec.joints = {1};
  modelmaker::MeshBuilder mesh;
  mesh.Box(glm::mat4(1.0f), glm::vec3(0.2f), modelmaker::FaceColors(glm::vec4(1.0f)));
  spec.meshes.push_back({"Fixture_Mesh", mesh, modelmaker::Surface::Matte, true});
  // AddNode returns the new node's index, and as the subscript's argument it runs before the
  // element is looked up.
  spec.nodes[spec.AddNode("Mesh", 0)].mesh = 0;
  // The three clips share one motion, so only the edits below can make them differ. Their order
  // here gives the indices 0, 1 and 2 used by those edits.
  for (const char* name : {"wave", "smooth", "morph"}) {
    spec.clips.push_back(modelmaker::ClipRecorder::Record(spec, name, 12, true, 1.0f, [](float p, modelmaker::Pose& pose) {
      pose.Rotate("Bone", 0.0f, 0.0f, 30.0f * std::sin(6.2831853f * p));
    }));
  }
  tinygltf::Model model = modelmaker::GlbWriter::Build(spec);
  // Only the label changes; the keys stay as recorded. The loader has to judge the clip by its
  // declared interpolation.
  model.animations[1].samplers[0].interpolation = "CUBICSPLINE";
  model.animations[2].channels[0].target_path = "weights";
  const auto dir = std::filesystem::temp_directory_path() / "dd_baker_fixture";
  std::filesystem::create_directories(dir);
  const auto file = dir / "Fixture.glb";
  tinygltf::TinyGLTF gltf;
  // The flags embed images and buffers, turn pretty printing off and write binary glTF, so the
  // fixture is a single file.
  ASSERT_TRUE(gltf.WriteGltfSceneToFile(&model, file.string(), true, true, false, true));

  Recorder log;
  AnimMapBaker baker(log.Sink());
  const ModelObject loaded = GltfModelLoader::Load(file);
  baker.SetAnimData(&loaded);
  const std::vector<BakedData> baked = baker.Bake();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"smooth is not legacy!!", "morph is not legacy!!"}));
  ASSERT_EQ(baked.size(), 1u);
  EXPECT_EQ(baked[0].name, "Fixture_wave.animMap");
  EXPECT_EQ(baked[0].animMapWidth, 32);  // 24 vertices
  EXPECT_EQ(baked[0].animMapHeight, 16);  // 12 frames at 30 per second
  std::filesystem::remove_all(dir);
}

TEST(BakerTest, ModelsWithoutSkinOrClipsCannotBeBaked) {
  Recorder log;
  AnimMapBaker baker(log.Sink());
  const ModelObject coins = GltfModelLoader::Load(kContent / "Models" / "Props" / "Money.glb");
  baker.SetAnimData(&coins);
  EXPECT_EQ(coins.name, "Money");
  // Bake is not called here, so the single line comes from SetAnimData.
  EXPECT_EQ(log.lines, std::vector<std::string>{"anim or smr is null!!"});
}

}  // namespace
