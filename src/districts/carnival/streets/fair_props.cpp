// The fairground's rides and stalls that animate by themselves, and the claw crane's claw.
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/carnival/streets/streets.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double claw_rest_frame = 13, grab_animation = 0.1;
constexpr double grab_wait = 100, grab_wait_extra = 300;
constexpr double sway_step = 2, sway_every = 10, sway_cycle = 160;
// The claw's x at each tenth of the sway counter, from 10 to 160: a pixel every 5 steps,
// to and fro between x 26 and 34.
constexpr double sway_x[16] = {31, 32, 33, 34, 33, 32, 31, 30, 29, 28, 27, 26, 27, 28, 29, 30};

constexpr double ride_depth = 40, stall_depth = 30;  // behind the people

void show_woman(const engine::Instance& by, double frame) {
  by.each<womanclaw_object>([frame](womanclaw_object& woman) { woman.frame = frame; });
}

}  // namespace

ferriswheel_object::ferriswheel_object() : looping_picture("ferriswheel_sprite", 0, 0.1) {
  depth = ride_depth;
}
tents1_object::tents1_object() : looping_picture("tents1_sprite", 0, 0.5) { depth = stall_depth; }
tents2_object::tents2_object() : looping_picture("tents2_sprite", 0, 0.5) { depth = stall_depth; }
// With 15 frames to a round, first frames 0, 3, 6, 9 and 12 space the five chairs evenly. They
// share one speed, without which they would drift together.
swingride_seat::swingride_seat(double first_frame)
    : looping_picture("swingride_sprite", first_frame, 0.2) {
  depth = ride_depth - 1;
}
swingridelights_object::swingridelights_object()
    : looping_picture("swingridelights_sprite", 0, 0.4) {
  // A smaller depth is nearer the front, so the tower at 38 is drawn over the chairs at 39.
  depth = ride_depth - 2;
}
clawcrane_object::clawcrane_object() : looping_picture("clawcrane_sprite", 0, 0.1) {
  depth = stall_depth;
}

void womanclaw_object::on_create() { show_still(*this, "womanclaw_sprite"); }

// ---------------------------------------------------------------- the claw

void claw_object::on_create() {
  depth = stall_depth - 1;
  clawmove = 0;
  movecount = 0;
  show_still(*this, "claw_sprite");
  frame = claw_rest_frame;
  wait_for_grab();
}

void claw_object::wait_for_grab() { timer[0] = grab_wait + random().real(grab_wait_extra); }

void claw_object::on_step() {
  // The counter is left alone during a grab, so the sway goes on from where it stopped.
  if (clawmove != 0) return;
  movecount += sway_step;
  const int tenth = engine::whole(movecount / sway_every);
  // x changes only on whole tens: a count of 10 gives entry 0, x 31, while 12 to 18 leave it
  // there. The count returns to 0 after this lookup, so 160 still reaches the last entry, x 30.
  if (engine::near(movecount, tenth * sway_every) && tenth >= 1 && tenth <= 16)
    x = sway_x[tenth - 1];
  if (engine::near(movecount, sway_cycle)) movecount = 0;
}

void claw_object::on_timer(int n) {
  if (n != 0) return;
  clawmove = 1;
  frame = 0;
  // The claw's 14 pictures at 0.1 a step make a grab last about 140 steps.
  image_speed = grab_animation;
  show_woman(*this, 1);
}

void claw_object::on_animation_end() {
  if (clawmove != 1) return;
  clawmove = 0;
  frame = claw_rest_frame;
  image_speed = 0;
  show_woman(*this, 0);
  // The next wait is drawn only once the grab has ended, so grabs cannot overlap however short it
  // is.
  wait_for_grab();
}

void claw_object::bind(engine::VarVisitor& v) { v(NAMED(clawmove))(NAMED(movecount)); }

}  // namespace coinville
