// Pictures in and out: PNG writing and texture decoding agree on which row is the bottom.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

using namespace engine;

TEST(Image, APngWrittenAndReadBackKeepsTheBottomRowAtTheBottom) {
  // 3 x 2: bottom row red, green, blue; top row white, black, grey.
  const Image image(3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                           255, 255, 255, 255, 0, 0, 0, 255, 128, 128, 128, 255});
  EXPECT_EQ(image.Pixel(2, 0), glm::u8vec4(0, 0, 255, 255));
  EXPECT_EQ(image.Pixel(3, 0), glm::u8vec4(0)) << "outside";
  const auto path = std::filesystem::temp_directory_path() / ("dd-image-" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(image.WritePng(path.string()));
  std::string error;
  auto texture = Texture::Decode(*Resources::ReadFile(path), error);
  std::filesystem::remove(path);
  ASSERT_TRUE(texture) << error;
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Pixels(), image.Bytes()) << "texture rows start at the bottom too";
  EXPECT_FALSE(Image().WritePng(path.string())) << "an empty picture is not written";
  EXPECT_FALSE(Texture::Decode("no picture here", error));
}
