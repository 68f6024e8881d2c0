// The result room of waiting tables: the banner over the empty time bar, and the hero, who
// stands still where the game left him and then walks down out of the room to the diner.
#include "districts/home/diner/waiting_tables.h"
#include "engine/numbers.h"

namespace coinville {

namespace {
constexpr double exit_x = 400, exit_y = 400;
constexpr int empty_bar = 60;
}  // namespace

void dinerend_object::on_create() {
  if (dinerhero_object* hero = first<dinerhero_object>()) {
    hero->hspeed = hero->vspeed = 0;
    create<dinerherofinish_object>(hero->x, hero->y);
  }
  create<dinerbarfake_object>(challenge_timebar::at_x, challenge_timebar::at_y);
  challenge_result::on_create();
}

void dinerbarfake_object::on_create() {
  set_sprite("bar_sprite");
  frame = empty_bar;
  image_speed = 0;
}

// He takes the serving hero's place and facing; the item in his hands stays behind.
void dinerherofinish_object::on_create() {
  dinerhero_object* hero = first<dinerhero_object>();
  stand(hero ? std::string_view(hero->sprite_name()) : "dinerherodown_sprite", 3);
  if (hero) hero->destroy();
  timer[0] = 150;
}

void dinerherofinish_object::on_timer(int n) {
  if (n != 0) return;
  const bool sideways = shows("dinerheroright_sprite") || shows("dinerheroleft_sprite");
  if (sideways && !engine::near(x, exit_x))
    walk_sideways_to(exit_x);
  else
    walk(heading::down);
}

void dinerherofinish_object::on_step() {
  hero_standin::on_step();
  if (walking_sideways() && reached_x(exit_x)) walk(heading::down);
  if (!walking_upright() || !engine::above(y, exit_y)) return;
  destroy_all<dinergamecontrol_object>();
  destroy_all<dinerbar_object>();
  world().goto_room("diner");
}

}  // namespace coinville
