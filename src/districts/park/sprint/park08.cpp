// park08's host: the welcome and the offer, the launches of both levels, the hero's return
// from the course, the prize coins, the applause, and the end of the show.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/sprint/show.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double applause_steps = 160;
constexpr double contestant_wait = 200, contestant_recheck = 50;
constexpr double contestant_x = 900, contestant_y = 256;
constexpr double prize_y = 278;
constexpr double prize_x[3] = {265, 355, 445};
constexpr double reach = 20;  // how near the host the hero must come to be spoken to
// Where the crowd men stand when the show is over.
struct Place {
  double x, y;
};
constexpr Place crowd_men_places[3] = {{26, 240}, {226, 240}, {654, 244}};

// Where the talk stands while the hero is away on the course, per level.
constexpr double level1_launch_talk = 10, level2_launch_talk = 25;

const talk_if yes = answered(1), no = answered(2);
const talk_if rematch = answered(3), kept_coin = answered(4);
const talk_if won = talk_if([](const talk_controller& c) { return sprint_outcome(c) == 1; });
const talk_if lost = talk_if([](const talk_controller& c) { return sprint_outcome(c) == 2; });
talk_if applause_is(double value) { return var_is(&park08control_object::applause, value); }

// The consolation, after either level.
constexpr std::string_view consolation[5] = {
    "WHAT  A  PITY!  YOU  FAILED  TO  COMPLETE",
    "THE  OBSTACLE  COURSE,",
    "SO  I'M  AFRAID  THERE  IS  NO  PRIZE  FOR  YOU.",
    "BUT  I  HOPE  YOU  STILL  ENJOYED",
    "TAKING  PART  IN  THE  SILLY  SPRINT!",
};

using P = park08control_object;

talk_lines host_lines() {
  talk_lines rows = {
      {0, "WELCOME,  EVERYONE,  TO  THE  WACKIEST"},
      {1, "EVENT  IN  THE  WORLD:  THE  SILLY  SPRINT!"},
      {2, "THE  AIM  OF  THE  GAME  IS  TO  COMPLETE"},
      {3, "A  CHALLENGING  OBSTACLE  COURSE"},
      {4, "WITHOUT  FALLING  INTO  THE  WATER!"},
      {5, "SIR,  CAN  I  INTEREST  YOU  IN  PARTICIPATING"},
      {6, "IN  THIS  EXCITING  COMPETITION?"},
      {7, talk_if{}, yes_no_prompt, &P::host_looks<1>},
      {8, yes, "LADIES  AND  GENTLEMEN,  HERE  IS  OUR  CONTESTANT!", &P::host_looks<0>},
      {9, yes, "LET'S  GIVE  HIM  A  BIG  HAND!"},
      {10, yes && applause_is(0), &P::launch_level1},
      {8, no, "OH?  YOU  DON'T  WANT  TO  TAKE  PART?", &P::host_looks<0>},
      {9, no, "WHO  WOULD  TURN  DOWN  SUCH  A  CHANCE?"},
      {10, no, "WELL,  THEN  I  MUST  NOW  FIND"},
      {11, no, "ANOTHER  CONTESTANT..."},
      {12, no, "ANY  VOLUNTEERS?"},
      {13, no, &P::end_refused},
      // Back from a won first course.
      {11, yes && won, "WELL  DONE!"},
      {12, yes && won, "THIS  SHINY  NEW  COIN  IS  YOURS", &P::host_looks<2>},
      {13, yes && won, "IF  YOU  QUIT  THE  COMPETITION  NOW."},
      {14, yes && won, "BUT  IF  YOU  COMPLETE  THE  COURSE", &P::host_looks<0>},
      {15, yes && won, "A  SECOND  TIME,  YOU  WIN  THREE  COINS!"},
      {16, yes && won, "BE  WARNED,  THOUGH:  THE  DIFFICULTY"},
      {17, yes && won, "WILL  RISE  CONSIDERABLY,"},
      {18, yes && won, "AND  IF  YOU  FAIL,"},
      {19, yes && won, "YOU  WILL  LEAVE  EMPTY-HANDED!"},
      {20, yes && won, "THINK  CAREFULLY  NOW!"},
      {21, yes && won, "SO,  ARE  YOU  WILLING  TO  TAKE  THAT  RISK?"},
      {22, yes && won, level2_prompt, &P::host_looks<1>},
      {16, yes && lost && applause_is(1), &P::end_level1_failure},
      {23, kept_coin, "A  WISE  DECISION!", &P::host_looks<0>},
      {24, kept_coin, "THE  COIN  IS  YOURS!", &P::host_looks<2>},
      {25, kept_coin && applause_is(2), &P::end_declined},
      {23, rematch, "THEN  LET'S  RAISE  THE  DIFFICULTY!", &P::host_looks<0>},
      {24, rematch, "GOOD  LUCK!", &P::host_looks<0>},
      {25, rematch && applause_is(2), &P::launch_level2},
      // Back from a won rematch.
      {26, rematch && won, "CONGRATULATIONS!  YOU  DID  IT!"},
      {27, rematch && won, "AS  PROMISED,  THE  REWARD  FOR  THIS"},
      {28, rematch && won, "AMAZING  FEAT  IS  THREE  SHINY  COINS!"},
      {29, rematch && won, "LADIES  AND  GENTLEMEN,  PLEASE  CHEER"},
      {30, rematch && won, "FOR  TODAY'S  WINNER!"},
      {31, rematch && won && applause_is(4), &P::end_victory},
      {31, rematch && lost && applause_is(3), &P::end_rematch_failure},
  };
  for (int i = 0; i < 5; ++i) {
    rows.push_back({double(11 + i), yes && lost, consolation[i]});
    rows.push_back({double(26 + i), rematch && lost, consolation[i]});
  }
  return rows;
}

const talk_lines lines_of_the_host = host_lines();

}  // namespace

double sprint_outcome(const engine::Instance& by) {
  const double now = by.read(&control_object::gamechase);
  if (now != 0) return now;
  if (by.read(&control_object::everlost_chase) == 1) return 2;
  return by.read(&control_object::everwon_chase) == 1 ? 1 : 0;
}

const talk_lines& park08control_object::lines() const { return lines_of_the_host; }

void park08control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(applause));
}

void park08control_object::on_step() {
  room_controller::on_step();
  start_talk_on_fire();
  return_from_course();
  meet_hero_after_loss();
  keep_talk_arrow();
  put_question();
  // As in park01: the lasting record of the won log river, which home10 has long cleared.
  if (read(&control_object::everwon_log) == 1 && read(&control_object::boypark) == 1)
    write(&control_object::boypark, 2);
}

// The talk starts once: the zone is gone for good, the host turns to the hero, the audience
// watches, and the crowd men stop cheering on their own.
void park08control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<host_object>([this](host_object& host) { world().change_kind(host, engine::kind_id<hosttalk_object>()); });
  each<crowd_object>([](crowd_object& crowd) { crowd.show("crowd1_sprite"); });
  destroy_all<crowdman1_object>();
  destroy_all<crowdman2_object>();
  destroy_all<crowdman3_object>();
}

// A won course comes back without a hero: the walk-on brings him up, and the prize of the
// level is laid out with applause.
void park08control_object::return_from_course() {
  const double result = read(&control_object::gamechase);
  if (exists<hero_object>() || exists<herochasefinish_object>() || result == 0) return;
  create<herochasefinish_object>(talk_place_x, herochasefinish_object::from_y);
  begin_result_talk();
  if (result == 1 && applause == 1) {
    create<coinsprint_object>(prize_x[0], prize_y);
    applause = 2;
    applaud();
  }
  if (result == 1 && applause == 3) {
    for (double px : prize_x) create<coinsprint_object>(px, prize_y);
    applause = 4;
    applaud();
  }
}

// A lost course ends in park09, where the result is cleared; the lasting record tells the
// host, and he calls the hero over for the consolation as he comes by.
void park08control_object::meet_hero_after_loss() {
  hero_object* h = hero();
  if (!h || h->freeze != 0 || sprint_outcome(*this) != 2) return;
  const bool away_on_level1 = engine::near(talk, level1_launch_talk) && answer == 1 && applause == 1;
  const bool away_on_level2 = engine::near(talk, level2_launch_talk) && answer == 3 && applause == 3;
  if (!away_on_level1 && !away_on_level2) return;
  if (!engine::at_least(h->x, talk_place_x - reach) || !engine::at_most(h->x, talk_place_x + reach)) return;
  h->freeze = 1;
  show_still(*h, "herostandleft_sprite");
  begin_result_talk();
}

void park08control_object::begin_result_talk() {
  talk += 1;
  if (sprint_outcome(*this) == 2)
    each<crowd_object>([](crowd_object& crowd) { crowd.show("crowd1_sprite"); });
}

template <int Frame>
void park08control_object::host_looks() {
  each<hosttalk_object>([](hosttalk_object& host) { host.frame = Frame; });
}

void park08control_object::launch_level1() { launch(1); }

// The rematch starts from a won first course: its result is set back before the hero goes.
void park08control_object::launch_level2() {
  write(&control_object::gamechase, 0);
  launch(2);
}

// The crowd cheers the hero off; `select` and `answer` stay, since the result talk and the
// second question read them. The offer's arrow goes with him.
void park08control_object::launch(double level) {
  applause += 1;
  applaud();
  destroy_all<talkarrow1_object>();
  write(&control_object::chaselevel, level);
  talkarrow = 0;
  if (hero_object* h = hero()) {
    create<herochaseintro_object>(h->x, h->y);
    h->destroy();
  }
}

void park08control_object::applaud() {
  each<crowd_object>([](crowd_object& crowd) { crowd.show("crowdapplause_sprite"); });
  play("applause_sound");
  timer[applause_timer] = applause_steps;
}

void park08control_object::end_refused() {
  end_only_talk();
  write(&control_object::chaseplay, 1);
  close_show(contestant_wait);
}

void park08control_object::end_with_applause(double next_applause) {
  applause = next_applause;
  applaud();
  end_only_talk();
}

void park08control_object::end_level1_failure() { end_with_applause(2); }

void park08control_object::end_declined() {
  host_looks<0>();
  end_with_applause(3);
}

void park08control_object::end_victory() { end_with_applause(5); }
void park08control_object::end_rematch_failure() { end_with_applause(4); }

// The dialogue stands at one of the ends that close the show with applause.
bool park08control_object::show_over() const {
  const double outcome = sprint_outcome(*this);
  return (engine::near(talk, 16) && answer == 1 && outcome == 2) ||
         (engine::near(talk, 25) && answer == 4) ||
         (engine::near(talk, 31) && answer == 3 && outcome != 0);
}

// The host idles again, the audience waits with its crowd men, and the next contestant is on
// his way.
void park08control_object::close_show(double contestant_delay) {
  each<hosttalk_object>([this](hosttalk_object& host) { world().change_kind(host, engine::kind_id<host_object>()); });
  create<crowdman1_object>(crowd_men_places[0].x, crowd_men_places[0].y);
  create<crowdman2_object>(crowd_men_places[1].x, crowd_men_places[1].y);
  create<crowdman3_object>(crowd_men_places[2].x, crowd_men_places[2].y);
  each<crowd_object>([](crowd_object& crowd) { crowd.show("crowd2_sprite"); });
  timer[contestant_timer] = contestant_delay;
}

void park08control_object::on_timer(int n) {
  if (n == applause_timer) {
    each<crowd_object>([](crowd_object& crowd) { crowd.show("crowd1_sprite"); });
    if (show_over()) close_show(contestant_wait);
  }
  if (n == contestant_timer) {
    // The next contestant comes only once the hero has picked up every prize coin.
    if (exists<coinsprint_object>()) timer[contestant_timer] = contestant_recheck;
    else create<contestant_object>(contestant_x, contestant_y);
  }
}

}  // namespace coinville
