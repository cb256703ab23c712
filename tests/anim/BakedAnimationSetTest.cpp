// Baked clip files, the per-model atlas a crowd draws from, and the values one zombie hands to
// its instance.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include <glm/gtc/packing.hpp>

#include "engine/anim/AnimMapFile.h"
#include "engine/anim/BakedAnimationLibrary.h"
#include "engine/anim/BakedCrowd.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "tests/anim/AnimTestPlayer.h"
#include "tests/support/Harness.h"

namespace {

using engine::AnimMapFile;
using engine::BakedAnimMap;

// Follows baked clips from bytes to drawing: a clip written and parsed, clips stacked into a set's
// atlas, and the row numbers an instance carries into that atlas. The first tests use a hand-made
// clip of two columns and three rows whose bytes count up from 0, so a lost or shifted byte shows.
// The Shipped tests run inside a harness on the real model's clips and compare atlas texels with
// the clips they came from. The last test plays clips, and frames must run before its instance
// holds their poses.
BakedAnimMap SmallMap() {
  BakedAnimMap map{"M_clip.animMap", 0.5f, 2, 3, 2, 30.0f, false, {}};
  map.rawAnimMap.resize(2 * 3 * AnimMapFile::kTexelBytes);
  for (size_t i = 0; i < map.rawAnimMap.size(); ++i) map.rawAnimMap[i] = static_cast<uint8_t>(i);
  return map;
}

// Texels lie row by row, each read as four 16-bit half floats with the low byte first. At width 2,
// texel (1, 2) is number 2 * 2 + 1 = 5. The caller keeps x and y inside the texture.
glm::vec4 TexelAt(const engine::Texture& t, int x, int y) {
  const uint8_t* p = t.Pixels().data() + (static_cast<size_t>(y) * t.Width() + x) * AnimMapFile::kTexelBytes;
  glm::vec4 v;
  for (int c = 0; c < 4; ++c) v[c] = glm::unpackHalf1x16(static_cast<uint16_t>(p[2 * c] | (p[2 * c + 1] << 8)));
  return v;
}

TEST(AnimMapFile, WhatIsWrittenReadsBack) {
  const BakedAnimMap map = SmallMap();
  const std::string bytes = AnimMapFile::Serialize(map);
  EXPECT_EQ(bytes.substr(0, 8), "DDANIMAP");
  // Total size less texel size is the length of everything before the texels, so the check needs
  // no knowledge of the header's layout.
  EXPECT_EQ((bytes.size() - map.rawAnimMap.size()) % 8, 0u) << "the texels start on a multiple of 8";
  std::string error;
  const auto back = AnimMapFile::Parse(bytes, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->name, map.name);
  EXPECT_FLOAT_EQ(back->animLen, 0.5f);
  EXPECT_EQ(back->animMapWidth, 2);
  EXPECT_EQ(back->animMapHeight, 3);
  EXPECT_EQ(back->vertexCount, 2);
  EXPECT_FALSE(back->loop);
  EXPECT_EQ(back->rawAnimMap, map.rawAnimMap);
}

TEST(AnimMapFile, MalformedFilesAreRefusedWithAReason) {
  const std::string good = AnimMapFile::Serialize(SmallMap());
  std::string wrongFormat = good;
  // The replacement has the same seven characters' length, so the header's length stays right and
  // the pixel format alone is at fault.
  wrongFormat.replace(wrongFormat.find("RGBA16F"), 7, "RGBA32F");
  std::string hugeHeader = good;
  // Byte 11 comes after the eight-byte magic, within the header's length; 0x7f there makes that
  // length far larger than the file.
  hugeHeader[11] = static_cast<char>(0x7f);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // The texel bytes must match the header's size exactly: one byte less is refused, and so are
  // eight more, although those keep the alignment.
  const Case cases[] = {
      {"empty", "", "not a baked texture"},
      {"another magic", "PNGPNGPN" + good.substr(8), "not a baked texture"},
      {"header past the end", hugeHeader, "header runs past the end"},
      {"another pixel format", wrongFormat, "bad header"},
      {"texels cut short", good.substr(0, good.size() - 1), "bad texel data"},
      {"texels too many", good + std::string(8, '\0'), "bad texel data"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AnimMapFile::Parse(c.bytes, error)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

// Players find a clip by the set's index of names only while no two clips share a name; with
// a name twice they search their clips as they always did (first or last of the name).
TEST(BakedAnimationSet, ClipsAreFoundByNameOnlyWhenNoTwoShareOne) {
  // All entries share one baked clip, so the names being compared are those given to the set, not
  // the name stored in the map.
  const auto baked = std::make_shared<const engine::BakedClip>(SmallMap());
  const engine::BakedAnimationSet unique("M", {{"idle", baked, 0}, {"run", baked, 0}});
  EXPECT_TRUE(unique.UniqueNames());
  EXPECT_EQ(unique.ClipNamed("idle"), 0);
  EXPECT_EQ(unique.ClipNamed("run"), 1);
  EXPECT_EQ(unique.ClipNamed("jump"), -1);
  const engine::BakedAnimationSet twice("M", {{"idle", baked, 0}, {"run", baked, 0}, {"idle", baked, 0}});
  EXPECT_FALSE(twice.UniqueNames());
}

// The harness is a member, so it is up before a test body asks for the library or a resource. The
// options are filled in a lambda because the harness takes them at construction.
class Shipped : public ::testing::Test {
 protected:
  Shipped() : h([] {
    testing_support::HarnessOptions o;
    o.scene = "UISample";
    o.scenes = {"UISample"};
    return o;
  }()) {}
  testing_support::Harness h;
};

// The crowd of the test model, as every zombie of it draws.
std::shared_ptr<const engine::BakedCrowd> ShippedCrowd(const engine::BakedAnimationSet& set) {
  // The material and mesh are the same ones MakePlayer gives its renderer. The sharing test below
  // compares crowd pointers and relies on that.
  return set.Crowd(engine::Resources::Get<engine::Material>("Materials/ZombieVat"),
                   engine::Resources::Get<engine::Mesh>(std::string("Models/Zombies/") + anim_test::kModel));
}

TEST_F(Shipped, TheCrowdsWeldedVerticesLookAndMoveAsTheModelsDo) {
  auto library = engine::BakedAnimationLibrary::Get();
  ASSERT_TRUE(library);
  EXPECT_FALSE(library->Find("NoSuchModel"));
  auto set = library->Find(anim_test::kModel);
  ASSERT_TRUE(set);
  ASSERT_EQ(set->Clips().size(), 16u);
  const auto crowd = ShippedCrowd(*set);
  ASSERT_TRUE(crowd);
  const engine::MeshData& model = crowd->SourceMesh()->Data();
  const engine::MeshData& welded = crowd->DrawMesh().Data();
  EXPECT_LT(welded.positions.size(), model.positions.size());
  // Welding merges vertices but keeps the triangle corners in order, so corner t of one mesh can
  // be compared with corner t of the other.
  ASSERT_EQ(welded.indices.size(), model.indices.size());
  const engine::Texture& atlas = *crowd->Atlas();
  EXPECT_EQ(atlas.Width(), static_cast<int>(welded.positions.size()));
  int rows = 0;
  // Each clip takes its own rows plus one extra. Clips of 10 and 20 rows would start at rows 0 and
  // 11 and make an atlas 32 rows high.
  for (const auto& clip : set->Clips()) {
    EXPECT_EQ(clip.firstRow, rows) << clip.name;
    rows += clip.baked->Height() + 1;
  }
  EXPECT_EQ(atlas.Height(), rows);
  // Every corner of every triangle: the welded vertex has the model vertex's place, colour and
  // every baked pose, and after each clip's last row the pose that follows it.
  for (size_t t = 0; t < model.indices.size(); ++t) {
    const int i = static_cast<int>(model.indices[t]);
    const int j = static_cast<int>(welded.indices[t]);
    ASSERT_EQ(welded.positions[j], model.positions[i]) << "corner " << t;
    ASSERT_EQ(welded.colors[j], model.colors[i]) << "corner " << t;
    for (const auto& clip : set->Clips()) {
      const int last = clip.baked->Height() - 1;
      for (int r = 0; r <= last; ++r)
        ASSERT_EQ(TexelAt(atlas, j, clip.firstRow + r), TexelAt(*clip.baked->AnimMap(), i, r))
            << clip.name << " row " << r;
      // The extra row lets a position past the last row blend towards something: a loop's first
      // pose, or a once-clip's last pose again. Without it the blend would run into the next
      // clip's first row.
      const int next = clip.baked->Loop() ? 0 : last;
      ASSERT_EQ(TexelAt(atlas, j, clip.firstRow + last + 1), TexelAt(*clip.baked->AnimMap(), i, next))
          << clip.name << " after its last row";
    }
  }
}

TEST_F(Shipped, RowPositionsWrapLoopsAndHoldOnceClipsOnTheirLastRow) {
  auto set = engine::BakedAnimationLibrary::Get()->Find(anim_test::kModel);
  ASSERT_TRUE(set);
  const auto clip = [&](const char* name) {
    // An unknown name gives the clip count, which the two ASSERT_LT checks below catch before it
    // is used as an index.
    for (size_t k = 0; k < set->Clips().size(); ++k)
      if (set->Clips()[k].name == name) return k;
    return set->Clips().size();
  };
  const size_t idle = clip("idle1"), jump = clip("jump1");
  ASSERT_LT(idle, set->Clips().size());
  ASSERT_LT(jump, set->Clips().size());
  ASSERT_TRUE(set->Clips()[idle].baked->Loop());
  ASSERT_FALSE(set->Clips()[jump].baked->Loop());
  struct Case {
    const char* what;
    size_t clip;
    float lengths;  // seconds in, in clip lengths
    float rows;     // expected position past the clip's first row
  };
  const float idleRows = static_cast<float>(set->Clips()[idle].baked->Height());
  const float jumpRows = static_cast<float>(set->Clips()[jump].baked->Height());
  // With 30 rows, a loop at 0.99 lengths stands at 29.7, between its last row and the copied first
  // one. A once-clip at 0.98 would reach 29.4 but is held at 29. At 2.25 lengths a loop drops its
  // two full rounds and stands at 7.5.
  const Case cases[] = {
      {"loop start", idle, 0.0f, 0.0f},
      {"loop between rows", idle, 0.53125f, 0.53125f * idleRows},
      {"loop's last stretch, towards its first pose", idle, 0.99f, 0.99f * idleRows},
      {"second time round", idle, 2.25f, 0.25f * idleRows},
      {"once-clip between rows", jump, 0.5f, 0.5f * jumpRows},
      {"once-clip's last stretch holds its last row", jump, 0.98f, jumpRows - 1},
      {"once-clip past its end", jump, 3.0f, jumpRows - 1},
  };
  for (const Case& c : cases) {
    const auto& baked = *set->Clips()[c.clip].baked;
    const float first = static_cast<float>(set->Clips()[c.clip].firstRow);
    // Lengths become seconds on the way in, and the clip's first row is taken off the result, so
    // the expected values don't depend on where the clip lies in the atlas.
    EXPECT_NEAR(set->RowPosition(c.clip, c.lengths * baked.AnimLen()) - first, c.rows, 1e-3f) << c.what;
  }
}

TEST_F(Shipped, ZombiesOfOneModelShareClipMaterialsAndCrowds) {
  auto* a = anim_test::MakePlayer(h.Scene(), "A");
  auto* b = anim_test::MakePlayer(h.Scene(), "B");
  // Pointers are compared, not contents: two equal copies would fail here.
  EXPECT_EQ(a->AnimationList[3].animationMaterial, b->AnimationList[3].animationMaterial);
  const engine::BakedCrowd* crowd = a->Renderer()->Crowd();
  ASSERT_TRUE(crowd);
  EXPECT_EQ(crowd, b->Renderer()->Crowd());
  EXPECT_EQ(crowd, ShippedCrowd(*a->BakedSet()).get());
  // A crowd has one material for plain drawing and one for fading, told apart by the keyword. Both
  // must read the atlas, since the row positions count atlas rows and not a single clip's.
  for (const bool fading : {false, true}) {
    const engine::Material& m = crowd->MaterialFor(fading);
    EXPECT_TRUE(m.Instancing());
    EXPECT_EQ(m.GetTexture("_AnimMap"), crowd->Atlas().get());
    EXPECT_EQ(m.IsKeywordEnabled("_CCROSS_FADE"), fading);
  }
}

TEST_F(Shipped, TheInstanceCarriesThePosesRowPositionsAndTheFade) {
  auto* player = anim_test::MakePlayer(h.Scene());
  const engine::BakedAnimationRenderer& renderer = *player->Renderer();
  const engine::BakedAnimationSet& set = *player->BakedSet();
  EXPECT_LT(renderer.Instance().data.x, 0.0f) << "the rest pose before any clip";
  player->PlayAnimation("idle1");
  h.RunFrames(5);
  // The same index serves the player's list and the set's clips, so the two must be in the same
  // order.
  const auto index = [&](const char* name) {
    for (size_t k = 0; k < player->AnimationList.size(); ++k)
      if (player->AnimationList[k].name == name) return k;
    return player->AnimationList.size();
  };
  glm::vec4 data = renderer.Instance().data;
  EXPECT_FLOAT_EQ(data.x, set.RowPosition(index("idle1"), player->tmpTime));
  EXPECT_LT(data.y, 0.0f) << "no fade";
  player->CrossFadeAnimation("run2", 0.3f);
  h.RunFrames(3);
  const engine::Material& m = *renderer.material.Get();
  // data is a copy, so it has to be taken again after the frames have run.
  data = renderer.Instance().data;
  EXPECT_FLOAT_EQ(data.x, set.RowPosition(index("run2"), player->tmpTime));
  const float idleLength = set.Clips()[index("idle1")].baked->AnimLen();
  // "_CrossFadeTM" is a fraction of the clip left behind, so it is multiplied by that clip's
  // length to get the seconds RowPosition takes.
  EXPECT_FLOAT_EQ(data.y, set.RowPosition(index("idle1"), m.GetFloat("_CrossFadeTM") * idleLength));
  EXPECT_FLOAT_EQ(data.z, m.GetFloat("_CrossFadeLerp"));
  // The first of the three frames makes the switch, which leaves about 2/60 s of a 0.3 s fade, or
  // roughly 0.11.
  EXPECT_GT(data.z, 0.0f);
  EXPECT_LT(data.z, 1.0f);
  EXPECT_EQ(renderer.Instance().model, player->transform().LocalToWorld());
}

}  // namespace
