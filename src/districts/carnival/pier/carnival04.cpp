// carnival04, the pier end: the fisherman's offer of the river clean-up, his excuse after a
// "NO", his thanks and a coin after a win, the offer made anew after a loss, and the flocks.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/var_names.h"
#include "districts/carnival/pier/pier.h"

namespace coinville {

namespace {

constexpr double first_flock_after = 10;
constexpr double launch_talk = 12, result_talk = 13;
constexpr double winner_x = 378, winner_y = 260;

const talk_if offer = var_is(&control_object::fishingplay, 0);
const talk_if declined_before =
    var_is(&control_object::fishingplay, 1) && var_is(&control_object::gamefishing, 0);
const talk_if cleaned_up =
    var_is(&control_object::fishingplay, 1) && var_is(&control_object::gamefishing, 1);

const talk_lines fisherman_lines = {
    {0, offer, "A  SWIMMING  COMPETITION  WILL  BE  HELD  HERE"},
    {1, offer, "TOMORROW,  BUT  UNFORTUNATELY  THE  WATER"},
    {2, offer, "IS  RIDDLED  WITH  EMPTY  CANS  AND  BOTTLES!"},
    {3, offer, "I'VE  BEEN  BUSY  ALL  DAY  TRYING  TO  CLEAN  UP"},
    {4, offer, "THIS  MESS,  BUT  I  DON'T  THINK  I'LL  BE"},
    {5, offer, "ABLE  TO  GET  THE  JOB  DONE  IN  TIME!"},
    {6, offer, "CAN  YOU  PLEASE  HELP  ME  OUT?"},
    {7, offer, yes_no_prompt},
    {8, offer && answered(1), "THANKS,  I  OWE  YOU  ONE!"},
    {9, offer && answered(1), "JUST  MAKE  SURE  YOU  CATCH  EVERYTHING"},
    {10, offer && answered(1), "THAT  DOESN'T  BELONG  IN  THE  WATER!"},
    {11, offer && answered(1), "GIVE  IT  YOUR  BEST  SHOT!"},
    {12, offer && answered(1), &carnival04control_object::launch_cleanup},
    {8, offer && answered(2), "OH,  THAT'S  TOO  BAD!"},
    {9, offer && answered(2), "I  GUESS  I  HAVE  NO  CHOICE  BUT"},
    {10, offer && answered(2), "TO  DO  THIS  ALL  BY  MYSELF!"},
    {11, offer && answered(2), "IT'S  GOING  TO  BE  A  LONG  DAY!"},
    {12, offer && answered(2), &carnival04control_object::sit_down},
    {12, declined_before && answered(2), "SORRY,  I  CAN'T  TALK  RIGHT  NOW!"},
    {13, declined_before && answered(2), "THERE'S  STILL  A  LOT  OF  WORK  TO  BE  DONE!"},
    {14, declined_before && answered(2), &carnival04control_object::end_excuse},
    {13, cleaned_up, "WOW,  YOU  DID  IT!"},
    {14, cleaned_up, "THE  WATER  HAS  NEVER  BEEN  CLEANER!"},
    {15, cleaned_up, "THANKS  A  LOT,  PAL!"},
    {16, cleaned_up, "YOU'VE  JUST  SAVED  ME  A  LOT  OF  WORK!"},
    {17, cleaned_up, &carnival04control_object::give_reward},
};

// The fisherman takes his seat again where he is.
void seat_fisherman(const engine::Instance& by) {
  if (fisherman_object* man = by.first<fisherman_object>()) {
    by.create<fishermansitdown_object>(man->x, man->y);
    man->destroy();
  }
}

}  // namespace

const talk_lines& carnival04control_object::lines() const { return fisherman_lines; }

void carnival04control_object::on_create() { timer[flock_timer] = first_flock_after; }

void carnival04control_object::on_timer(int n) {
  if (n != flock_timer) return;
  seagullcreate = send_flock(*this);
  timer[flock_timer] = next_flock_wait(*this);
}

void carnival04control_object::on_step() {
  talk_controller::on_step();
  bring_back_winner();
  offer_again_after_loss();
}

void carnival04control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (answer == 2) return;  // after a "NO" he stays seated and fishes on
  if (fisherman_object* man = first<fisherman_object>()) man->stand_up();
}

void carnival04control_object::launch_cleanup() {
  destroy_all<talkarrow1_object>();
  launch<herofishingstart_object>(result_talk);
  write(&control_object::fishingplay, 1);
  world().goto_room("fishing");
}

void carnival04control_object::sit_down() {
  end_talk(launch_talk);
  write(&control_object::fishingplay, 1);
  seat_fisherman(*this);
}

void carnival04control_object::end_excuse() { end_talk(talk); }

void carnival04control_object::give_reward() {
  end_talk(talk);
  if (fishermanwin_object* man = first<fishermanwin_object>()) {
    create<coin_object>(man->x, man->y);
    man->walk_off();
  }
}

// Back from a won clean-up: the hero, frozen, where he left, and the fisherman ready to
// thank him.
void carnival04control_object::bring_back_winner() {
  herofishingstart_object* marker = first<herofishingstart_object>();
  if (!exactly_one<herofishingstart_object>() || read(&control_object::fishingplay) != 1) return;
  hero_object* hero = create<hero_object>(marker->x, marker->y);
  marker->destroy();
  hero->freeze = 1;
  if (read(&control_object::gamefishing) != 1) return;
  destroy_all<fisherman_object>();
  create<fishermanwin_object>(winner_x, winner_y);
}

// After a lost clean-up the hero comes back through the pier, which has set the clean-up's
// flags back to 0, and finds the marker still here: the fisherman takes his seat again and
// will make his offer anew from its first line.
void carnival04control_object::offer_again_after_loss() {
  if (!exists<herofishingstart_object>() || read(&control_object::fishingplay) != 0) return;
  destroy_all<herofishingstart_object>();
  seat_fisherman(*this);
  talk = 0;
  answer = 0;
  select = 0;
  talkarrow = 0;
}

void carnival04control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(seagullcreate));
}

}  // namespace coinville
