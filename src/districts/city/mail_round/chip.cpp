// CHIP on his board, the board's hand-over and return, his jump across the beach, and the
// people who pace city08.
#include <string>

#include "core/game_state.h"
#include "core/hero.h"
#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/talk.h"
#include "districts/city/mail_round/mail_round.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double hand_steps = 10;
constexpr double rider_start_y = 264, rider_speed = 4;
constexpr double zone_dx = 80;

void show_chip(const engine::Instance& by, std::string_view sprite) {
  by.each<manskateboard_object>([&](manskateboard_object& chip) { show_still(chip, sprite); });
}

}  // namespace

// ---------------------------------------------------------------- CHIP

void manskateboard_object::on_create() {
  show_still(*this, "manskateboardright_sprite");
  hspeed = 4;
  // 80 steps at 4 px bring him 320 px to the right of where he was created before he brakes.
  timer[0] = 80;
}

// Two separate chains share this switch: on_create starts 0, which leads to 1 and the wait for the
// hero, and ride_off starts 2, which leads to 3. Nothing here leads from 1 to 2, so he stays until
// ride_off is called.
void manskateboard_object::on_timer(int n) {
  switch (n) {
    case 0:  // he pushes his foot down and stops
      show_still(*this, "manskateboardboostright_sprite", 0);
      hspeed = 0;
      timer[1] = hand_steps;
      break;
    case 1:  // he steps off and waits for the hero
      show_still(*this, "manskateboardstandright_sprite");
      make_talk_zone(*this, x + zone_dx);
      break;
    case 2:  // off for good
      show_still(*this, "manskateboardboostright_sprite", 1);
      hspeed = 6;
      play("pump_sound");
      timer[3] = 20;
      break;
    case 3:
      show_still(*this, "manskateboardright_sprite");
      break;
    default:
      break;
  }
}

void manskateboard_object::ride_off() {
  show_still(*this, "manskateboardboostright_sprite", 0);
  timer[2] = hand_steps;
}

// The host sets skateintro to 1 when it creates him; it goes back to 0 once he is past gone_x, not
// yet when ride_off starts.
void manskateboard_object::on_step() {
  if (!engine::above(x, gone_x)) return;
  write(&control_object::skateintro, 0);
  destroy();
}

// ---------------------------------------------------------------- the board lent

void skateherostart_object::on_create() {
  show_chip(*this, "manskateboardgive_sprite");
  show_still(*this, "herostandleft_sprite");
  timer[0] = hand_steps;
}

void skateherostart_object::on_timer(int n) {
  switch (n) {
    case 0:  // the board changes hands
      show_chip(*this, "manskateboardstandempty_sprite");
      show_still(*this, "heroskatetake_sprite");
      timer[1] = hand_steps;
      break;
    case 1:  // and he rides off down the picture
      // From 264 at 4 px a step he needs 34 steps to reach 400, beyond which on_step changes the
      // room, so timer 2 has time to turn CHIP's picture first.
      y = rider_start_y;
      show_still(*this, "heroskatestart_sprite");
      vspeed = rider_speed;
      timer[2] = hand_steps;
      break;
    case 2:  // CHIP looks after him
      show_chip(*this, "manskateboardstandemptydown_sprite");
      break;
    default:
      break;
  }
}

void skateherostart_object::on_step() {
  if (!engine::above(y, 400)) return;
  destroy();
  world().goto_room("skate");
}

// ---------------------------------------------------------------- the board brought back

void skateheroend_object::on_create() {
  show_still(*this, "heroskateend_sprite");
  vspeed = -rider_speed;
}

void skateheroend_object::on_step() {
  // The picture doubles as a state flag. y becomes 256 below, which is still less than 264, so
  // without the sprite test this would run again every step and keep putting timer 0 back.
  if (!shows("heroskateend_sprite") || !engine::below(y, rider_start_y)) return;
  vspeed = 0;
  y = 256;
  show_still(*this, "heroskatetake_sprite");
  show_chip(*this, "manskateboardstandempty_sprite");
  timer[0] = hand_steps;
}

void skateheroend_object::on_timer(int n) {
  if (n == 0) {  // he gives the board back
    show_still(*this, "herostandleft_sprite");
    show_chip(*this, "manskateboardgive_sprite");
    timer[1] = hand_steps;
  } else if (n == 1) {  // CHIP has it again; the hero waits for what he will say
    show_chip(*this, "manskateboardstandright_sprite");
    // The hero is created before this object goes, because city08control_object::bring_board_back
    // sends up another rider when it finds neither of them.
    hero_object* hero = create<hero_object>(x, 256);
    show_still(*hero, "herostandleft_sprite");
    hero->freeze = 1;
    destroy();
  }
}

// ---------------------------------------------------------------- the jump on the beach

void manskateboardintro_object::on_create() {
  show_still(*this, "manskateboardjumpleft_sprite");
  hspeed = -9;
  vspeed = -13;
  // A pull of 0.6 turns the upward 13 around after about 22 steps, so at 42 he is nearly back at
  // his starting height; timer 0 then sets y to ride_y to take up the difference.
  gravity = 0.6;
  play("jump_sound");
  timer[0] = 42;
}

void manskateboardintro_object::on_timer(int n) {
  if (n != 0) return;
  y = ride_y;
  show_still(*this, "manskateboardleft_sprite");
  // hspeed is left alone, so he rolls on to the left until on_step removes him.
  gravity = 0;
  vspeed = 0;
}

void manskateboardintro_object::on_step() {
  if (engine::below(x, -100)) destroy();
}

// ---------------------------------------------------------------- the people of city08

void skate_walker::on_create() { walk(random().integer(1, 2)); }

// Turns a walker round once it is past either end, which keeps it pacing between -200 and 1000.
void skate_walker::on_step() {
  if (engine::below(x, -200)) walk(1);
  if (engine::above(x, 1000)) walk(2);
}

// A way of 1 is right and 2 is left; way 1 with which_ 3 shows skatepeopleright3_sprite.
void skate_walker::walk(double way) {
  peoplemove = way;
  const std::string picture = "skatepeople" + std::string(way == 1 ? "right" : "left") +
                              std::to_string(which_) + "_sprite";
  set_sprite(picture);
  image_speed = 0.1;
  hspeed = way == 1 ? 1 : -1;
}

void skate_walker::bind(engine::VarVisitor& v) { v("peoplemove", peoplemove); }

void define_mail_round(engine::GameDef& def) {
  def.kinds.add_group<skate_walker>();
  add_kinds<city08control_object, manskateboard_object, skateherostart_object, skateheroend_object,
            manskateboardintro_object, skatepeople1_object, skatepeople2_object, skatepeople3_object,
            skatepeople4_object>(def.kinds);
  define_mail_round_art(def);
}

}  // namespace coinville
