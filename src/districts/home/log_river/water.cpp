// The water of the river: ripples that come and go along their lines.
#include "core/var_names.h"
#include "districts/home/log_river/course.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double ripple_animation = 0.5;  // frames per step
constexpr double ripple_frames = 11;      // a random start frame lies below this
constexpr double rest_frame = 10;
constexpr double shortest_rest = 10, longest_extra_rest = 100;  // steps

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

}  // namespace coinville
