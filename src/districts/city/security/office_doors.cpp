// In front of the building: the sliding doors, the inventor's walks, and the hero walking in
// and coming back out.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/city/security/security.h"

namespace coinville {

namespace {

constexpr double door_x = 400, gone_x = -50;
// The beats of a walking loop.
constexpr double stride = 4, short_beat = 10, long_beat = 25;
constexpr double side_speed = 4, upright_speed = 2, walk_animation = 0.25;
constexpr double doorway_steps = 25;
constexpr double door_animation = 0.5;
constexpr double held_for_inventor = 120, held_for_hero = 20;

}  // namespace

// ---------------------------------------------------------------- the inventor

void inventor_object::on_create() { show_still(*this, "inventorstand_sprite"); }

void inventor_object::on_step() {
  if (engine::at_most(x, door_x) && read(&control_object::gameelevator) == 1) {
    create<inventorwalkup_object>(door_x + 2, y);
    return destroy();
  }
  if (engine::below(x, gone_x)) destroy();
}

// Two loops alike: the first timer of a pair steps on frame 1, the second on frame 0 with
// the footfall.
void inventor_object::on_timer(int n) {
  const int loop = n < win_timer ? leave_timer : win_timer;
  set_sprite("inventorwalkleft_sprite");
  x -= stride;
  if (n == loop) {
    frame = 1;
    timer[loop + 1] = short_beat;
  } else {
    frame = 0;
    play("footstep2_sound");
    timer[loop] = long_beat;
  }
}

// ---------------------------------------------------------------- the doors

void officedoors_object::on_create() {
  show_still(*this, "slidingdoors_sprite");
  dooropen = 0;
}

void officedoors_object::open() { timer[0] = 1; }

void officedoors_object::on_timer(int n) {
  frame = n == 0 ? 0 : open_frame;
  image_speed = door_animation;
}

void officedoors_object::on_step() {
  if (dooropen != 0 || !engine::near(frame, open_frame) || image_speed == 0) return;
  dooropen = 1;
  frame = open_frame;
  image_speed = 0;
  timer[1] = exists<inventorwalkup_object>() ? held_for_inventor : held_for_hero;
}

void officedoors_object::on_animation_end() {
  dooropen = 0;
  frame = 0;
  image_speed = 0;
  destroy_all<inventorwalkupend_object>();
}

void officedoors_object::bind(engine::VarVisitor& v) { v("dooropen", dooropen); }

// ---------------------------------------------------------------- the inventor going in

// One cycle of four timers, 4 px up at each; the second and fourth are footfalls.
void inventor_walkup::on_create() {
  show_still(*this, "inventorwalkup_sprite");
  timer[0] = long_beat;
}

void inventor_walkup::on_timer(int n) {
  constexpr double next_frame[] = {1, 2, 3, 0};
  constexpr double next_wait[] = {short_beat, long_beat, short_beat, long_beat};
  frame = next_frame[n];
  y -= stride;
  if (n == 1 || n == 3) play("footstep2_sound");
  const int next = (n + 1) % 4;
  timer[next] = next_wait[n];
  counted_cycle(n);
}

void inventorwalkup_object::counted_cycle(int n) {
  if (n == 1) {
    inventorstep += 1;
    if (inventorstep == 2)
      each<officedoors_object>([](officedoors_object& d) {
        d.dooropen = 0;
        d.open();
      });
  }
  if (n == 3 && inventorstep == 3)
    world().change_kind(*this, engine::kind_id<inventorwalkupend_object>());
}

void inventorwalkup_object::bind(engine::VarVisitor& v) { v("inventorstep", inventorstep); }

// ---------------------------------------------------------------- the hero in and out

void officeherostart_object::on_create() {
  walk_sideways_to(door_x);
  depth = 0;  // in front of the shut doors while he crosses the street
}

void officeherostart_object::on_step() {
  hero_standin::on_step();
  if (!walking_sideways() || !reached_x(door_x)) return;
  walk(heading::up);
  vspeed = -upright_speed;
  depth = 11;  // behind the doors from here on
  timer[0] = doorway_steps;
  each<officedoors_object>([](officedoors_object& d) { d.open(); });
}

void officeherostart_object::on_timer(int n) {
  if (n != 0) return;
  destroy();
  world().goto_room("elevatorentry");
}

void officeherofinish_object::on_create() {
  walk(heading::down);
  vspeed = upright_speed;
  depth = -1;
  timer[0] = doorway_steps;
}

void officeherofinish_object::on_timer(int n) {
  if (n == 0) hand_back(x, y, "herostandright_sprite");
}

}  // namespace coinville
