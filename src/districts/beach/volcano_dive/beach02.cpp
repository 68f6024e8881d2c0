// The controller of beach02, before the arcade's doors: the museum woman's second offer of a
// dive, once the hero has spent every coin and taken or declined every other challenge, and
// her consolation after a lost second dive.
#include "core/game_state.h"
#include "districts/beach/volcano_dive/volcano_dive.h"

namespace coinville {

namespace {

constexpr double question_talk = 4, result_talk = 8, after_no_talk = 10;
constexpr double hero_x = 400, hero_y = 256, consoled_hero_x = 700, woman_x = 764;
constexpr double woman_start_x = 900, zone_ahead = 70;

using Flag = double control_object::*;

// Every challenge of the town but the wishing well, each with its play flag and the lasting
// record of it having been played: the second offer needs them all taken or declined.
struct played_record {
  Flag play, ever;
};
constexpr played_record every_challenge[] = {
    {&control_object::catchplay, &control_object::everplayed_catch},
    {&control_object::spotplay, &control_object::everplayed_spot},
    {&control_object::fishingplay, &control_object::everplayed_fishing},
    {&control_object::mazeplay, &control_object::everplayed_maze},
    {&control_object::dinerplay, &control_object::everplayed_diner},
    {&control_object::chaseplay, &control_object::everplayed_chase},
    {&control_object::hammerplay, &control_object::everplayed_hammer},
    {&control_object::pumpplay, &control_object::everplayed_pump},
    {&control_object::elevatorplay, &control_object::everplayed_elevator},
    {&control_object::climbplay, &control_object::everplayed_climb},
    {&control_object::magicplay, &control_object::everplayed_magic},
    {&control_object::sealplay, &control_object::everplayed_seal},
    {&control_object::logplay, &control_object::everplayed_log},
    {&control_object::skateplay, &control_object::everplayed_skate},
    {&control_object::coneplay, &control_object::everplayed_cone},
    {&control_object::throwplay, &control_object::everplayed_throw},
    {&control_object::dojoplay, &control_object::everplayed_dojo},
    {&control_object::balloonplay, &control_object::everplayed_balloon},
    {&control_object::sandplay, &control_object::everplayed_sand},
    {&control_object::diveplay, &control_object::everplayed_dive},
};

const talk_if offered = !var_is(&control_object::gamediveplus, 2);
const talk_if yes = offered && answered(1);
const talk_if no = offered && answered(2);
const talk_if consoling = var_is(&control_object::gamediveplus, 2);

const talk_lines woman_lines = {
    {0, offered, "HELLO  AGAIN!"},
    {1, offered, "THE  SEARCH  FOR  ANCIENT  ARTIFACTS"},
    {2, offered, "IS  NOT  OVER  YET."},
    {3, offered, "WOULD  YOU  EXPLORE  THE  VOLCANO  ONCE  MORE?"},
    {4, offered, yes_no_prompt},
    {5, yes, "GREAT!  THE  HELICOPTER  IS  WAITING  NEARBY."},
    {6, yes, "GOOD  LUCK!"},
    {7, yes, &beach02control_object::launch_second_dive},
    {5, no, "WHAT  A  PITY!"},
    {6, no, "IT  WOULD  BE  A  SHAME  IF  THE  ARTIFACTS"},
    {7, no, "STAYED  HIDDEN."},
    {8, no, "COME  BACK  IF  YOU  CHANGE  YOUR  MIND!"},
    {9, no, &beach02control_object::decline},
    {10, no, "I'M  GLAD  YOU'RE  BACK!"},
    {11, no, "HAVE  YOU  CHANGED  YOUR  MIND?"},
    {12, no, &beach02control_object::ask_again},
    {8, consoling, "OH  NO,  YOU'VE  LOST  THE  FLASHLIGHT!"},
    {9, consoling && talk_if(&beach02control_object::first_dive_won), "LUCKILY  THERE'S  A  SPARE  ONE"},
    {10, consoling && talk_if(&beach02control_object::first_dive_won), "IN  THE  HELICOPTER."},
    {9, consoling && !talk_if(&beach02control_object::first_dive_won), "FORTUNATELY  THERE'S  A  SPARE  ONE"},
    {10, consoling && talk_if(&beach02control_object::first_dive_lost_first_consolation),
     "IN  THE  HELICOPTER  THIS  TIME."},
    {10, consoling && talk_if(&beach02control_object::first_dive_lost_later_consolation),
     "IN  THE  HELICOPTER."},
    {11, consoling, "WOULD  YOU  LIKE  TO  GIVE  IT  ANOTHER  TRY?"},
    {12, consoling, &beach02control_object::offer_another_try},
};

}  // namespace

const talk_lines& beach02control_object::lines() const { return woman_lines; }

bool beach02control_object::first_dive_won() const { return first_dive_outcome(*this) == 1; }
bool beach02control_object::first_dive_lost_first_consolation() const {
  return first_dive_outcome(*this) == 2 && divetalk == 0;
}
bool beach02control_object::first_dive_lost_later_consolation() const {
  return first_dive_outcome(*this) == 2 && divetalk == 1;
}

// No coin in the purse, none of the dive's coins lying in beach03, and every challenge of
// the town but the well taken or declined once in this game.
bool beach02control_object::second_offer_due() const {
  if (read(&control_object::coins) != 0 || read(&control_object::diveplus) != 0) return false;
  for (const played_record& r : every_challenge)
    if (read(r.play) == 0 && read(r.ever) == 0) return false;
  return !exists<womandive_object>();
}

void beach02control_object::on_step() {
  room_controller::on_step();
  if (!exists<hero_object>()) {
    if (read(&control_object::gamediveplus) != 2) {
      create<hero_object>(hero_x, hero_y);
    } else {  // back from a lost second dive: the consolation starts at once
      hero_object* h = create<hero_object>(consoled_hero_x, hero_y);
      create<womandive_object>(woman_x, hero_y);
      talk = result_talk;
      talkarrow = 0;
      h->freeze = 1;
    }
  }
  if (read(&control_object::divedisappear) == 1) write(&control_object::divedisappear, 2);
  // A won second dive has been rewarded in beach03: ready for a later offer.
  if (talk == result_talk && answer == 1 && read(&control_object::gamediveplus) == 0) {
    talk = talkarrow = select = answer = 0;
  }
  if (second_offer_due()) create<womandive_object>(woman_start_x, hero_y);
  start_talk_on_fire();
  keep_talk_arrow();
  put_question();
}

void beach02control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (womandive_object* woman = first<womandive_object>()) woman->stand();
}

void beach02control_object::launch_second_dive() {
  write(&control_object::diveplusplay, 1);
  destroy_all<talkarrow1_object>();
  destroy_all<hero_object>();
  destroy_all<womandive_object>();
  talk = result_talk;
  talkarrow = 0;
  world().goto_room("diveintro");
}

void beach02control_object::decline() {
  end_talk(after_no_talk);
  select = 0;
  if (const womandive_object* woman = first<womandive_object>())
    make_talk_zone(*this, woman->x - zone_ahead);
}

void beach02control_object::ask_again() {
  answer = 0;
  talk = question_talk;
}

void beach02control_object::offer_another_try() {
  write(&control_object::gamediveplus, 0);
  select = 0;
  answer = 0;
  talk = question_talk;
  divetalk = 1;
}

void beach02control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v("divetalk", divetalk);
}

}  // namespace coinville
