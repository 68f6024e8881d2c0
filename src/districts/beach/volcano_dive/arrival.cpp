// The two scenes between the briefing and the first creature: the helicopter coming down
// over the crater and letting the hero down on a rope, and the hero lowered into the shaft
// while "GET  READY" blinks.
#include "core/clouds.h"
#include "districts/beach/volcano_dive/volcano_dive.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Plays two scripted scenes in which objects move at 2 px per step and act on reaching a fixed
// height. Over the crater, divebegin_object sets the sky and the helicopter, whose stop at hover_y
// makes the roped hero, whose descent in turn leads to the next room. In the shaft,
// diveintro_object makes rope, hero and black picture; the hero halts himself and the rope at
// lowered_y and swaps the black for the light. start_challenge turns him into divehero_object and
// adds divecontrol_object.
constexpr double descend_speed = 2, rotor_beat = 5;
constexpr double hover_y = 140, hero_drop_x = 400, hero_drop_y = 128;
constexpr double short_rope_at_y = 222, short_rope_y = 216, shaft_at_y = 310;
// Keep light_dx equal to light_reach in creatures.cpp, which places the light when the hero turns.
// With the hero at x 400 the light starts at 532 and swings to 268, the same distance on the other
// side.
constexpr double lowered_y = 0, light_dx = 132, light_dy = 156;
constexpr double helicopter_depth = 5, pilot_depth = 4, rope_depth = 2, black_depth = -500;
constexpr double black_x = 400, black_y = 200;

// The crater's own sky: two rows of clouds.
struct cloud_place {
  int kind;  // 1 cloud1, 2 cloud2, 3 smallcloud1, 4 smallcloud2
  double x, y;
};
constexpr cloud_place crater_sky[] = {
    {1, 40, 60},   {1, 720, 60},  {2, 360, 60},  {3, 240, 70},  {4, 600, 70},  {2, -100, 210},
    {1, 250, 210}, {2, 540, 210}, {3, 430, 220}, {4, 100, 220}, {3, 750, 220},
};

void rotor_beat_sound(const engine::Instance& by) {
  by.play("footstep1_sound");
  by.play("footstep1_sound");
}

}  // namespace

// ---------------------------------------------------------------- over the crater

void divebegin_object::on_create() {
  // Clearing comes first, so that it cannot take the crater's own clouds as well.
  remove_clouds(*this);
  for (const cloud_place& c : crater_sky) {
    switch (c.kind) {
      case 1: create<cloud1_object>(c.x, c.y); break;
      case 2: create<cloud2_object>(c.x, c.y); break;
      case 3: create<smallcloud1_object>(c.x, c.y); break;
      default: create<smallcloud2_object>(c.x, c.y); break;
    }
  }
  create<helicopterbigintro_object>(342, -50);
}

helicopterbigintro_object::helicopterbigintro_object() { depth = helicopter_depth; }

void helicopterbigintro_object::on_create() {
  create<helicopterbigpilotintro_object>(x, y);
  set_sprite("helicopterbigright_sprite");
  image_speed = 0.5;
  vspeed = descend_speed;
  // The pilot is a separate object whose on_create sets no speed, so the helicopter has to start
  // him, and later stop him, together with itself.
  each<helicopterbigpilotintro_object>([](helicopterbigpilotintro_object& p) { p.vspeed = descend_speed; });
  rotor_beat_sound(*this);
  timer[0] = rotor_beat;
}

void helicopterbigintro_object::on_timer(int n) {
  if (n != 0) return;
  rotor_beat_sound(*this);
  timer[0] = rotor_beat;
}

void helicopterbigintro_object::on_step() {
  // From y -50 at 2 px per step the hover height is reached after 95 steps. The helicopter then
  // stays there, so without the exists test every later step would make another hero.
  if (!engine::near(y, hover_y) || exists<diveherobegin_object>()) return;
  create<diveherobegin_object>(hero_drop_x, hero_drop_y);
  vspeed = 0;
  each<helicopterbigpilotintro_object>([](helicopterbigpilotintro_object& p) {
    p.frame = 0;
    p.vspeed = 0;
  });
}

helicopterbigpilotintro_object::helicopterbigpilotintro_object() { depth = pilot_depth; }

void helicopterbigpilotintro_object::on_create() {
  set_sprite("helicopterbigpilotright_sprite");
  frame = 1;
  image_speed = 0;
}

diveherobegin_object::diveherobegin_object() { depth = rope_depth; }

void diveherobegin_object::on_create() {
  set_sprite("herodivestart_sprite");
  image_speed = 0;
  vspeed = descend_speed;
}

void diveherobegin_object::on_step() {
  // The hero passes each height once because he never stops: from 128 he is at 222 after 47 steps,
  // which adds the short rope, and at 310 after 91, which ends the scene.
  if (engine::near(y, short_rope_at_y)) create<diveropeshort_object>(hero_drop_x, short_rope_y);
  if (engine::near(y, shaft_at_y)) world().goto_next();
}

diveropeshort_object::diveropeshort_object() { depth = rope_depth + 1; }
void diveropeshort_object::on_create() { set_sprite("diveropeshort_sprite"); }

diverope_object::diverope_object() { depth = rope_depth; }
void diverope_object::on_create() { set_sprite("diverope_sprite"); }

diveblack_object::diveblack_object() { depth = black_depth; }
void diveblack_object::on_create() { set_sprite("diveblack_sprite"); }

// ---------------------------------------------------------------- into the shaft

void diveintro_object::on_create() {
  challenge_intro::on_create();
  remove_clouds(*this);
  // The rope has to exist before the hero, since his on_create gives its speed to the ropes it
  // finds.
  create<diverope_object>(400, -150);
  create<diveherointro_object>(400, -150);
  create<diveblack_object>(black_x, black_y);
}

// The lowered hero becomes the one the player turns, and the depth clock starts.
void diveintro_object::start_challenge() {
  if (diveherointro_object* hero = first<diveherointro_object>())
    world().change_kind(*hero, engine::kind_id<divehero_object>());
  create<divecontrol_object>(0, 0);
}

diveherointro_object::diveherointro_object() { depth = 0; }

void diveherointro_object::on_create() {
  set_sprite("herodiveright_sprite");
  image_speed = 0;
  vspeed = descend_speed;
  each<diverope_object>([](diverope_object& rope) { rope.vspeed = descend_speed; });
}

void diveherointro_object::on_step() {
  // From -150 he needs 75 steps to reach 0. He then rests there and this branch runs again on
  // later steps, so the light is made only if there is none.
  if (!engine::near(y, lowered_y)) return;
  vspeed = 0;
  each<diverope_object>([](diverope_object& rope) { rope.vspeed = 0; });
  if (!exists<divelight_object>()) create<divelight_object>(x + light_dx, y + light_dy);
  destroy_all<diveblack_object>();
}

}  // namespace coinville
