// The controller of home11 and the boy's dialogue: the offer of the log river, his sigh
// when the hero says no, and his thanks and a coin when the hero brings the boat back.
#include "districts/home/log_river/home11.h"

#include "core/coins.h"
#include "core/game_state.h"
#include "core/kinds.h"

namespace coinville {

namespace {

constexpr double launch_talk = 5;  // the launch line; the result lines begin there too
constexpr double turn_steps = 10;  // from the start of a talk until the boy faces the hero
constexpr double return_x = 400, return_y = 400;

enum home11_timer { left_caterpillar_timer = 0, right_caterpillar_timer = 1, turn_timer = 2 };

const talk_if offer = var_is(&control_object::logplay, 0);
const talk_if boat_found =
    var_is(&control_object::logplay, 1) && var_is(&control_object::gamelog, 1);

const talk_lines boy_lines = {
    {0, offer, "PLEASE  HELP  ME,  MISTER!"},
    {1, offer, "MY  TOY  BOAT  HAS  DRIFTED  OUT  OF  SIGHT!"},
    {2, offer, "COULD  YOU  TRY  TO  FIND  IT  FOR  ME?"},
    {3, offer, yes_no_prompt},
    {4, offer && answered(1), "YAY!  THANKS,  MISTER!"},
    {5, offer && answered(1), &home11control_object::launch_river},
    {4, offer && answered(2), "PERHAPS  MY  PARENTS  WILL  BUY  ME"},
    {5, offer && answered(2), "A  NEW  ONE  IF  I  ASK  THEM  NICELY!"},
    {6, offer && answered(2), &home11control_object::decline},
    {5, boat_found, "YIPPEE!  YOU'VE  FOUND  MY  BOAT!"},
    {6, boat_found, "I  PROMISE  I'LL  BE  MORE  CAREFUL"},
    {7, boat_found, "WITH  MY  TOYS  FROM  NOW  ON!"},
    {8, boat_found, &home11control_object::give_reward},
};

boyboat_object* the_boy(const engine::Instance& by) { return by.first<boyboat_object>(); }

}  // namespace

const talk_lines& home11control_object::lines() const { return boy_lines; }

void home11control_object::on_create() {
  timer[left_caterpillar_timer] = random().integer(300, 599);
}

void home11control_object::on_step() {
  call_back_hero<herologend_object>(*this, read(&control_object::gamelog), return_x, return_y);
  talk_controller::on_step();
  if (read(&control_object::boypark) == 3) destroy_all<boyboat_object>();
  offer_again_after_loss();
}

void home11control_object::on_timer(int n) {
  switch (n) {
    case left_caterpillar_timer: create<caterpillarleft_object>(850, 272); return;
    case right_caterpillar_timer: create<caterpillarright_object>(400, 272); return;
    case turn_timer:  // unless a quick "NO" has sent him off already
      if (boyboat_object* boy = the_boy(*this); boy && boy->shows("boyboatturn_sprite"))
        boy->show("boyboatright_sprite");
      return;
    default: return;
  }
}

void home11control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandleft_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (boyboat_object* boy = the_boy(*this)) boy->show("boyboatturn_sprite");
  timer[turn_timer] = turn_steps;
}

void home11control_object::launch_river() { launch<herologintro_object>(launch_talk); }

void home11control_object::decline() {
  write(&control_object::logplay, 2);
  end_talk(talk);
  if (boyboat_object* boy = the_boy(*this)) boy->walk_off("boyboatwalkright_sprite");
}

void home11control_object::give_reward() {
  end_talk(talk);
  if (boyboat_object* boy = the_boy(*this)) {
    create<coin_object>(boy->x, boy->y);
    boy->walk_off("boyboatget_sprite");
  }
}

// After a fall the hero stands in home10, which sets the river's flags back to 0, so the
// river could be played again; but the talk zone went with the first talk and the talk
// still stands at the launch. When the hero is back, free, the boy waits for his boat again
// and offers the river anew from its first line.
void home11control_object::offer_again_after_loss() {
  const hero_object* h = hero();
  if (!h || h->freeze != 0 || talk != launch_talk || answer != 1) return;
  if (read(&control_object::logplay) != 0 || read(&control_object::gamelog) != 0) return;
  boyboat_object* boy = the_boy(*this);
  if (!boy || exists<block2_object>()) return;
  talk = 0;
  answer = 0;
  select = 0;
  talkarrow = 0;
  make_talk_zone(*this, boy_zone_x);
  boy->show("boyboatleft_sprite");
}

void define_home11(engine::GameDef& def) {
  add_kinds<home11control_object, boyboat_object, toyboat_object, herologintro_object,
            herologend_object, caterpillarleft_object, caterpillarright_object>(def.kinds);
}

}  // namespace coinville
