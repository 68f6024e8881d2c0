#include "platform/frame_pacer.h"

namespace platform {

int FramePacer::advance(double elapsed) {
  if (elapsed > 0) carried_ += elapsed;
  // A tiny allowance so that a frame of exactly one step's length runs exactly one step.
  const double slack = step_seconds_ * 1e-6;
  int due = 0;
  while (carried_ + slack >= step_seconds_ && due < max_catch_up_) {
    carried_ -= step_seconds_;
    ++due;
  }
  if (carried_ + slack >= step_seconds_) carried_ = 0;  // far behind: drop the backlog
  if (carried_ < 0) carried_ = 0;
  return due;
}

}  // namespace platform
