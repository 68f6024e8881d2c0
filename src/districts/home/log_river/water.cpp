// The water of the river: ripples that come and go along their lines, and the drops that
// fly up when the hero falls in.
#include "core/var_names.h"
#include "districts/home/log_river/course.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double ripple_animation = 0.5;  // frames per step
constexpr double ripple_frames = 11;      // a random start frame lies below this
constexpr double rest_frame = 10;
constexpr double shortest_rest = 10, longest_extra_rest = 100;  // steps

constexpr double drop_rise = 10;  // px per step up at first
constexpr double drop_gravity = 0.55;
constexpr double drop_turn_steps = 16;  // then the falling picture shows
constexpr double drop_gone_below = 140;
constexpr int drop_turn_timer = 1;

}  // namespace

// ---------------------------------------------------------------- ripples

logwater_object::logwater_object() { depth = ripple_depth; }

void logwater_object::on_create() {
  waterpause = 0;
  set_sprite("logwater_sprite");
  frame = random().real(ripple_frames);
  image_speed = ripple_animation;
}

void logwater_object::on_step() { scroll_with_course(*this); }

void logwater_object::on_animation_end() {
  if (waterpause != 0) return;
  waterpause = 1;
  frame = rest_frame;
  image_speed = 0;
  timer[0] = shortest_rest + random().real(longest_extra_rest);
}

void logwater_object::on_timer(int n) {
  if (n != 0) return;
  waterpause = 0;
  x = random().real(world().room().width);
  frame = 0;
  image_speed = ripple_animation;
}

void logwater_object::bind(engine::VarVisitor& v) { v(NAMED(waterpause)); }

// ---------------------------------------------------------------- splash drops

splash_drop::splash_drop(std::string_view picture, double drift)
    : picture_(picture), drift_(drift) {
  depth = drop_depth;
}

void splash_drop::on_create() {
  set_sprite(picture_);
  frame = 0;
  image_speed = 0;
  hspeed = drift_;
  vspeed = -drop_rise;
  gravity = drop_gravity;
  timer[drop_turn_timer] = drop_turn_steps;
}

void splash_drop::on_timer(int n) {
  if (n == drop_turn_timer) frame = 1;
}

void splash_drop::on_step() {
  if (engine::above(y, drop_gone_below) && engine::near(frame, 1)) destroy();
}

}  // namespace coinville
