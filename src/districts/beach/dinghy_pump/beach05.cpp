// The controller of beach05 and the old man's dialogue: his plea for help with the dinghy,
// the launch of the pump race, his thanks and a coin or his brave face after the burst,
// and the family's departure.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"

namespace coinville {

namespace {

constexpr double result_talk = 8;  // where the launch leaves the talk for the result lines
constexpr double declined_talk = 10;
constexpr double turn_shift = 12;  // the old man steps aside from the pump to face the hero
constexpr double kids_run = 4, family_walk = 2;

const talk_if offer = var_is(&control_object::pumpplay, 0);
// A refusal sets pumpplay to 1 just as a launch does, so this alone does not mean that a race was
// run. That is why full and burst also ask for gamepump, which decline() leaves untouched.
const talk_if played = var_is(&control_object::pumpplay, 1);
const talk_if full = played && var_is(&control_object::gamepump, 1);
const talk_if burst = played && var_is(&control_object::gamepump, 2);

// Rows may share a number as long as their conditions exclude each other: at 8 there is one line
// for a refusal (pumpplay 0, answer 2), one for a win (gamepump 1) and one for a loss (gamepump
// 2). A new row must keep to this.
const talk_lines oldman_lines = {
    {0, offer, "I  PROMISED  MY  GRANDCHILDREN  A  BOAT  TRIP,"},
    {1, offer, "BUT  INFLATING  THIS  RUBBER  DINGHY"},
    {2, offer, "IS  MUCH  HARDER  THAN  I  THOUGHT!"},
    {3, offer, "WOULD  YOU  KINDLY  HELP  ME  OUT?"},
    {4, offer, yes_no_prompt},
    {5, offer && answered(1), "THAT'S  GOOD  TO  HEAR!"},
    {6, offer && answered(1), "I  BET  YOU  CAN  DO  IT  A  LOT  FASTER  THAN  ME!"},
    {7, offer && answered(1), &beach05control_object::launch_pump},
    {5, offer && answered(2), "OH,  THAT'S  A  BIT  OF  A  LETDOWN..."},
    {6, offer && answered(2), "WELL,  I  DON'T  WANT  TO  KEEP"},
    {7, offer && answered(2), "MY  GRANDCHILDREN  WAITING,"},
    {8, offer && answered(2), "SO  I'LL  GET  RIGHT  BACK  TO  WORK!"},
    {9, offer && answered(2), &beach05control_object::decline},
    {8, full, "WOW!  I'M  AMAZED  HOW  QUICK  THAT  WAS!"},
    {9, full, "YOU'VE  DONE  A  GREAT  JOB!"},
    {10, full, "MANY  THANKS!"},
    {11, full, &beach05control_object::sail_off},
    {8, burst, "WELL,  THAT  WAS  RATHER  UNEXPECTED..."},
    {9, burst, "THE  BOAT  TRIP  IS  OFF  NOW,  BUT"},
    {10, burst, "WE  WON'T  LET  THIS  SETBACK  RUIN  OUR  DAY!"},
    {11, burst, "COME  ON,  KIDS!  LET'S  GO  TO  THE  CARNIVAL!"},
    {12, burst, &beach05control_object::walk_off},
};

}  // namespace

// The current result goes first, then the lasting flags, a win ahead of a loss: gamepump 0 with
// both flags at 1 gives 1, while gamepump 2 gives 2 even if everwon_pump is 1.
double pump_outcome(const engine::Instance& by) {
  const double now = by.read(&control_object::gamepump);
  if (now != 0) return now;
  if (by.read(&control_object::everwon_pump) == 1) return 1;
  return by.read(&control_object::everlost_pump) == 1 ? 2 : 0;
}

const talk_lines& beach05control_object::lines() const { return oldman_lines; }

void beach05control_object::on_step() {
  talk_controller::on_step();
  // The dinghy has sailed across the park01 pond: the family is gone from here for good.
  if (read(&control_object::rubberboat) == 1) {
    destroy_all<oldman_object>();
    destroy_all<boybeach_object>();
    destroy_all<girlbeach_object>();
    destroy_all<rubberboatboy_object>();
    destroy_all<rubberboatfull_object>();
    destroy_all<rubberboatwater_object>();
    destroy_all<rubberboat_object>();
    destroy_all<pump_object>();
  }
}

void beach05control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (oldman_object* man = first<oldman_object>()) {
    // animate() goes on from the frame he shows, so without this reset the turn could begin
    // partway through.
    man->frame = 0;
    man->animate("oldmanturn_sprite", 0.1);
    // From his place at 346 this takes him to 334, on the side where the talk zone lies (276).
    man->x -= turn_shift;
  }
}

void beach05control_object::launch_pump() {
  destroy_all<talkarrow1_object>();
  launch<heropumpstart_object>(result_talk);
  if (oldman_object* man = first<oldman_object>()) man->walk("oldmanwalkleft_sprite", -family_walk);
  // Shuts off the offer rows, so that the talk taken up again at 8 finds the win or loss lines and
  // not the refusal's.
  write(&control_object::pumpplay, 1);
}

void beach05control_object::decline() {
  end_talk(declined_talk);
  if (oldman_object* man = first<oldman_object>()) {
    man->frame = 0;
    man->animate("oldmanturnback_sprite", 0.1);
  }
  write(&control_object::pumpplay, 1);
}

// The coin is made at the old man's position before he is set walking; if he is not there, no coin
// appears. The children get 4 px per step against his 2.
void beach05control_object::sail_off() {
  end_talk(talk);
  oldman_object* man = first<oldman_object>();
  if (man) create<coin_object>(man->x, man->y);
  each<boybeach_object>([](boybeach_object& boy) { boy.walk("boybeachwalkright_sprite", kids_run); });
  each<girlbeach_object>([](girlbeach_object& girl) { girl.walk("girlbeachwalkright_sprite", kids_run); });
  if (man) man->walk("oldmanwalkright_sprite", family_walk);
}

// All three get the same 2 px per step to the left, so the family keeps its spacing as it goes.
void beach05control_object::walk_off() {
  end_talk(talk);
  each<boybeach_object>([](boybeach_object& boy) { boy.walk("boybeachwalkleft_sprite", -family_walk); });
  each<girlbeach_object>([](girlbeach_object& girl) { girl.walk("girlbeachwalkleft_sprite", -family_walk); });
  if (oldman_object* man = first<oldman_object>()) man->walk("oldmanwalkleft_sprite", -family_walk);
}

}  // namespace coinville
