// home04's host: AMY's arrival, her talk before and after the catch, the launch in the room
// itself, the coin, her leaving, and the tree hung full again.
#include "core/challenge.h"
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/home/apple_catching/apple_catching.h"
#include "districts/home/apple_catching/apple_schedule.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double zone_start_x = 830;  // her talk zone comes in 70 px ahead of her
constexpr double amy_start_x = 900, amy_y = 256;
constexpr double amy_speed = 2, amy_animation = 0.25;
constexpr double amy_gone_x = -100;
constexpr double basket_dx = 38, basket_y = 260;

const talk_if offer = var_is(&control_object::catchplay, 0);
const talk_if yes = offer && answered(1), no = offer && answered(2);
const talk_if played = var_is(&control_object::catchplay, 1);
const talk_if won = played && var_is(&control_object::gamecatch, 1);
const talk_if lost = played && var_is(&control_object::gamecatch, 2);

const talk_lines amy_lines = {
    {0, offer, "NICE  TO  MEET  YOU!  MY  NAME  IS  AMY!"},
    {1, offer, "THERE'S  A  BIG  PICNIC  IN  THE  PARK  TODAY,"},
    {2, offer, "AND  I'VE  BEEN  ASKED  TO  BAKE  AN  APPLE  PIE!"},
    {3, offer, "FOR  ONE  PIE  I'LL  NEED  AT  LEAST  TEN  APPLES!"},
    {4, offer, "WILL  YOU  HELP  ME  COLLECT  THEM?"},
    {5, offer, yes_no_prompt},
    {6, yes, "GREAT!  LET'S  GET  STARTED,  SHALL  WE?"},
    {7, yes, &home04control_object::launch_catching},
    {6, no, "HOW  DISAPPOINTING!"},
    {7, no, "I  GUESS  I'LL  HAVE  TO  COME  UP  WITH"},
    {8, no, "SOMETHING  ELSE  TO  BRING  TO  THE  PICNIC!"},
    {9, no, &home04control_object::decline},
    // After the catch, from talk 7, which the launch left standing.
    {7, won, "THANK  YOU  SO  MUCH!"},
    {8, won, "TODAY  I  WILL  BAKE  THE  BEST  APPLE  PIE  EVER!"},
    {9, won, &home04control_object::thank},
    {7, lost, "OH  DEAR,  WE  DIDN'T  COLLECT  ENOUGH  APPLES!"},
    {8, lost, "I  GUESS  I'LL  HAVE  TO  COME  UP  WITH"},
    {9, lost, "SOMETHING  ELSE  TO  BRING  TO  THE  PICNIC!"},
    {10, lost, &home04control_object::console},
};

}  // namespace

// ---------------------------------------------------------------- the host

void home04control_object::on_create() {
  make_talk_zone(*this, zone_start_x);
  create<womancatch_object>(amy_start_x, amy_y);
}

void home04control_object::on_step() {
  talk_controller::on_step();
  refill_tree();
}

const talk_lines& home04control_object::lines() const { return amy_lines; }

bool home04control_object::may_start_talk() const { return read(&control_object::catchplay) == 0; }

void home04control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  each<womancatch_object>([](womancatch_object& amy) { amy.stand(); });
}

// The catch is played here: the basket carrier takes the hero's place at once, with no
// walk. `talk` stays 7 for the result talk; `talkarrow` stays 1 until the catch is over.
void home04control_object::launch_catching() {
  const hero_object* h = hero();
  if (!h) return;
  const double at_x = h->x + basket_dx;
  create<catchcontrol_object>(0, 0);
  create<basketwalk_object>(at_x, basket_y);
  create<basket_object>(at_x, basket_y);
  destroy_all<talkarrow1_object>();
  destroy_all<hero_object>();
  destroy_all<womancatch_object>();
}

void home04control_object::decline() {
  write(&control_object::catchplay, 1);
  end_with_amy_leaving();
}

void home04control_object::thank() {
  if (const womancatch_object* amy = first<womancatch_object>()) create<coin_object>(amy->x, amy_y);
  end_with_amy_leaving();
}

void home04control_object::console() { end_with_amy_leaving(); }

// She has nothing more to say: `talk` moves past her last row.
void home04control_object::end_with_amy_leaving() {
  end_talk(talk + 1);
  each<womancatch_object>([](womancatch_object& amy) { amy.walk_left(); });
}

// Only an emptied tree is refilled: after "NO" the apples still hang there.
void home04control_object::refill_tree() const {
  if (exists<apple_object>() || read(&control_object::applereturn) != 2) return;
  write(&control_object::applereturn, 3);
  for (const apple_schedule::Point& p : apple_schedule::tree_points) create<apple_object>(p.x, p.y);
}

// ---------------------------------------------------------------- AMY

void womancatch_object::on_create() {
  if (read(&control_object::catchplay) != 0) return stand();
  walk_left();
  each<block2_object>([](block2_object& zone) { zone.hspeed = -amy_speed; });
}

void womancatch_object::on_step() {
  if (read(&control_object::applepie) == 1) {  // she is at the picnic now
    write(&control_object::applereturn, 2);
    return destroy();
  }
  if (shows("womancatchwalkleft_sprite") && engine::near(frame, 1)) play("footstep2_sound");
  // Only her arrival, with her zone, ends at 440; leaving, she walks on past it.
  if (hspeed != 0 && exists<block2_object>() && engine::near(x, stop_x)) {
    stand();
    each<block2_object>([](block2_object& zone) { zone.hspeed = 0; });
  }
  if (engine::below(x, amy_gone_x)) {
    write(&control_object::applereturn, 1);
    destroy();
  }
}

void womancatch_object::stand() {
  hspeed = 0;
  set_sprite("womancatchstandleft_sprite");
  frame = 0;
  image_speed = 0;
}

void womancatch_object::walk_left() {
  set_sprite("womancatchwalkleft_sprite");
  image_speed = amy_animation;
  hspeed = -amy_speed;
}

}  // namespace coinville
