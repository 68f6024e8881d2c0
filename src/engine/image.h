#pragma once
#include <string>
#include <vector>

#include "engine/color.h"

namespace engine {

// A plain RGBA picture, row by row from the top left.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = transparent);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Color at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  Color& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
  // Writes a pixel if it lies inside; painters draw freely past the edges.
  void put(int x, int y, Color c) {
    if (inside(x, y)) at(x, y) = c;
  }
  void fill(Color c);
  void fill_rect(int x, int y, int w, int h, Color c);
  // Copies another image onto this one (alpha-blended), top left at (x, y).
  void blit(const Image& src, int x, int y);
  Image mirrored() const;  // left-right mirror image

  const std::vector<Color>& pixels() const { return pixels_; }
  std::vector<Color>& pixels() { return pixels_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color> pixels_;
};

// Writes an image as a PNG file; false when the file cannot be written.
bool write_png(const std::string& path, const Image& image);

}  // namespace engine
