#include "engine/row_runs.h"

namespace engine {
namespace {

// Past one run a row and one more for every eight pixels, finding the runs while drawing
// costs no more than keeping them.
bool too_speckled(size_t runs, int width, int height) {
  return runs > size_t(height) + size_t(width) * size_t(height) / 8;
}

}  // namespace

RowRuns::RowRuns(const Image& picture) {
  if (picture.empty()) return;
  const int width = picture.width(), height = picture.height();
  std::vector<uint32_t> starts;
  starts.reserve(size_t(height) + 1);
  bool all_opaque = true;
  for (int y = 0; y < height; ++y) {
    starts.push_back(uint32_t(runs_.size()));
    const Color* row = picture.pixels().data() + size_t(y) * size_t(width);
    for (int x = 0; x < width;) {
      const uint8_t a = row[x].a;
      int end = x + 1;
      if (a == 0) {
        while (end < width && row[end].a == 0) ++end;
        all_opaque = false;
      } else {
        const bool opaque = a == 255;
        while (end < width && row[end].a != 0 && (row[end].a == 255) == opaque) ++end;
        runs_.push_back({x, end, opaque});
        all_opaque = all_opaque && opaque;
      }
      x = end;
    }
    if (too_speckled(runs_.size(), width, height)) {
      runs_.clear();
      runs_.shrink_to_fit();
      return;
    }
  }
  starts.push_back(uint32_t(runs_.size()));
  runs_.shrink_to_fit();
  row_start_ = std::move(starts);
  opaque_ = all_opaque;
}

}  // namespace engine
