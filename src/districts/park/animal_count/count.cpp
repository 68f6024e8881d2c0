// The animal count itself: the walk to the bench, the seated hero, "GET  READY", the time of
// the parade, the walk back to the man, and the number the player picks and its judgement.
#include "core/game_state.h"
#include "core/text.h"
#include "core/var_names.h"
#include "districts/park/animal_count/animal_count.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum : int { ready_end_timer, ready_blink_timer, result_end_timer, result_blink_timer };
constexpr ready_banner ready{ready_end_timer, ready_blink_timer};
constexpr result_banner result{result_end_timer, result_blink_timer};

constexpr double sit_animation = 0.15, seated_frame = 6;
constexpr double walking_y_drop = 10;  // from the seat down to the path
constexpr double guess_x = 400, guess_y = 362, hint_y = 380;

}  // namespace

// ---------------------------------------------------------------- to the bench and back

spotherointro_object::spotherointro_object()
    : start_walker({.sideways = start_route::side::left, .turn_x = count_seat_x}) {}

void spotherointro_object::arrive() {
  create<spothero_object>(count_seat_x, count_seat_y);
  destroy();
}

void spothero_object::on_create() {
  set_sprite("herosit1_sprite");
  frame = 0;
  image_speed = sit_animation;
}

void spothero_object::on_animation_end() {
  frame = seated_frame;
  image_speed = 0;
  create<spotcontrol_object>(0, 0);
}

void spotheroend_object::on_create() {
  set_sprite("herosit2_sprite");
  frame = 0;
  image_speed = sit_animation;
}

void spotheroend_object::on_animation_end() {
  if (walking_sideways()) return;
  frame = 0;
  y += walking_y_drop;
  walk(heading::right);
  destroy_all<spotbar_object>();
  destroy_all<spotpattern_object>();
}

void spotheroend_object::on_step() {
  hero_standin::on_step();
  if (walking_sideways() && engine::at_least(x, count_return_x))
    hand_back(x, y, "herostandleft_sprite");
}

// ---------------------------------------------------------------- the time

void spotpattern_object::on_step() {
  spottime -= time_rate;
  if (engine::above(spottime, 0) || !exactly_one<spothero_object>() ||
      !exactly_one<manspot_object>())
    return;
  spothero_object* seated = first<spothero_object>();
  create<spotheroend_object>(seated->x, seated->y);
  seated->destroy();
}

void spotpattern_object::on_draw(engine::Canvas& c) { draw_time_label(c, *this); }

// ---------------------------------------------------------------- the counting control

void spotcontrol_object::bind(engine::VarVisitor& v) {
  v(NAMED(getready))(NAMED(getreadycolor))(NAMED(endgame))(NAMED(endgamecolor))
      (NAMED(spotresult))(NAMED(animalcount))(NAMED(heroguess));
}

void spotcontrol_object::on_create() {
  write(&control_object::spotplay, 1);
  ready.start(*this);
}

void spotcontrol_object::on_timer(int n) {
  switch (n) {
    case ready_blink_timer:
      ready.blink(*this, getready, getreadycolor);
      return;
    case ready_end_timer:
      getready = 1;
      create<spotpattern_object>(0, 0);
      create<spotbar_object>(challenge_timebar::at_x, challenge_timebar::at_y);
      return;
    case result_blink_timer:
      result.blink(*this, endgamecolor);
      return;
    case result_end_timer:
      write(&control_object::gamespot, spotresult);
      write(&park02control_object::talkarrow, 0);  // the man's arrow comes back for his lines
      destroy();
      return;
  }
}

bool spotcontrol_object::choosing() const {
  const hero_object* hero = first<hero_object>();
  return exactly_one<hero_object>() && hero->freeze == 1 &&
         engine::near(read(&park02control_object::talk), park02control_object::guess_talk);
}

// Left and Right run through 1 to 20 and round again. The press of fire that moves the man's
// talk on from the guess reaches him first, so this control finds the talk past it.
void spotcontrol_object::on_key_pressed(engine::Key k) {
  if ((k == engine::Key::left || k == engine::Key::right) && choosing()) {
    play("select1_sound");
    heroguess += k == engine::Key::right ? 1 : -1;
    if (heroguess > highest_guess) heroguess = lowest_guess;
    if (heroguess < lowest_guess) heroguess = highest_guess;
  }
  if (k == engine::Key::fire &&
      engine::near(read(&park02control_object::talk), park02control_object::guess_talk + 1))
    judge();
}

void spotcontrol_object::judge() {
  destroy_all<arrows_object>();
  if (endgame != 0) return;
  endgame = 1;
  spotresult = engine::near(heroguess, animalcount) ? 1 : 2;
  result.start(*this, spotresult);
}

void spotcontrol_object::on_draw(engine::Canvas& c) {
  ready_banner::draw(c, *this, getready, getreadycolor);
  if (endgame == 1) result_banner::draw(c, *this, spotresult, endgamecolor);
  if (!choosing()) return;
  draw_text(c, *this, guess_x, guess_y, number_text(heroguess), engine::white,
            engine::Align::center);
  if (exists<arrows_object>()) return;
  destroy_all<talkarrow1_object>();
  create<arrows_object>(guess_x, hint_y);
}

}  // namespace coinville
