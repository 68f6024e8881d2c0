// carnival08's host: the demonstration's targets, the keeper's talk with its two offers, the
// launches of both levels, the prize coins and the second customer.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/var_names.h"
#include "districts/carnival/target_throwing/target_throwing.h"

namespace coinville {

namespace {

constexpr double lane_left = 284, lane_middle = 400, lane_right = 516, target_start_y = 180;
constexpr double talk_zone_x = 400;
constexpr double prize_y = 200;
constexpr double woman_x = 900, woman_y = 260;
constexpr double woman_delay = 200;

const talk_if yes = answered(1), no = answered(2);
const talk_if played = var_is(&control_object::throwplay, 1);
const talk_if won = played && var_is(&control_object::gamethrow, 1);
const talk_if lost = played && var_is(&control_object::gamethrow, 2);
const talk_if harder = won && answered(3), kept = won && answered(4);
const talk_if by_time = lost && var_is(&carnival08control_object::redtarget, 0);
const talk_if by_red = lost && var_is(&carnival08control_object::redtarget, 1);

const talk_lines keeper_lines = {
    {0, "THIS  IS  A  GAME  OF  SPEED  AND  ACCURACY!"},
    {1, "SCORE  POINTS  BY  HITTING  GREEN  TARGETS,"},
    {2, "BUT  TRY  TO  AVOID  THE  RED  ONES!"},
    {3, "IF  YOU  MANAGE  TO  RACK  UP  THIRTY  POINTS"},
    {4, "BEFORE  TIME  RUNS  OUT,  YOU'LL  WIN  A  COIN!"},
    {5, "SO,  WOULD  YOU  LIKE  TO  PLAY  THIS  GAME?"},
    {6, yes_no_prompt},
    {7, yes, "HAVE  FUN!"},
    {8, yes, &carnival08control_object::launch_level1},
    {7, no, "ALL  RIGHT,  PERHAPS  ANOTHER  TIME!"},
    {8, no, "I'M  NOT  GOING  ANYWHERE  SOON,"},
    {9, no, "SO  JUST  DROP  BY  IF  YOU'RE"},
    {10, no, "CRAVING  FOR  A  CHALLENGE!"},
    {11, no, &carnival08control_object::decline},
    {12, no, "HELLO  AGAIN!"},
    {13, no, "WOULD  YOU  LIKE  TO  PLAY  THE  GAME  NOW?"},
    {14, no, &carnival08control_object::ask_again},
    // After a game, from where the launch or the result left `talk`.
    {9, won, "NICE  WORK!"},
    {10, won, "YOU  MADE  IT  LOOK  LIKE  A  PIECE  OF  CAKE!"},
    {11, won, "NOW,  BEFORE  I  GIVE  YOU  YOUR  PRIZE,"},
    {12, won, "I  WOULD  LIKE  TO  KNOW  IF  YOU'D  BE"},
    {13, won, "INTERESTED  IN  PLAYING  THIS  GAME"},
    {14, won, "ON  A  HIGHER  DIFFICULTY  LEVEL!"},
    {15, won, "YOU'LL  HAVE  TO  BE  CONFIDENT  OF  YOUR"},
    {16, won, "SKILLS,  BECAUSE  HITTING  A  SINGLE  RED"},
    {17, won, "TARGET  WILL  NOW  COST  YOU  THE  GAME!"},
    {18, won, "AND  IF  THAT  DOESN'T  SOUND  HARD  ENOUGH,"},
    {19, won, "THE  TIME  LIMIT  WILL  BE  SHORTENED  AS  WELL!"},
    {20, won, "IF  YOU'RE  ABLE  TO  COMPLETE  THIS  EXTREMELY"},
    {21, won, "TRICKY  CHALLENGE,  THREE  COINS  WILL  BE"},
    {22, won, "REWARDED  TO  YOU  INSTEAD  OF  ONE!"},
    {23, won, "OF  COURSE,  FAILING  TO  DO  SO  WILL  MEAN"},
    {24, won, "YOU'LL  RECEIVE  NO  COINS  AT  ALL!"},
    {25, won, "SO,  WOULD  YOU  LIKE  TO  TAKE"},
    {26, won, "THIS  FORMIDABLE  CHALLENGE?"},
    {27, won, level2_prompt},
    {28, harder, "OKAY!  GIVE  IT  ALL  YOU'VE  GOT!"},
    {29, harder, &carnival08control_object::launch_level2},
    {28, kept, "THE  CHANCES  OF  WINNING  WOULD'VE  BEEN"},
    {29, kept, "RATHER  SLIM,  SO  I  COMPLETELY  UNDERSTAND"},
    {30, kept, "WHY  YOU'VE  DECLINED  THIS  OFFER!"},
    {31, kept, "NOW  COLLECT  YOUR  PRIZE  AND  CONTINUE"},
    {32, kept, "HAVING  A  GREAT  TIME  AT  THIS  CARNIVAL!"},
    {33, kept, &carnival08control_object::pay},
    {30, harder, "THAT  WAS  SIMPLY  ASTONISHING!"},
    {31, harder, "YOU  DESERVE  TO  BE  GENEROUSLY  REWARDED"},
    {32, harder, "FOR  YOUR  INCREDIBLE  PERFORMANCE!"},
    {33, harder, &carnival08control_object::pay},
    {9, by_time, "OH  NO!  YOU  RAN  OUT  OF  TIME!"},
    {9, by_red, "OH  NO!  YOU  HIT  A  RED  TARGET!"},
    {10, lost, "IT'S  A  PITY  YOU  DIDN'T  WIN  THE"},
    {11, lost, "GAME,  BUT  NEVERTHELESS  I  HOPE"},
    {12, lost, "YOU  ENJOYED  PLAYING  IT!"},
    {13, lost, &carnival08control_object::console},
};

}  // namespace

// The demonstration starts with the room: its customer is placed before this controller.
void carnival08control_object::on_create() {
  create<throwtargetintro_object>(lane_left, target_start_y);
}

void carnival08control_object::on_step() {
  room_controller::on_step();
  schedule_woman();
  start_talk_on_fire();
  keep_talk_arrow();
  put_question();
}

// Once the hero is done with the booth, free and with no prize left lying, the second
// customer comes. The game's own flags are cleared next door, so a hero who went away
// before picking up his prize is known by the lasting records.
void carnival08control_object::schedule_woman() {
  const hero_object* h = hero();
  if (exists<throwwoman_object>() || !exactly_one<hero_object>() || h->freeze != 0 ||
      exists<cointhrow_object>() || throwwomanappear != 0)
    return;
  const bool played = read(&control_object::everplayed_throw) != 0;
  const bool decided = read(&control_object::everwon_throw) != 0 || read(&control_object::everlost_throw) != 0;
  if (!played || !decided) return;
  throwwomanappear = 1;
  timer[woman_timer] = woman_delay;
}

void carnival08control_object::on_timer(int n) {
  switch (n) {
    case prize_timer:
      create<cointhrow_object>(lane_middle, prize_y);
      if (read(&control_object::throwlevel) == 2) {
        create<cointhrow_object>(lane_left, prize_y);
        create<cointhrow_object>(lane_right, prize_y);
      }
      break;
    case 1:
      create<throwtargetintro_object>(lane_right, target_start_y);
      break;
    case 2:
      create<throwtargetintro_object>(lane_middle, target_start_y);
      break;
    case 3: {
      constexpr double lanes[3] = {lane_left, lane_middle, lane_right};
      create<throwtargetintro_object>(lanes[random().integer(0, 2)], target_start_y);
      break;
    }
    case woman_timer:
      create<throwwoman_object>(woman_x, woman_y);
      break;
  }
}

void carnival08control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(throwwomanappear))(NAMED(redtarget));
}

const talk_lines& carnival08control_object::lines() const { return keeper_lines; }

void carnival08control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herowalkup_sprite");
  hero.frame = 3;
  hero.image_speed = 0;
}

void carnival08control_object::launch_level1() { launch(1); }

// The second level starts from a won first: its result is set back, and its coin not paid.
void carnival08control_object::launch_level2() {
  write(&control_object::gamethrow, 0);
  launch(2);
}

// The keeper steps aside, the hero walks to the spot; `select` and `answer` stay as they
// are, since the result talk and the second question read them.
void carnival08control_object::launch(double level) {
  write(&control_object::throwlevel, level);
  // Started from the talk's drawing, his walk first moves in the next step: one step more
  // keeps its 70 moves.
  each<throwman_object>([](throwman_object& keeper) {
    keeper.start_walk_aside(throwman_object::intro_timer, throwman_object::walk_steps + 1);
  });
  if (hero_object* h = hero()) create<throwherostart_object>(h->x, h->y);
  destroy_all<talkarrow1_object>();
  destroy_all<hero_object>();
  talk += 1;
  talkarrow = 0;
}

void carnival08control_object::decline() {
  end_talk(12);
  select = 0;
  make_talk_zone(*this, talk_zone_x);
}

void carnival08control_object::ask_again() {
  answer = 0;
  talk = 6;
}

void carnival08control_object::pay() {
  end_talk(34);
  timer[prize_timer] = 1;
}

void carnival08control_object::console() { end_talk(talk); }

}  // namespace coinville
