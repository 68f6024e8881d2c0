// The sculptor of beach07 at his work and on his way to the shore, and the hero's walks
// between beach07 and room `sand`.
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double work_animation = 0.05, walk_animation = 0.25, walk_speed = 2;
constexpr double promenade_y = 256, shore_y = 400;  // his walk down ends at the bottom edge
constexpr double away_steps = 200;
constexpr double rest_steps = 50, rest_random = 50, work_again_steps = 10, talk_shift = 4;
constexpr double sculptor_depth = 10;

enum sculptor_timer { rest_timer = 0, work_timer = 1, turn_timer = 2, back_timer = 3, resume_timer = 4 };

}  // namespace

mansand_object::mansand_object() { depth = sculptor_depth; }

void mansand_object::on_create() {
  mansandmove = 0;
  set_sprite("mansandbuild_sprite");
  frame = 0;
  image_speed = 0;
  timer[rest_timer] = rest_steps + random().real(rest_random);
}

void mansand_object::stand(double still_frame) {
  set_sprite("mansandstand_sprite");
  frame = still_frame;
  image_speed = 0;
}

// Patting the sand into shape for 80, 120 or 160 steps.
void mansand_object::work() {
  set_sprite("mansandbuild_sprite");
  frame = 1;
  image_speed = work_animation;
  timer[work_timer] = 40.0 * random().integer(2, 4);
}

// Standing back to look at his work for a while.
void mansand_object::pause() {
  set_sprite("mansandbuild_sprite");
  frame = 0;
  image_speed = 0;
  timer[rest_timer] = rest_steps + random().real(rest_random);
}

void mansand_object::walk_down() {
  set_sprite("mansandwalkdown_sprite");
  image_speed = walk_animation;
  vspeed = walk_speed;
}

void mansand_object::work_again_soon() {
  mansandmove = 0;
  stand(0);
  timer[resume_timer] = work_again_steps;
}

void mansand_object::on_timer(int n) {
  switch (n) {
    case rest_timer:
      if (mansandmove == 0) work();
      return;
    case work_timer:
      if (mansandmove == 0) pause();
      return;
    case turn_timer: stand(1); return;  // turned to the hero
    case back_timer:
      set_sprite("mansandwalkup_sprite");
      image_speed = walk_animation;
      vspeed = -walk_speed;
      return;
    case resume_timer:
      if (mansandmove != 0) return;
      x -= talk_shift;  // back where he worked before the talk
      work();
      return;
    default: return;
  }
}

void mansand_object::on_step() {
  const bool walking = shows("mansandwalkdown_sprite") || shows("mansandwalkup_sprite");
  if (walking && (engine::near(frame, 1) || engine::near(frame, 5))) play("footstep1_sound");
  if (shows("mansandwalkdown_sprite") && engine::near(y, shore_y)) {
    stand(0);
    vspeed = 0;
    timer[back_timer] = away_steps;
  }
  if (shows("mansandwalkup_sprite") && engine::near(y, promenade_y)) {
    stand(1);
    vspeed = 0;
    // The hero, who waited where he stood, is back in the talk.
    if (const sandherofreeze_object* waiting = first<sandherofreeze_object>()) {
      hero_object* h = create<hero_object>(waiting->x, waiting->y);
      destroy_all<sandherofreeze_object>();
      h->freeze = 1;
      h->set_sprite("herostandleft_sprite");
      h->frame = 0;
      h->image_speed = 0;
    }
  }
}

void mansand_object::bind(engine::VarVisitor& v) { v("mansandmove", mansandmove); }

// ---------------------------------------------------------------- the hero's trips

void herosandintro_object::on_create() {
  walk(heading::down);
  frame = 0;
}

void herosandintro_object::on_step() {
  hero_standin::on_step();
  if (!engine::above(y, shore_y)) return;
  destroy();
  world().goto_room("sand");
}

herosandreturn_object::herosandreturn_object()
    : return_walker({.ground_y = promenade_y,
                     .stop_x = sand_return_x,
                     .hero_sprite = "herostandleft_sprite"}) {}

void herosandreturn_object::on_arrive(hero_object& /*hero*/) {
  each<mansand_object>([](mansand_object& man) { man.stand(1); });
}

void sandherofreeze_object::on_create() {
  set_sprite("herostandleft_sprite");
  frame = 0;
  image_speed = 0;
}

}  // namespace coinville
