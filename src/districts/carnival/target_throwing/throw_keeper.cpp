// The course of a game around the field: the keeper's walks, the hero's walk to the
// throwing spot and back, and the result banner that sends them back.
#include "core/game_state.h"
#include "districts/carnival/target_throwing/target_throwing.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double keeper_speed = 2, walk_animation = 0.25, scratch_animation = 0.1;
constexpr double counter_step_up = 10;
constexpr double aside_depth = -16, counter_depth = -18;
constexpr double scratch_steps = 50;
constexpr double talk_zone_x = 400;
constexpr double hero_back_x = 460, hero_back_y = 256;
constexpr double throw_spot_y = 260;
constexpr double step_back_up = 4, step_back_steps = 15;
}  // namespace

// ---------------------------------------------------------------- the keeper

throwman_object::throwman_object() { depth = aside_depth; }

// Steps down from the counter by undoing what stop_at_counter did to y and depth, so the two must
// alternate: a second walk aside without a stop between would put him another 10 px lower. The
// caller picks the timer, and with it what happens when the walk ends.
void throwman_object::start_walk_aside(int timer_number, double steps) {
  depth = aside_depth;
  y += counter_step_up;
  set_sprite("throwmanwalkleft_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = -keeper_speed;
  timer[timer_number] = steps;
}

void throwman_object::start_walk_to_counter(int timer_number) {
  set_sprite("throwmanwalkright_sprite");
  frame = 0;
  image_speed = walk_animation;
  hspeed = keeper_speed;
  timer[timer_number] = walk_steps;
}

void throwman_object::scratch_head() {
  // Asking again while he scratches changes nothing; otherwise each call would restart the picture
  // and put off the end by another 50 steps.
  if (shows("throwmanscratch_sprite")) return;
  set_sprite("throwmanscratch_sprite");
  frame = 0;
  image_speed = scratch_animation;
  timer[scratch_timer] = scratch_steps;
}

void throwman_object::stand(std::string_view picture) {
  hspeed = 0;
  set_sprite(picture);
  frame = 0;
  image_speed = 0;
}

void throwman_object::stop_at_counter(std::string_view picture) {
  stand(picture);
  y -= counter_step_up;
  depth = counter_depth;
}

void throwman_object::on_step() {
  // The walk moves 0.25 frame a step from 0, so it lands on frame 1 instead of skipping it, and
  // each round of the animation gives a footstep.
  if ((shows("throwmanwalkleft_sprite") || shows("throwmanwalkright_sprite")) && engine::near(frame, 1))
    play("footstep1_sound");
}

void throwman_object::on_timer(int n) {
  switch (n) {
    case intro_timer:  // aside for a game
      stand("throwmanstandright_sprite");
      create<throwintro_object>(0, 0);
      break;
    case scratch_timer:
      stand("throwmanstandright_sprite");
      break;
    case hand_back_timer: {  // back from a game: the hero is his own again, for the result talk
      stop_at_counter("throwman_sprite");
      hero_object* hero = create<hero_object>(hero_back_x, hero_back_y);
      hero->set_sprite("herostandleft_sprite");
      hero->frame = 0;
      hero->image_speed = 0;
      hero->freeze = 1;
      destroy_all<throwheroend_object>();
      break;
    }
    // One timer leads to the next: the walk started here ends in open_timer, which puts up the
    // talk zone.
    case demo_done_timer:
      start_walk_to_counter(open_timer);
      break;
    case open_timer:  // the demonstration is over: the booth opens
      stop_at_counter("throwmantalk_sprite");
      make_talk_zone(*this, talk_zone_x);
      break;
    case aside_timer:  // the second customer throws now
      stand("throwmanstandright_sprite");
      break;
  }
}

// ---------------------------------------------------------------- the hero's walks

void throwherostart_object::arrive() { y = throw_spot_y; }

void throwheroend_object::on_create() { stand("herothrow_sprite"); }

// From the throwing spot at y 260, the 4 px step up gives 256, the hero_back_y at which the real
// hero later takes his place.
void throwheroend_object::step_back() {
  y -= step_back_up;
  walk(heading::right);
  timer[stop_timer] = step_back_steps;
}

void throwheroend_object::on_timer(int n) {
  if (n == stop_timer) stand("herostandleft_sprite");
}

// ---------------------------------------------------------------- the result

void throwend_object::finish() {
  // A loss moves the talk to 9; after a win this leaves it where it was.
  if (outcome() == 2) write(&carnival08control_object::talk, 9);
  each<throwheroend_object>([](throwheroend_object& h) { h.step_back(); });
  // hand_back_timer runs for the length of the keeper's walk, so the hero returns just as the
  // keeper stops at the counter.
  each<throwman_object>([](throwman_object& keeper) {
    keeper.start_walk_to_counter(throwman_object::hand_back_timer);
  });
  destroy_all<throwcontrol_object>();
  destroy_all<throwbar_object>();
  destroy();
}

}  // namespace coinville
