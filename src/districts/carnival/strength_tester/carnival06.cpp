// carnival06's host: the attendant's talk and its question, the launch of the swings in the
// room itself, the result talk with its coin, and the visitor after it.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/carnival/strength_tester/strength_tester.h"

namespace coinville {

namespace {

constexpr double talk_zone_x = 550;
constexpr double visitor_x = 900, visitor_y = 256;
constexpr double visitor_delay = 200, coin_wait = 50;

const talk_if yes = answered(1), no = answered(2);
const talk_if played = var_is(&control_object::hammerplay, 1);
const talk_if won = played && var_is(&control_object::gamehammer, 1);
const talk_if lost = played && var_is(&control_object::gamehammer, 2);

const talk_lines attendant_lines = {
    {0, "HELLO  SIR,  AND  WELCOME  TO"},
    {1, "THIS  WONDERFUL  CARNIVAL!"},
    {2, "HERE'S  A  GAME  I'M  SURE  YOU'LL  ENJOY!"},
    {3, "THE  RULES  ARE  SIMPLE:"},
    {4, "JUST  RING  THAT  BIG  BELL  UP  THERE  AT"},
    {5, "LEAST  THREE  TIMES  TO  WIN  A  COIN!"},
    {6, "YOU  HAVE  FIVE  ATTEMPTS  TO  ACHIEVE  THIS!"},
    {7, "THAT'S  ALL  THERE  IS  TO  IT!"},
    {8, "SO,  ARE  YOU  READY  TO  TEST  YOUR  STRENGTH?"},
    {9, yes_no_prompt},
    {10, yes, "THAT'S  THE  SPIRIT!"},
    {11, yes, &carnival06control_object::launch_swings},
    {10, no, "NO  PROBLEM,  YOU  CAN  ALWAYS  RETURN"},
    {11, no, "HERE  IF  YOU  CHANGE  YOUR  MIND!"},
    {12, no, &carnival06control_object::decline},
    {13, no, "WELCOME  BACK!"},
    {14, no, "ARE  YOU  READY  TO  TEST  YOUR  STRENGTH?"},
    {15, no, &carnival06control_object::ask_again},
    // After the swings, from the value the launch left.
    {12, won, "SPLENDIDLY  DONE,  SIR!"},
    {13, won, "YOU  SEEM  TO  BE  IN  FINE  FORM  TODAY!"},
    {14, won, &carnival06control_object::pay},
    {12, lost, "NO  LUCK  I'M  AFRAID,  SIR!"},
    {13, lost, "THANKS  FOR  PLAYING,  THOUGH!"},
    {14, lost, "HAVE  A  NICE  DAY!"},
    {15, lost, &carnival06control_object::console},
};

}  // namespace

const talk_lines& carnival06control_object::lines() const { return attendant_lines; }

void carnival06control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandleft_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
}

// The visitor comes once the prize no longer lies in the room.
void carnival06control_object::on_timer(int n) {
  if (n != visitor_timer) return;
  if (exists<coin_object>()) {
    timer[visitor_timer] = coin_wait;
    return;
  }
  create<highstrikerplayer_object>(visitor_x, visitor_y);
}

// Played here: the attendant holds out the hammer and the hero walks to him; `select` and
// `answer` keep their values.
void carnival06control_object::launch_swings() {
  each<highstrikerman_object>([](highstrikerman_object& man) { man.give_hammer(0); });
  if (hero_object* h = hero()) create<herohammerstart_object>(h->x, h->y);
  write(&control_object::hammerplay, 1);
  destroy_all<talkarrow1_object>();
  destroy_all<hero_object>();
  talk += 1;
  talkarrow = 0;
}

void carnival06control_object::decline() {
  end_talk(13);
  select = 0;
  make_talk_zone(*this, talk_zone_x);
}

void carnival06control_object::ask_again() {
  answer = 0;
  talk = 9;
}

void carnival06control_object::pay() {
  end_talk(15);
  if (const highstrikerman_object* man = first<highstrikerman_object>()) create<coin_object>(man->x, man->y);
  timer[visitor_timer] = visitor_delay;
}

void carnival06control_object::console() {
  end_talk(talk);
  timer[visitor_timer] = visitor_delay;
}

}  // namespace coinville
