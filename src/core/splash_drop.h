#pragma once
// A drop thrown up where something falls into water: it rises on frame 0 of its picture,
// shows frame 1 once its turn timer has run, and is gone once it has fallen back below a
// line. Each splash gives its own throw.
#include <string_view>

#include "engine/world.h"

namespace coinville {

struct splash_throw {
  double rise;        // px per step up at first
  double gravity;
  double drift;       // px per step sideways, + to the right
  double turn_steps;  // then the falling picture shows
  double gone_below;  // y below which a falling drop is gone
  double depth = -10;
};

// The same throw drifting sideways.
constexpr splash_throw with_drift(splash_throw t, double drift) {
  t.drift = drift;
  return t;
}

class splash_drop : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  splash_drop(std::string_view picture, splash_throw motion);

 private:
  static constexpr int turn_timer = 1;
  std::string_view picture_;
  splash_throw throw_;
};

}  // namespace coinville
