// The show's people and their timer chains: the idling host, the audience, the three crowd
// men, the cameraman, and the next contestant's talk with the host.
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/sprint/show.h"
#include "engine/numbers.h"
#include "engine/random.h"

namespace coinville {

namespace {

// A random wait of 200 steps and a fresh random amount below `spread`.
double wait(const engine::Instance& who, double spread) { return 200 + who.random().real(spread); }
constexpr double long_spread = 1000, short_spread = 500;

constexpr double glance_steps = 10;
constexpr double cheer_steps = 15;
constexpr int last_cheer_timer = 7;
constexpr double walk_in_speed = 2, walk_animation = 0.25, applause_animation = 0.25;
constexpr double host_turn = 200, pause_steps = 50, gesture_steps = 15;
constexpr int last_gesture_timer = 8, host_closes_timer = 9;

void host_frame(const engine::Instance& by, double frame) {
  by.each<hosttalk_object>([frame](hosttalk_object& host) { host.frame = frame; });
}

}  // namespace

// ---------------------------------------------------------------- host

// A fresh host: a look-about left from an earlier idle spell does not run on beside the new.
void host_object::on_create() {
  show_still(*this, "host_sprite");
  for (int n = 1; n <= 3; ++n) timer[n] = 0;
  timer[0] = wait(*this, long_spread);
}

void host_object::on_timer(int n) {
  switch (n) {
    case 0:
      frame = 1;
      timer[1] = glance_steps;
      break;
    case 1:
      frame = 2;
      timer[2] = wait(*this, short_spread);
      break;
    case 2:
      frame = 3;
      timer[3] = glance_steps;
      break;
    case 3:
      frame = 0;
      timer[0] = wait(*this, long_spread);
      break;
  }
}

void hosttalk_object::on_create() { show_still(*this, "hosttalk_sprite"); }

// ---------------------------------------------------------------- audience

void crowd_object::on_create() { show_still(*this, "crowd2_sprite"); }

void crowd_object::show(std::string_view picture) {
  show_still(*this, picture);
  if (picture == "crowdapplause_sprite") image_speed = applause_animation;
}

void crowd_man::on_create() {
  show_still(*this, picture_);
  timer[0] = wait(*this, long_spread);
}

// Seven cheers, frames 1 and 2 by turns, then back at rest.
void crowd_man::on_timer(int n) {
  if (n < last_cheer_timer) {
    frame = n % 2 == 0 ? 1 : 2;
    timer[n + 1] = cheer_steps;
  } else if (n == last_cheer_timer) {
    frame = 0;
    timer[0] = wait(*this, long_spread);
  }
}

void cameraman_object::on_create() {
  show_still(*this, "cameraman_sprite");
  timer[0] = wait(*this, long_spread);
}

void cameraman_object::on_timer(int n) {
  if (n == 0) {
    frame = 1;
    timer[1] = wait(*this, long_spread);
  } else if (n == 1) {
    frame = 0;
    timer[0] = wait(*this, long_spread);
  }
}

// ---------------------------------------------------------------- contestant

void contestant_object::on_create() {
  contestantstop = 0;
  set_sprite("contestantwalk_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = -walk_in_speed;
}

// He stops before the host, who turns to him for good: no more idling.
void contestant_object::on_step() {
  if (contestantstop == 0 && engine::near(frame, 1)) play("footstep1_sound");
  if (contestantstop != 0 || !engine::near(x, stop_x)) return;
  contestantstop = 1;
  show_still(*this, "contestanttalk_sprite");
  hspeed = 0;
  each<host_object>([this](host_object& host) {
    engine::Instance* talking = world().change_kind(host, engine::kind_id<hosttalk_object>(), false);
    if (talking) show_still(*talking, "hosttalk_sprite");
  });
  timer[0] = host_turn;
}

// The host speaks (frame 1 from timer 0 to timer 9), a pause, the contestant's seven
// gestures, a pause, and round again.
void contestant_object::on_timer(int n) {
  if (n == 0) {
    host_frame(*this, 1);
    timer[1] = pause_steps;
  } else if (n < last_gesture_timer) {
    frame = n % 2 == 1 ? 1 : 2;
    timer[n + 1] = gesture_steps;
  } else if (n == last_gesture_timer) {
    frame = 0;
    timer[host_closes_timer] = pause_steps;
  } else if (n == host_closes_timer) {
    host_frame(*this, 0);
    timer[0] = host_turn;
  }
}

void contestant_object::bind(engine::VarVisitor& v) { v(NAMED(contestantstop)); }

}  // namespace coinville
