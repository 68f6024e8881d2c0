#pragma once

namespace platform {

// Turns the time that passed into whole game steps at a fixed rate, whatever the display
// rate: time left over is carried to the next frame; a game far behind runs a few steps to
// catch up and drops the rest of its backlog rather than running ever more.
class FramePacer {
 public:
  explicit FramePacer(double steps_per_second = 60, int max_catch_up = 5)
      : step_seconds_(1 / steps_per_second), max_catch_up_(max_catch_up) {}

  // Adds `elapsed` seconds of real time; returns how many steps are due now.
  int advance(double elapsed);
  // Seconds until the next step is due.
  double until_next() const { return step_seconds_ - carried_; }

 private:
  double step_seconds_;
  int max_catch_up_;
  double carried_ = 0;  // time passed that no step has used yet
};

}  // namespace platform
