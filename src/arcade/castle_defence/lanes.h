#pragma once
// The shapes that many of the castle defence's objects share: the three lanes, the lane hop,
// the tumble of a knocked-down body and the plain flight of a missile.
#include <cmath>
#include <string_view>

#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// Lanes 1 (top) to 3 (bottom), 76 px apart. Each kind of figure stands at its own y on them.
inline constexpr double lane_gap = 76;
inline constexpr double knight_lane_y = 128;  // the knight
inline constexpr double walker_lane_y = 124;  // zombies and demons
inline constexpr double post_lane_y = 126;    // wizard, archer and swordsman

inline double lane_y(double first_lane_y, double height) {
  return first_lane_y + lane_gap * (height - 1);
}
inline double lane_of(double first_lane_y, double y) {
  return std::round((y - first_lane_y) / lane_gap) + 1;
}

// The lane hop: up with a kick of -10 px per step against 0.6 gravity, down by 0.5 gravity
// from rest; after a fixed number of steps the hopper is put back on a lane's y.
void start_lane_hop(engine::Instance& hopper, bool up);
void end_lane_hop(engine::Instance& hopper, double lane_y);

// The fall of a knocked-down body: tossed up at -6 px per step against 0.6 gravity, its
// picture's frames 1 and 2 after 8 and 16 steps, a splash once it drops below y 400.
class tumbling_body : public engine::Instance {
 public:
  double dropcreate = 0;

  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(dropcreate)); }

 protected:
  tumbling_body(std::string_view sprite, double drift);
  // Below y 400 for the first time: the splash is made; a monster's fall then goes.
  virtual void on_splash() { destroy(); }

 private:
  std::string_view sprite_;
  double drift_;
};

// A monster's fall (the `knockdown_fall`): drifting right at 3 px per step.
class knockdown_fall : public tumbling_body {
 protected:
  explicit knockdown_fall(std::string_view sprite) : tumbling_body(sprite, 3) {}
};

// A thing knocked out of play that spins away and drops out of the picture below y 400.
class spinning_debris : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  spinning_debris(std::string_view sprite, double hspeed, double vspeed);

 private:
  std::string_view sprite_;
  double hspeed_, vspeed_;
};

}  // namespace coinville
