// The scenes of park06 around the flight: the woman's balloon coming down and letting her out,
// the hero's walk past her to the basket and the take-off, and after a won flight the landing
// and his walk back to her.
#include "core/still_picture.h"
#include "districts/park/balloon/balloon.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Lands a balloon, lets a figure out of it, and later sends the hero off in it to the room
// "balloon". Both balloons share one landing driven by balloonmove and two timers, and differ in
// whom let_out() creates: the woman on the way in, the hero on the way back. The arriving woman
// walks left, stops and waits. The hero's walk past her makes her turn, and his arrival at the
// basket triggers take_off(). After the flight the hero walks left until hand_back() ends his
// scene.
constexpr double descent_speed = 2, climb_speed = 2;
constexpr double bump_steps = 10;
constexpr double step_out_steps = 50;
constexpr double out_of_sight_y = -100;
constexpr double woman_walk_animation = 0.25;
constexpr double hero_place_x = 350;  // where the hero walking back from the basket stops
constexpr double hero_ground_y = 256;

// These values index the picture's frames, so their order is tied to the artwork. hero_aboard also
// serves as the state that lets the balloon leave the room.
enum balloon_frame { flying = 0, bumped = 1, empty = 2, hero_aboard = 3 };
enum woman_frame { facing_hero = 0, turning = 1, facing_basket = 2 };
constexpr double woman_turn_steps = 10;

}  // namespace

// ---------------------------------------------------------------- the balloons

landing_balloon::landing_balloon(std::string_view picture) : picture_(picture) { depth = 10; }

void landing_balloon::on_create() {
  balloonmove = 0;
  show_still(*this, picture_, flying);
  vspeed = descent_speed;
}

void landing_balloon::on_step() {
  // balloonmove stays 1 after touchdown. Without that test the landing would start again at
  // take-off, when y is still at the landed height.
  if (balloonmove != 0 || !engine::at_least(y, landed_balloon_y)) return;
  balloonmove = 1;
  vspeed = 0;
  frame = bumped;
  play("bounce_sound");
  timer[bump_timer] = bump_steps;
}

// The timers run in a chain: 10 steps bumped, then 50 steps in the flying frame, so the passenger
// appears 60 steps after touchdown, in the same step as the empty basket.
void landing_balloon::on_timer(int n) {
  if (n == bump_timer) {
    frame = flying;
    timer[step_out_timer] = step_out_steps;
  } else if (n == step_out_timer) {
    frame = empty;
    let_out();
  }
}

void landing_balloon::bind(engine::VarVisitor& v) { v("balloonmove", balloonmove); }

void balloonintro_object::let_out() { create<womanballoon_object>(balloon_field_x, balloon_woman_y); }

void balloonintro_object::take_off() {
  frame = hero_aboard;
  vspeed = -climb_speed;
}

void balloonintro_object::on_step() {
  landing_balloon::on_step();
  // The frame test keeps a balloon that is still coming down from above the room from changing
  // rooms.
  if (engine::near(frame, hero_aboard) && engine::below(y, out_of_sight_y)) {
    destroy();
    world().goto_room("balloon");
  }
}

void balloonherofinish_object::let_out() {
  create<heroballoonfinish_object>(balloon_field_x, hero_ground_y);
}

// ---------------------------------------------------------------- the woman

womanballoon_object::womanballoon_object() { depth = 5; }

void womanballoon_object::on_create() {
  walk_off();
  // walk_off() sets no timer itself, so only this first walk ends after 50 steps. A later call
  // carries her on until she is destroyed left of -100.
  timer[stop_timer] = 50;
}

void womanballoon_object::on_step() {
  if (shows("womanballoonwalk_sprite") && engine::near(frame, 1)) play("footstep2_sound");
  if (engine::below(x, -100)) destroy();
}

void womanballoon_object::on_timer(int n) {
  if (n == stop_timer) {
    show_still(*this, "womanballoonstand_sprite", facing_hero);
    hspeed = 0;
    make_talk_zone(*this, x - zone_ahead);
  } else if (n == turn_timer) {
    frame = facing_basket;
  }
}

// Changes the frame only, so she must already be showing the standing picture.
void womanballoon_object::watch_the_basket() {
  frame = turning;
  timer[turn_timer] = woman_turn_steps;
}

void womanballoon_object::walk_off() {
  set_sprite("womanballoonwalk_sprite");
  image_speed = woman_walk_animation;
  hspeed = -walk_speed;
}

// ---------------------------------------------------------------- the hero's walks

void heroballoonstart_object::on_create() {
  balloonturn = 0;
  walk(heading::right);
}

void heroballoonstart_object::on_step() {
  hero_standin::on_step();
  womanballoon_object* woman = first<womanballoon_object>();
  // balloonturn makes this happen once. Otherwise each step past her would set the timer back to
  // 10 and she would never get beyond the turning frame.
  if (balloonturn == 0 && woman && x > woman->x) {
    balloonturn = 1;
    woman->watch_the_basket();
  }
  if (engine::at_least(x, balloon_field_x)) {
    each<balloonintro_object>([](balloonintro_object& b) { b.take_off(); });
    destroy();
  }
}

void heroballoonstart_object::bind(engine::VarVisitor& v) { v("balloonturn", balloonturn); }

void heroballoonfinish_object::on_create() { walk(heading::left); }

void heroballoonfinish_object::on_step() {
  hero_standin::on_step();
  if (engine::at_most(x, hero_place_x)) hand_back(x, y, "herostandleft_sprite");
}

}  // namespace coinville
