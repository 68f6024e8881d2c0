// The controller of park06 and the balloon woman's dialogue: her offer of a flight, the
// launch, her acceptance of a refusal, the landing after a won flight with her thanks and a
// coin, and her consolation when the hero comes back on foot after a lost one.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/river_fish.h"
#include "core/still_picture.h"
#include "districts/park/animals/animals.h"
#include "districts/park/balloon/balloon.h"

namespace coinville {

namespace {

constexpr double result_talk = 17;  // where the launch leaves the talk for the result lines
constexpr double rabbit_x = 890;
constexpr double first_leap_wait = 300, first_leap_spread = 300;
constexpr double landing_start_y = -100;

const talk_if offer = var_is(&control_object::balloonplay, 0);
const talk_if yes = offer && answered(1), no = offer && answered(2);
const talk_if won = [](const talk_controller& c) { return balloon_outcome(c) == 1; };
const talk_if lost = [](const talk_controller& c) { return balloon_outcome(c) == 2; };

const talk_lines woman_lines = {
    {0, offer, "HAVE  YOU  EVER  WISHED  YOU  COULD"},
    {1, offer, "RIDE  IN  A  HOT-AIR  BALLOON?"},
    {2, offer, "WELL,  TODAY  IS  YOUR  CHANCE!"},
    {3, offer, "A  BALLOON  RIDE  IS  NORMALLY"},
    {4, offer, "A  GENTLE  AND  PEACEFUL  AFFAIR..."},
    {5, offer, "BUT  THIS  ONE  WILL  BE"},
    {6, offer, "ANYTHING  BUT  GENTLE!"},
    {7, offer, "HAVE  I  PIQUED  YOUR  INTEREST  YET?"},
    {8, offer, yes_no_prompt},
    {9, yes, "SPLENDID!  YOU'RE  IN  FOR  A  LOT  OF  FUN!"},
    {10, yes, "BUT  I  WON'T  LIE  TO  YOU:"},
    {11, yes, "IT  WILL  BE  HARD,  WITH  MANY"},
    {12, yes, "HAZARDS  ALONG  THE  WAY."},
    {13, yes, "YOU'LL  RECEIVE  A  COIN  IF  YOU'RE  ABLE  TO"},
    {14, yes, "GRAB  THE  FLAG  AT  THE  END  OF  THE  ROUTE!"},
    {15, yes, "HAVE  A  SAFE  FLIGHT!"},
    {16, yes, &park06control_object::launch_flight},
    {9, no, "THAT'S  ALL  RIGHT."},
    {10, no, "FLYING  ISN'T  FOR  EVERYONE."},
    {11, no, "THERE'S  PLENTY  OF  FUN  TO  BE  HAD"},
    {12, no, "IN  THIS  TOWN  ON  SOLID  GROUND!"},
    {13, no, &park06control_object::decline},
    // Back from the flight, from talk 17, which the launch left standing.
    {17, won, "GREAT  FLYING!"},
    {18, won, "THOSE  WERE  SOME  IMPRESSIVE  MANOEUVRES!"},
    {19, won, "HERE'S  A  REWARD  FOR"},
    {20, won, "YOUR  ACCOMPLISHMENT!"},
    {21, won, &park06control_object::reward},
    {17, lost, "OH  DEAR,  MY  POOR  BALLOON  IS  WRECKED!"},
    {18, lost, "BUT  NEVER  MIND  THE  BALLOON."},
    {19, lost, "I'M  JUST  GLAD  YOU'RE  UNHURT!"},
    {20, lost, &park06control_object::console},
};

}  // namespace

double balloon_outcome(const engine::Instance& by) {
  const double now = by.read(&control_object::gameballoon);
  if (now != 0) return now;
  if (by.read(&control_object::everwon_balloon) == 1) return 1;
  return by.read(&control_object::everlost_balloon) == 1 ? 2 : 0;
}

const talk_lines& park06control_object::lines() const { return woman_lines; }

void park06control_object::on_create() {
  create<rabbit_object>(rabbit_x, rabbit_object::ground_y);
  create<duck_object>(random().real(800), duck_object::water_y);
  timer[leaping_fish_timer] = first_leap_wait + random().real(first_leap_spread);
}

void park06control_object::on_timer(int n) {
  if (n == leaping_fish_timer) send_leaping_fish(*this);
}

void park06control_object::on_step() {
  room_controller::on_step();
  land_after_win();
  offer_zone_after_loss();
  start_talk_on_fire();
  keep_talk_arrow();
  put_question();
}

// Back from a won flight without a hero: the balloon brings him down. It stays landed for
// good, so this happens once.
void park06control_object::land_after_win() {
  if (read(&control_object::gameballoon) == 1 && !exists<balloonherofinish_object>())
    create<balloonherofinish_object>(balloon_field_x, landing_start_y);
}

// Back on foot after a lost flight, the hero finds the woman where she stood: her talk zone
// is there again for her consolation.
void park06control_object::offer_zone_after_loss() {
  const hero_object* h = hero();
  const womanballoon_object* woman = first<womanballoon_object>();
  if (balloon_outcome(*this) != 2 || talk != result_talk || !h || h->freeze != 0 || !woman ||
      exists<block2_object>())
    return;
  make_talk_zone(*this, woman->x - womanballoon_object::zone_ahead);
}

void park06control_object::on_talk_start(hero_object& hero) { show_still(hero, "herostandright_sprite"); }

void park06control_object::launch_flight() {
  destroy_all<talkarrow1_object>();
  launch<heroballoonstart_object>(result_talk);
  write(&control_object::balloonplay, 1);
}

void park06control_object::decline() {
  write(&control_object::balloonplay, 1);
  end_only_talk();
  each<womanballoon_object>([](womanballoon_object& w) { w.walk_off(); });
}

void park06control_object::reward() {
  end_only_talk();
  each<womanballoon_object>([this](womanballoon_object& w) {
    create<coin_object>(w.x, w.y);
    w.walk_off();
  });
}

void park06control_object::console() {
  end_only_talk();
  each<womanballoon_object>([](womanballoon_object& w) { w.walk_off(); });
}

}  // namespace coinville
