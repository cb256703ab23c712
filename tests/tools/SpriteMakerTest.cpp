// The generated UI atlas: the index matches the image, every sprite has its own visible
// rectangle drawn wholly inside it, nine-slice borders leave a middle that stretches cleanly,
// and the kit holds every sprite the screens are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;

const fs::path kUiDir = fs::path(DD_GENERATED_CONTENT_DIR) / "UI";

struct Rect {
  std::string name;
  int x, y, w, h;
  std::vector<int> border;  // left, top, right, bottom; empty when the sprite does not stretch
};

class AtlasTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(kUiDir / "Atlas.json");
    ASSERT_TRUE(in) << kUiDir / "Atlas.json";
    index_ = nlohmann::json::parse(in);
    for (const auto& [name, s] : index_.at("sprites").items()) {
      rects_.push_back({name, s.at("x"), s.at("y"), s.at("w"), s.at("h"), s.value("border", std::vector<int>{})});
    }
    int channels = 0;
    stbi_uc* data =
        stbi_load((kUiDir / index_.at("image").get<std::string>()).c_str(), &width_, &height_, &channels, 4);
    ASSERT_NE(data, nullptr) << stbi_failure_reason();
    pixels_.assign(data, data + static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    stbi_image_free(data);
  }
  static void TearDownTestSuite() {
    rects_.clear();
    pixels_.clear();
  }

  static const uint8_t* Pixel(int x, int y) {
    return &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  }
  static uint8_t Alpha(int x, int y) { return Pixel(x, y)[3]; }
  static const Rect* Find(const std::string& name) {
    const auto it = std::find_if(rects_.begin(), rects_.end(), [&name](const Rect& r) { return r.name == name; });
    return it == rects_.end() ? nullptr : &*it;
  }

  static inline nlohmann::json index_;
  static inline std::vector<Rect> rects_;
  static inline std::vector<uint8_t> pixels_;
  static inline int width_ = 0;
  static inline int height_ = 0;
};

TEST_F(AtlasTest, TheIndexDescribesTheImage) {
  EXPECT_EQ(index_.at("width").get<int>(), width_);
  EXPECT_EQ(index_.at("height").get<int>(), height_);
  EXPECT_LE(width_, 2048);
  EXPECT_LE(height_, 2048);
  EXPECT_FALSE(rects_.empty());
}

TEST_F(AtlasTest, SpritesLieInsideTheAtlasWithoutOverlapping) {
  for (const Rect& r : rects_) {
    SCOPED_TRACE(r.name);
    EXPECT_GT(r.w, 0);
    EXPECT_GT(r.h, 0);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, width_);
    EXPECT_LE(r.y + r.h, height_);
  }
  for (size_t i = 0; i < rects_.size(); ++i) {
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      const Rect& a = rects_[i];
      const Rect& b = rects_[j];
      const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
}

TEST_F(AtlasTest, SpritesAreVisibleAndDrawnWhollyInsideTheirCells) {
  // A drawing cut off by its cell shows as opaque pixels on the cell's outer frame. The white
  // pixel is the one sprite that is meant to be solid to its edges.
  for (const Rect& r : rects_) {
    SCOPED_TRACE(r.name);
    int visible = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) visible += Alpha(x, y) > 0;
    }
    EXPECT_GT(visible, r.w * r.h / 20) << "nearly empty";
    if (r.name == "White") {
      EXPECT_EQ(visible, r.w * r.h);
      continue;
    }
    int frameAlpha = 0;
    for (int x = r.x; x < r.x + r.w; ++x) frameAlpha = std::max({frameAlpha, +Alpha(x, r.y), +Alpha(x, r.y + r.h - 1)});
    for (int y = r.y; y < r.y + r.h; ++y) frameAlpha = std::max({frameAlpha, +Alpha(r.x, y), +Alpha(r.x + r.w - 1, y)});
    EXPECT_LE(frameAlpha, 24) << "touches the edge of its cell";
  }
}

TEST_F(AtlasTest, NineSliceMiddlesStretchWithoutDistortion) {
  // Stretching repeats the middle columns and rows. Every middle column must be the same so
  // a wider button keeps its look; every middle row must have the same coverage so corners
  // never leak into the stretched part (colour may run as a vertical gradient).
  int stretchable = 0;
  for (const Rect& r : rects_) {
    if (r.border.empty()) continue;
    SCOPED_TRACE(r.name);
    ++stretchable;
    ASSERT_EQ(r.border.size(), 4u);
    const int left = r.border[0], top = r.border[1], right = r.border[2], bottom = r.border[3];
    ASSERT_TRUE(left >= 0 && top >= 0 && right >= 0 && bottom >= 0);
    ASSERT_LT(left + right, r.w);
    ASSERT_LT(top + bottom, r.h);
    int columnDiff = 0, rowAlphaDiff = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x + left + 1; x < r.x + r.w - right; ++x) {
        for (int c = 0; c < 4; ++c)
          columnDiff = std::max(columnDiff, std::abs(Pixel(x, y)[c] - Pixel(r.x + left, y)[c]));
      }
    }
    for (int y = r.y + top + 1; y < r.y + r.h - bottom; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x)
        rowAlphaDiff = std::max(rowAlphaDiff, std::abs(Alpha(x, y) - Alpha(x, r.y + top)));
    }
    EXPECT_LE(columnDiff, 2) << "the middle columns differ";
    EXPECT_LE(rowAlphaDiff, 2) << "the middle rows differ in coverage";
  }
  EXPECT_GT(stretchable, 0);
}

TEST_F(AtlasTest, TheKitHoldsEverySpriteTheScreensUse) {
  const char* required[] = {
      "Button/Green",
      "Button/Purple",
      "Button/Red",
      "Button/Neutral",
      "Panel/Light",
      "Panel/Dark",
      "Bar/Track",
      "Bar/Fill",
      "Ring",
      "StageDot/Done",
      "StageDot/Current",
      "StageDot/Todo",
      "Arrow",
      "Coin",
      "ClownHead",
      "Lock",
      "Badge/Green",
      "Badge/Red",
      "Prop/Lightning",
      "Prop/Missiles",
      "Prop/Mine",
      "Prop/Chainsaw",
      "Ad/Play",
      "Guide/Hand",
      "Icon/SoundOn",
      "Icon/SoundOff",
      "Icon/VibrateOn",
      "Icon/VibrateOff",
      "Icon/Gear",
      "Icon/Close",
      "White",
  };
  for (const char* name : required) EXPECT_NE(Find(name), nullptr) << name;
  for (const char* name : {"Button/Green", "Panel/Light", "Bar/Track", "Bar/Fill"}) {
    const Rect* r = Find(name);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->border.empty()) << name << " must stretch";
  }
}

}  // namespace
