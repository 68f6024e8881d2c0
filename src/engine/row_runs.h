#pragma once
// Where each row of a picture is opaque, partly see-through or clear, worked out once when
// the picture is made: drawing then copies opaque runs whole, skips clear ones and blends
// only the partly see-through pixels.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/image.h"

namespace engine {

class RowRuns {
 public:
  // A run of pixels [start, end) of one row that are all opaque or all partly see-through;
  // the pixels between runs are clear.
  struct Run {
    int start, end;
    bool opaque;
  };

  RowRuns() = default;
  // Pictures too speckled for runs to pay get none (empty()).
  explicit RowRuns(const Image& picture);

  bool empty() const { return row_start_.empty(); }
  bool opaque() const { return opaque_; }  // every pixel opaque
  size_t bytes() const { return runs_.size() * sizeof(Run) + row_start_.size() * sizeof(uint32_t); }
  std::span<const Run> row(int y) const {
    return {runs_.data() + row_start_[size_t(y)], runs_.data() + row_start_[size_t(y) + 1]};
  }

 private:
  std::vector<Run> runs_;
  std::vector<uint32_t> row_start_;  // per row, where its runs start; one more at the end
  bool opaque_ = false;
};

}  // namespace engine
