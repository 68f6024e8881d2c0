// The dojo's host: the master's offer and result talk, his entry leaps over the hero, and
// after the talk his farewell leap with the reward coins and his dodging from then on.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city_challenges/dojo/dojo.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double leap_rise = -12, leap_gravity = 0.65, leap_steps = 36;
constexpr double long_leap = 7, hop_back = 3;
constexpr double zone_x = 480;

// The master's places on the floor line during his greeting and the test.
constexpr double over_hero_x = 406, back_x = 298, test_x = 550;
// The entry leaps start as the hero walks in past one line and back past another.
constexpr double walked_in_x = 548, followed_x = 408;
// After the farewell he keeps to the half of the room away from the hero.
constexpr double middle_x = 424;

const talk_if offer = var_is(&control_object::dojoplay, 0);
const talk_if yes = offer && answered(1), no = offer && answered(2);
const talk_if played = var_is(&control_object::dojoplay, 1);
const talk_if won = played && var_is(&control_object::gamedojo, 1);
const talk_if lost = played && var_is(&control_object::gamedojo, 2);

const talk_lines master_lines = {
    {0, offer, "WELCOME  TO  MY  DOJO,  YOUNG  ONE."},
    {1, offer, "I  SENSE  A  HIDDEN  STRENGTH  IN  YOU."},
    {2, offer, "WILL  YOU  TAKE  A  TEST  OF  THE  NINJA'S  WAY?"},
    {3, offer, yes_no_prompt},
    {4, yes, "GOOD.  A  NINJA  MEETS  EVERY  BLOW  WITH  CALM."},
    {5, yes, "I  WILL  THROW  WATER  BALLOONS  AT  YOU."},
    {6, yes, "KICK  HIGH  WITH  UP,  LOW  WITH  DOWN,"},
    {7, yes, "AND  IN  BETWEEN  WITH  RIGHT  OR  FIRE."},
    {8, yes, "THERE  IS  A  REWARD  FOR  YOU."},
    {9, yes, "YOU  HAVE  THREE  ATTEMPTS."},
    {10, yes, "THE  FEWER  ATTEMPTS  YOU  USE,"},
    {11, yes, "THE  BIGGER  YOUR  REWARD."},
    {12, yes, "PREPARE  YOURSELF!"},
    {13, yes, &dojocontrol_object::launch_test},
    {4, no, "I  SEE.  NOT  EVERYONE  IS  READY."},
    {5, no, "FAREWELL,  YOUNG  ONE."},
    {6, no, &dojocontrol_object::decline},
    // After the test, from talk 14, which the launch left standing.
    {14, won, "REMARKABLE!"},
    {15, won, "YOU  HAVE  THE  SPIRIT"},
    {16, won, "OF  A  TRUE  NINJA!"},
    {17, won, &dojocontrol_object::end_result_talk},
    {14, lost, "DO  NOT  BE  DISHEARTENED."},
    {15, lost, "EVEN  A  MASTER  WAS  ONCE  SOAKED."},
    {16, lost, "KEEP  PRACTISING,"},
    {17, lost, "AND  ONE  DAY  YOU  WILL  BE  READY."},
    {18, lost, &dojocontrol_object::end_result_talk},
};

// The drop points of the farewell leap, by the coins it pays, in the order he reaches them.
struct CoinRow {
  int count;
  double at_x[3];
};
constexpr CoinRow coin_rows[] = {
    {1, {400}},
    {2, {450, 350}},
    {3, {450, 400, 350}},
};

const CoinRow* coin_row(double coins) {
  for (const CoinRow& row : coin_rows)
    if (engine::near(row.count, coins)) return &row;
  return nullptr;
}

const hero_object* only_hero(const engine::Instance& by) {
  return by.exactly_one<hero_object>() ? by.first<hero_object>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the host's talk

void dojocontrol_object::on_create() {
  talk = talkarrow = select = answer = 0;
  dojocoins = 3;
}

void dojocontrol_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(dojocoins));
}

const talk_lines& dojocontrol_object::lines() const { return master_lines; }

void dojocontrol_object::on_talk_start(hero_object& hero) { show_still(hero, "herostandright_sprite"); }

// The test is played here: the hero walks to his place; the result flag waits for its end.
void dojocontrol_object::launch_test() {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) h->freeze = 0;
  launch<dojoherostart_object>(result_talk);
}

void dojocontrol_object::decline() {
  write(&control_object::dojoplay, 1);
  dojocoins = 0;
  end_result_talk();
}

void dojocontrol_object::end_result_talk() {
  end_talk(talk + 1);
  if (hero_object* h = hero()) show_still(*h, "herostandright_sprite");
  farewell_leap();
}

void dojocontrol_object::farewell_leap() {
  ninja_object* master = first<ninja_object>();
  if (!master) return;
  auto* farewell = create<ninjafinish_object>(master->x, master->y);
  master->destroy();
  farewell->first_leap();
}

// ---------------------------------------------------------------- the leap

void leaping_ninja::bind(engine::VarVisitor& v) { v(NAMED(ninjamove)); }

void leaping_ninja::leap(double speed, std::string_view picture) {
  play("jump_sound");
  set_sprite(picture);
  frame = 0;
  image_speed = 0.25;
  hspeed = speed;
  vspeed = leap_rise;
  gravity = leap_gravity;
  timer[0] = leap_steps;
}

void leaping_ninja::land(double at_x, std::string_view picture) {
  x = at_x;
  y = floor_y;
  show_still(*this, picture);
  hspeed = vspeed = gravity = 0;
}

bool leaping_ninja::stands() const { return shows("ninjaleft_sprite") || shows("ninjaright_sprite"); }

void ninja_shows(const engine::Instance& by, std::string_view picture, double speed) {
  by.each<ninja_object>([&](ninja_object& n) {
    show_still(n, picture);
    n.image_speed = speed;
  });
}

// ---------------------------------------------------------------- the master's greeting

void ninja_object::on_create() {
  ninjamove = 0;
  show_still(*this, "ninjaleft_sprite");
}

void ninja_object::on_step() {
  const dojohero_object* defender = first<dojohero_object>();
  if (defender && defender->dizzy()) show_still(*this, "ninjaleft_sprite");
  const hero_object* hero = only_hero(*this);
  if (!hero) return;
  if (ninjamove == 0 && shows("ninjaleft_sprite") && engine::at_least(hero->x, walked_in_x)) {
    ninjamove = 1;
    leap(-long_leap, "ninjajumpleft_sprite");
  } else if (ninjamove == 1 && shows("ninjaright_sprite") && engine::below(hero->x, walked_in_x)) {
    ninjamove = 2;
    leap(-hop_back, "ninjajumpback_sprite");
  } else if (ninjamove == 2 && shows("ninjaright_sprite") && engine::at_most(hero->x, followed_x)) {
    ninjamove = 3;
    leap(long_leap, "ninjajumpright_sprite");
  }
}

void ninja_object::on_timer(int n) {
  if (n != 0) return;
  if (ninjamove == 1) land(over_hero_x, "ninjaright_sprite");
  if (ninjamove == 2) land(back_x, "ninjaright_sprite");
  if (ninjamove == 3) {
    land(test_x, "ninjaleft_sprite");
    make_talk_zone(*this, zone_x);
  }
}

// A throw ends standing, a low throw crouched until the next throw.
void ninja_object::on_animation_end() {
  if (shows("ninjathrow_sprite")) show_still(*this, "ninjaleft_sprite");
  if (shows("ninjathrowlow_sprite")) show_still(*this, "ninjalow_sprite");
}

// ---------------------------------------------------------------- the farewell

void ninjafinish_object::on_create() {
  cointhrow = read(&dojocontrol_object::dojocoins);
  ninjamove = 0;
  show_still(*this, "ninjaleft_sprite");
}

void ninjafinish_object::bind(engine::VarVisitor& v) {
  leaping_ninja::bind(v);
  v(NAMED(cointhrow));
}

void ninjafinish_object::first_leap() {
  ninjamove = 1;
  leap(-long_leap, "ninjajumpleft_sprite");
}

void ninjafinish_object::on_step() {
  drop_coins();
  const hero_object* hero = only_hero(*this);
  if (!hero) return;
  if (ninjamove == 1 && shows("ninjaright_sprite") && engine::at_most(hero->x, middle_x)) {
    ninjamove = 2;
    leap(long_leap, "ninjajumpright_sprite");
  } else if (ninjamove == 2 && shows("ninjaleft_sprite") && engine::at_least(hero->x, middle_x)) {
    ninjamove = 1;
    leap(-long_leap, "ninjajumpleft_sprite");
  }
}

// The coins fall from his leaps to the left, one at each point of his row as he reaches it:
// all of them during the farewell leap, which passes every point.
void ninjafinish_object::drop_coins() {
  if (!shows("ninjajumpleft_sprite") || cointhrow <= 0) return;
  const double coins = read(&dojocontrol_object::dojocoins);
  const CoinRow* row = coin_row(coins);
  if (!row) return;
  const int next = int(coins - cointhrow);
  if (next < 0 || next >= row->count || !engine::at_most(x, row->at_x[next])) return;
  create<coindojo_object>(row->at_x[next], y);
  cointhrow -= 1;
}

void ninjafinish_object::on_timer(int n) {
  if (n != 0) return;
  if (ninjamove == 1) land(back_x, "ninjaright_sprite");
  if (ninjamove == 2) land(test_x, "ninjaleft_sprite");
}

}  // namespace coinville
