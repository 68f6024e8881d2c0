/*
 * Holds the pixel work of a plain RGBA picture: clipped fills, mirroring and PNG output, with
 * blending handed to Raster.
 */
#include "engine/image.h"

#include <algorithm>
#include <cstring>
#include <png.h>

#include "engine/raster.h"

namespace engine {

static_assert(sizeof(Color) == 4, "pixels are handed to libpng as packed RGBA bytes");

// Negative sizes become 0. The pixel count relies on width_ and height_ being declared, and so
// initialised, before pixels_.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_), fill) {}

void Image::fill(Color c) { fill_rect(0, 0, width_, height_, c); }

void Image::fill_rect(int x, int y, int w, int h, Color c) {
  // The sum is taken in long long so a large x + w can't overflow. With x = -5 and w = 20, columns
  // 0 to 14 are filled; a negative width fills nothing.
  int x0 = std::max(x, 0), x1 = int(std::min<long long>((long long)x + w, width_));
  int y0 = std::max(y, 0), y1 = int(std::min<long long>((long long)y + h, height_));
  if (x0 >= x1 || y0 >= y1) return;
  Color* first = &at(x0, y0);
  size_t count = size_t(x1 - x0);
  std::fill_n(first, count, c);
  // The other rows are copies of the first: much faster than setting pixel by pixel.
  for (int row = y0 + 1; row < y1; ++row) std::memcpy(&at(x0, row), first, count * sizeof(Color));
}

void Image::blit(const Image& src, int x, int y) {
  Raster(*this, {0, 0, width_, height_}).blit(src, x, y, white, 255);
}

Image Image::mirrored() const {
  Image out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) out.at(width_ - 1 - x, y) = at(x, y);
  }
  return out;
}

bool write_png(const std::string& path, const Image& image) {
  if (image.empty()) return false;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width());
  png.height = png_uint_32(image.height());
  png.format = PNG_FORMAT_RGBA;
  // A row stride of 0 tells libpng the rows are tightly packed, as pixels_ stores them.
  bool written = png_image_write_to_file(&png, path.c_str(), 0, image.pixels().data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

}  // namespace engine
