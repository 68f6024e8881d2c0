// The lane hop, the tumble of a knocked-down body and the spin of debris.
#include "arcade/castle_defence/lanes.h"

#include "arcade/castle_defence/gate.h"

namespace coinville {

// Sets speeds and gravity for hops, tumbles and debris and leaves the movement to the engine,
// stepping in only to land a hopper on its lane, change a frame or end a fall below y 400.
void start_lane_hop(engine::Instance& hopper, bool up) {
  hopper.vspeed = up ? -10 : 0;
  hopper.gravity = up ? 0.6 : 0.5;
  hopper.gravity_direction = 270;
}

void end_lane_hop(engine::Instance& hopper, double y) {
  hopper.gravity = 0;
  hopper.vspeed = 0;
  hopper.y = y;
}

tumbling_body::tumbling_body(std::string_view sprite, double drift)
    : sprite_(sprite), drift_(drift) {}

void tumbling_body::on_create() {
  dropcreate = 0;
  set_sprite(sprite_);
  frame = 0;
  image_speed = 0;
  hspeed = drift_;
  vspeed = -6;
  gravity = 0.6;
  timer[0] = 8;
  timer[1] = 16;
}

void tumbling_body::on_timer(int n) {
  if (n == 0) frame = 1;
  if (n == 1) frame = 2;
}

void tumbling_body::on_step() {
  gravity = 0.6;
  gravity_direction = 270;
  if (y > 400 && dropcreate == 0) {
    // Marks the splash as made. A body whose on_splash keeps it alive, like the knight's fall,
    // would otherwise splash again on each further step below 400.
    dropcreate = 1;
    fall_splash(*this, x, y);
    on_splash();
  }
}

spinning_debris::spinning_debris(std::string_view sprite, double hspeed, double vspeed)
    : sprite_(sprite), hspeed_(hspeed), vspeed_(vspeed) {}

void spinning_debris::on_create() {
  set_sprite(sprite_);
  image_speed = 0.25;
  hspeed = hspeed_;
  vspeed = vspeed_;
  gravity = 0.6;
}

void spinning_debris::on_step() {
  if (y > 400) destroy();
}

}  // namespace coinville
