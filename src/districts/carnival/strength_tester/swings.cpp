// The course of the hero's game: the attendant's walks, the walk to the striker, the five
// swings on the power bar, the banners, and the walk back.
#include "core/game_state.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double attendant_speed = 2, walk_animation = 0.25;
constexpr double aside_steps = 68;  // 136 px, counted from the step after it is set
constexpr double back_steps = 69;  // 138 px
constexpr double wave_steps = 12;
constexpr double striker_reach_x = 460, striker_x = 446, striker_y = 238;
constexpr double hero_walk_speed = 4;
constexpr double swing_steps = 24, swings = 5;
// The rest between the hammer's fall and the next swing.
constexpr double rest_steps = 100;
constexpr double swing_animation = 0.25;
constexpr double lamp_y = 340, first_lamp_x = 320, lamp_gap = 40;
constexpr double bar_x = 400, bar_y = 380;
constexpr double return_x = 450, return_y = 256, return_steps = 24;
constexpr int bar_frames = 30;
}  // namespace

// ---------------------------------------------------------------- the attendant

void highstrikerman_object::give_hammer(double still_frame) {
  set_sprite("highstrikermangivehammer_sprite");
  frame = still_frame;
  image_speed = 0;
}

void highstrikerman_object::walk_aside() {
  set_sprite("highstrikermanwalkleft_sprite");
  image_speed = walk_animation;
  hspeed = -attendant_speed;
  timer[aside_timer] = aside_steps;
}

void highstrikerman_object::walk_back() {
  set_sprite("highstrikermanwalkright_sprite");
  image_speed = walk_animation;
  hspeed = attendant_speed;
  timer[back_timer] = back_steps;
}

void highstrikerman_object::wave() {
  set_sprite("highstrikermanwave_sprite");
  frame = 1;
  image_speed = walk_animation;
  timer[wave_timer] = wave_steps;
}

void highstrikerman_object::on_timer(int n) {
  const bool walked_aside = n == aside_timer;
  if (n == wave_timer || walked_aside) {
    hspeed = 0;
    set_sprite("highstrikermanwave_sprite");
    frame = 0;
    image_speed = 0;
  }
  if (walked_aside && !exists<highstrikerplayer_object>()) create<hammerintro_object>(0, 0);
  if (n == back_timer) {
    hspeed = 0;
    set_sprite("highstrikermanstand_sprite");
    frame = 0;
    image_speed = 0;
    hand_back();  // home, wherever his walk has brought him
  }
}

// The hero gets his own self back as the attendant comes home: on reaching x 480 or passing
// it, or at the end of his walk back should it stop short, so that no placement can make him
// miss the moment.
void highstrikerman_object::on_step() {
  if ((shows("highstrikermanwalkleft_sprite") || shows("highstrikermanwalkright_sprite")) &&
      engine::near(frame, 1))
    play("footstep1_sound");
  if (engine::at_least(x, home_x) && hspeed >= 0) hand_back();
}

void highstrikerman_object::hand_back() {
  if (!exists<herohammer_object>()) return;
  destroy_all<herohammer_object>();
  create<herohammerend_object>(return_x, return_y);
}

// ---------------------------------------------------------------- to the striker and back

void herohammerstart_object::on_create() { walk(heading::left); }

void herohammerstart_object::on_touch(engine::Instance& attendant) {
  if (!shows("herowalkleft_sprite")) return;
  set_sprite("herohammerwalkleft_sprite");
  if (auto* man = attendant.as<highstrikerman_object>()) man->give_hammer(1);
}

void herohammerstart_object::on_step() {
  hero_standin::on_step();
  if (shows("herohammerwalkleft_sprite") && engine::near(frame, 1)) play("footstep1_sound");
  if (!engine::at_most(x, striker_reach_x)) return;
  hspeed = 0;
  create<herohammer_object>(striker_x, striker_y);
  each<highstrikerman_object>([](highstrikerman_object& man) { man.walk_aside(); });
  destroy();
}

void herohammerend_object::on_create() {
  walk(heading::right);
  timer[stop_timer] = return_steps;
}

void herohammerend_object::on_timer(int n) {
  if (n == stop_timer) hand_back(x, y, "herostandleft_sprite");
}

// ---------------------------------------------------------------- the swings

void herohammer_object::on_create() {
  attempt = 1;
  hammerpossible = 1;
  set_sprite("herohammer_sprite");
  frame = 0;
  image_speed = 0;
}

void herohammer_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire || hammerpossible != 0) return;
  hammerpossible = 1;
  frame = 1;
  image_speed = swing_animation;
  timer[swing_timer] = swing_steps;
}

void herohammer_object::on_timer(int n) {
  if (n == swing_timer) {  // the hammer lies on the pad
    frame = 6;
    image_speed = 0;
    timer[rest_timer] = rest_steps;
    each<highstrikertarget_object>([](highstrikertarget_object& pad) {
      if (pad.targethit == 0) pad.strike(true);
    });
  }
  if (n != rest_timer) return;
  attempt += 1;
  if (attempt > swings) return;
  hammerpossible = 0;
  write(&highstrikertarget_object::targethit, 0);
  write(&highstrikerbell_object::bellhit, 0);
  each<powerbar_object>([](powerbar_object& bar) { bar.restart(); });
  frame = 0;
}

void herohammer_object::bind(engine::VarVisitor& v) {
  v("attempt", attempt)("hammerpossible", hammerpossible);
}

// ---------------------------------------------------------------- the bar

void powerbar_object::on_create() {
  set_sprite("powerbar_sprite");
  image_speed = 0;
  restart();
  timer[0] = 1;
}

void powerbar_object::restart() {
  powerbarchange = 0;
  frame = 0;
}

void powerbar_object::on_timer(int n) {
  if (n != 0) return;
  timer[0] = 1;
  if (read(&herohammer_object::hammerpossible) == 1) return;
  frame = powerbarchange;
  powerbarchange += 1;
  if (powerbarchange >= bar_frames) powerbarchange = 0;
}

// Ten of the thirty frames are strong: 5 to 9 and 20 to 24.
bool powerbar_object::strong() const {
  const int f = engine::whole(frame);
  return (f >= 5 && f <= 9) || (f >= 20 && f <= 24);
}

void powerbar_object::bind(engine::VarVisitor& v) { v("powerbarchange", powerbarchange); }

// ---------------------------------------------------------------- the game's frame

void hammerintro_object::start_challenge() { create_control<hammercontrol_object>(); }

void hammercontrol_object::on_create() {
  hammerpoints = 0;
  write(&herohammer_object::hammerpossible, 0);
  create<hammerpoint1_object>(first_lamp_x, lamp_y);
  create<hammerpoint2_object>(first_lamp_x + lamp_gap, lamp_y);
  create<hammerpoint3_object>(first_lamp_x + 2 * lamp_gap, lamp_y);
  create<hammerpoint4_object>(first_lamp_x + 3 * lamp_gap, lamp_y);
  create<hammerpoint5_object>(first_lamp_x + 4 * lamp_gap, lamp_y);
  create<powerbar_object>(bar_x, bar_y);
}

void hammercontrol_object::bind(engine::VarVisitor& v) { v("hammerpoints", hammerpoints); }

void hammerend_object::finish() {
  each<herohammer_object>([](herohammer_object& h) {
    h.frame = 0;
    h.image_speed = 0;
  });
  each<highstrikerman_object>([](highstrikerman_object& man) { man.walk_back(); });
  destroy_all<hammercontrol_object>();
  destroy_all<score_lamp>();
  destroy_all<powerbar_object>();
  destroy();
}

}  // namespace coinville
