/*
 * Checks the pixel operations of an image and its PNG writer. Drawing tests start from a known
 * fill and compare single pixels after clipped fills, blended blits and mirroring. The writer is
 * checked by reading its file back through libpng itself, so a wrong channel order or row layout
 * would show.
 */
#include "engine/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

TEST(Image, NegativeSizeIsEmptyAndFillRectIsClipped) {
  EXPECT_TRUE(Image(-3, 4).empty());
  Image img(4, 3, black);
  img.fill_rect(-2, 1, 4, 10, red);  // covers x 0..1, y 1..2
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(img.at(x, y), (x < 2 && y >= 1) ? red : black) << x << "," << y;
  }
}

TEST(Image, BlitBlendsOverAndClipsAtTheEdges) {
  Image dst(3, 1, black);
  Image src(3, 1, white);
  src.at(0, 0) = transparent;
  src.at(1, 0) = white.with_alpha(128);
  dst.blit(src, 0, 0);
  EXPECT_EQ(dst.at(0, 0), black);
  EXPECT_EQ(dst.at(1, 0), (Color{128, 128, 128, 255}));
  EXPECT_EQ(dst.at(2, 0), white);

  Image edge(2, 2, black);
  // Source pixel (x, y) goes to (x + 1, y - 1), so only source (0, 1) stays inside, at (1, 0).
  edge.blit(Image(2, 2, red), 1, -1);  // only its lower left pixel lands inside
  EXPECT_EQ(edge.at(1, 0), red);
  EXPECT_EQ(edge.at(0, 0), black);
  EXPECT_EQ(edge.at(1, 1), black);
}

TEST(Image, BlitOntoTransparentKeepsTheSourceColour) {
  Image dst(1, 1);  // transparent, as painters start
  Image src(1, 1, red.with_alpha(100));
  dst.blit(src, 0, 0);
  EXPECT_EQ(dst.at(0, 0), red.with_alpha(100));
  dst.blit(src, 0, 0);  // two layers of 100 make 100 + 155 * 100 / 255
  // 155 * 100 / 255 is about 60.8, so the alpha is rounded to 161, not cut to 160.
  EXPECT_EQ(dst.at(0, 0), red.with_alpha(161));
}

TEST(Image, MirroredSwapsLeftAndRight) {
  Image img(3, 2, black);
  img.at(0, 1) = red;
  Image m = img.mirrored();
  EXPECT_EQ(m.at(2, 1), red);
  EXPECT_EQ(m.at(0, 1), black);
}

TEST(Image, WritePngReadsBackTheSamePixels) {
  Image img(5, 3, yellow);
  img.at(4, 2) = red.with_alpha(7);
  auto path = (std::filesystem::temp_directory_path() / "coinville_image_test.png").string();
  ASSERT_TRUE(write_png(path, img));

  png_image png{};
  // libpng wants the version set in an otherwise zeroed struct before reading begins.
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, path.c_str()));
  EXPECT_EQ(png.width, 5u);
  EXPECT_EQ(png.height, 3u);
  png.format = PNG_FORMAT_RGBA;
  Image back(5, 3);
  // A row stride of 0 means tightly packed rows, which is how the image's pixels are laid out.
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, back.pixels().data(), 0, nullptr));
  EXPECT_EQ(back.pixels(), img.pixels());
  std::remove(path.c_str());
}

TEST(Image, WritePngFailsCleanly) {
  EXPECT_FALSE(write_png("/nonexistent-folder/x.png", Image(2, 2)));
  auto path = (std::filesystem::temp_directory_path() / "coinville_empty.png").string();
  EXPECT_FALSE(write_png(path, Image()));
}

}  // namespace
}  // namespace engine
