// The machine itself: the pad that takes the blows, the puck, the bell and the five lamps.
#include "core/game_state.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double blows_contact = 3;  // the third step of contact is the blow
constexpr double dip = 4, dip_steps = 5;
// Over sixteen moves the strong blow lifts the puck 160 pixels and the weak one 96.
constexpr double strong_speed = 10, weak_speed = 6;
// Sixteen moves up and sixteen down: the rise's timer, set by the blow after the step's
// motion, first counts in the next step.
constexpr double rise_timer = 17, fall_steps = 16;
constexpr double ring_steps = 5;
constexpr double rings_to_win = 3, last_swing = 5;
}  // namespace

// ---------------------------------------------------------------- the pad

void highstrikertarget_object::on_create() {
  targethit = 0;
  hammertouch = 0;
  set_sprite("highstrikertarget_sprite");
  image_speed = 0;
}

// Called for each step of contact. The count is cleared only by a blow or on creation, and while
// targethit is set further contact adds nothing.
void highstrikertarget_object::on_touch(engine::Instance& striker) {
  if (targethit != 0) return;
  hammertouch += 1;
  if (hammertouch >= blows_contact) strike(striker.is<herohammer_object>());
}

// Worked out anew at the blow, the turn and the hero's stop, so the bar or the visitor's number
// must hold its value until the puck is down, or rise and fall would differ. Without a bar the
// blow is weak.
double highstrikertarget_object::puck_speed(bool by_hero) const {
  if (by_hero) {
    const powerbar_object* bar = first<powerbar_object>();
    return bar && bar->strong() ? strong_speed : weak_speed;
  }
  return read(&highstrikerplayer_object::highstrikerplayerhit) == 1 ? strong_speed : weak_speed;
}

void highstrikertarget_object::send_puck(double vspeed) const {
  each<highstrikerpoint_object>([&](highstrikerpoint_object& puck) { puck.vspeed = vspeed; });
}

void highstrikertarget_object::strike(bool by_hero) {
  // Set first, since this flag keeps a lasting touch from striking again and lowering the pad
  // twice before the lift timer has raised it.
  targethit = 1;
  hammertouch = 0;
  play("crash_sound");
  y += dip;
  timer[lift_timer] = dip_steps;
  send_puck(-puck_speed(by_hero));
  startle_bystanders(*this);
  // Who struck is not stored: the choice of timer carries it through the turn to the stop.
  timer[by_hero ? hero_turn_timer : visitor_turn_timer] = rise_timer;
}

void highstrikertarget_object::on_timer(int n) {
  switch (n) {
    case lift_timer:
      y -= dip;
      break;
    case hero_turn_timer:
    case visitor_turn_timer: {
      const bool by_hero = n == hero_turn_timer;
      send_puck(puck_speed(by_hero));
      timer[by_hero ? hero_stop_timer : visitor_stop_timer] = fall_steps;
      break;
    }
    case hero_stop_timer:
    case visitor_stop_timer: {
      // The puck is put back at its exact resting height, so no error builds up from blow to blow.
      each<highstrikerpoint_object>([](highstrikerpoint_object& puck) {
        puck.vspeed = 0;
        puck.y = highstrikerpoint_object::rest_y;
      });
      if (n == visitor_stop_timer) break;
      const double attempt = read(&herohammer_object::attempt);
      // A weak blow marks its attempt red here; a strong one gets its green lamp from the bell.
      if (puck_speed(true) == weak_speed) light_lamp(*this, attempt, "hammerpointred_sprite");
      if (attempt != last_swing) break;
      const double rings = read(&hammercontrol_object::hammerpoints);
      // The attendant's talk reads this result: 3 rings or more give 1, won, and 2 or fewer give
      // 2, lost. It is decided only after the fifth swing has come to rest.
      write(&control_object::gamehammer, rings < rings_to_win ? 2 : 1);
      create<hammerend_object>(0, 0);
      break;
    }
  }
}

void highstrikertarget_object::bind(engine::VarVisitor& v) {
  v("targethit", targethit)("hammertouch", hammertouch);
}

// ---------------------------------------------------------------- puck, bell, lamps

void highstrikerpoint_object::on_create() {
  set_sprite("highstrikerpoint_sprite");
  image_speed = 0;
}

void highstrikerbell_object::on_create() {
  bellhit = 0;
  set_sprite("highstrikerbell_sprite");
  frame = 0;
  image_speed = 0;
}

void highstrikerbell_object::on_touch(engine::Instance& /*puck*/) {
  // The puck may touch the bell for several steps, going up and coming down, and the flag makes
  // that one ring.
  if (bellhit != 0) return;
  const herohammer_object* hero = first<herohammer_object>();
  if (!hero && !exists<highstrikerplayer_object>()) return;
  bellhit = 1;
  play("bell_sound");
  frame = 1;
  timer[0] = ring_steps;
  if (!hero) return;  // the visitor's rings count for nothing
  // Counted while the puck is still in the air, so a ring on the fifth swing is included when the
  // pad adds up the result at the stop.
  each<hammercontrol_object>([](hammercontrol_object& c) { c.hammerpoints += 1; });
  light_lamp(*this, hero->attempt, "hammerpointgreen_sprite");
}

void highstrikerbell_object::on_timer(int n) {
  if (n == 0) frame = 0;
}

void highstrikerbell_object::bind(engine::VarVisitor& v) { v("bellhit", bellhit); }

}  // namespace coinville
