// Baked clip files, the per-model atlas a crowd draws from, and the values one zombie hands to
// its instance.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <glm/gtc/packing.hpp>

#include "engine/anim/AnimMapFile.h"
#include "engine/anim/BakedAnimationLibrary.h"
#include "tests/anim/AnimTestPlayer.h"
#include "tests/support/Harness.h"

namespace {

using engine::AnimMapFile;
using engine::BakedAnimMap;

BakedAnimMap SmallMap() {
  BakedAnimMap map{"M_clip.animMap", 0.5f, 2, 3, 2, 30.0f, false, {}};
  map.rawAnimMap.resize(2 * 3 * AnimMapFile::kTexelBytes);
  for (size_t i = 0; i < map.rawAnimMap.size(); ++i) map.rawAnimMap[i] = static_cast<uint8_t>(i);
  return map;
}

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
  wrongFormat.replace(wrongFormat.find("RGBA16F"), 7, "RGBA32F");
  std::string hugeHeader = good;
  hugeHeader[11] = static_cast<char>(0x7f);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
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

TEST_F(Shipped, EachModelsAtlasStacksItsClipsUnderATableOfThem) {
  auto library = engine::BakedAnimationLibrary::Get();
  ASSERT_TRUE(library);
  auto set = library->Find(anim_test::kModel);
  ASSERT_TRUE(set);
  ASSERT_EQ(set->Clips().size(), 16u);
  EXPECT_FALSE(library->Find("NoSuchModel"));
  const engine::Texture& atlas = *set->Atlas();
  int rows = 1;
  for (size_t k = 0; k < set->Clips().size(); ++k) {
    const auto& clip = set->Clips()[k];
    EXPECT_EQ(clip.firstRow, rows) << clip.name;
    rows += clip.baked->Height();
    const glm::vec4 entry = TexelAt(atlas, static_cast<int>(k), 0);
    EXPECT_EQ(entry.x, static_cast<float>(clip.firstRow)) << clip.name;
    EXPECT_EQ(entry.y, static_cast<float>(clip.baked->Height())) << clip.name;
    EXPECT_NEAR(entry.z, clip.baked->AnimLen(), 1e-3f) << clip.name;
    EXPECT_EQ(entry.w, clip.baked->Loop() ? 1.0f : 0.0f) << clip.name;
    EXPECT_EQ(set->IndexOf(clip.baked->AnimMap().get()), static_cast<int>(k));
    const int last = clip.baked->Height() - 1;
    EXPECT_EQ(TexelAt(atlas, 100, clip.firstRow + last), TexelAt(*clip.baked->AnimMap(), 100, last)) << clip.name;
  }
  EXPECT_EQ(atlas.Height(), rows);
  EXPECT_EQ(set->IndexOf(set->Atlas().get()), -1);
}

TEST_F(Shipped, ZombiesOfOneModelShareClipAndCrowdMaterials) {
  auto* a = anim_test::MakePlayer(h.Scene(), "A");
  auto* b = anim_test::MakePlayer(h.Scene(), "B");
  EXPECT_EQ(a->AnimationList[3].animationMaterial, b->AnimationList[3].animationMaterial);
  auto crowd = a->BakedSet()->CrowdMaterial(a->clipMaterial);
  EXPECT_TRUE(crowd->Instancing());
  EXPECT_EQ(crowd->GetTexture("_AnimMap"), a->BakedSet()->Atlas().get());
  EXPECT_EQ(crowd, b->BakedSet()->CrowdMaterial(b->clipMaterial));
}

TEST_F(Shipped, TheInstanceCarriesTheClipsByIndexAndTheFadeValues) {
  auto* player = anim_test::MakePlayer(h.Scene());
  const engine::BakedAnimationRenderer& renderer = *player->Renderer();
  EXPECT_LT(renderer.Instance().data.x, 0.0f) << "the rest pose before any clip";
  player->PlayAnimation("idle1");
  h.RunFrames(5);
  const auto index = [&](const char* name) {
    for (size_t k = 0; k < player->AnimationList.size(); ++k)
      if (player->AnimationList[k].name == name) return static_cast<float>(k);
    return -1.0f;
  };
  EXPECT_EQ(renderer.Instance().data.x, index("idle1"));
  EXPECT_FLOAT_EQ(renderer.Instance().data.y, player->tmpTime);
  player->CrossFadeAnimation("run2", 0.3f);
  h.RunFrames(3);
  const glm::vec4 data = renderer.Instance().data;
  EXPECT_EQ(data.x, index("run2") + 32 * (index("idle1") + 1));
  EXPECT_FLOAT_EQ(data.z, renderer.material.Get()->GetFloat("_CrossFadeLerp"));
  EXPECT_FLOAT_EQ(data.w, renderer.material.Get()->GetFloat("_CrossFadeTM"));
  EXPECT_EQ(renderer.Instance().model, player->transform().LocalToWorld());
}

}  // namespace
