// city08's host: CHIP's talk before and after each run, the launch of the runs, the board
// brought back, the coin, and his leaving.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/city/mail_round/mail_round.h"

namespace coinville {

namespace {

constexpr double walkers_y = 240;
// Where each walker may start, one of four at random.
constexpr double walker_starts[4][4] = {
    {-200, 200, 600, 1000}, {300, 700, -50, 850}, {500, 900, -150, 150}, {50, 450, 350, 750}};

const talk_if offer = var_is(&control_object::skateplay, 0);
const talk_if mail_yes = offer && answered(1), mail_no = offer && answered(2);
const talk_if mail_done = var_is(&control_object::skateplay, 1);
const talk_if mail_won = mail_done && var_is(&control_object::gameskate, 1);
const talk_if mail_lost = mail_done && var_is(&control_object::gameskate, 2);
const talk_if cone_yes = mail_lost && answered(1), cone_no = mail_lost && answered(2);
const talk_if cone_done = var_is(&control_object::coneplay, 1);
const talk_if cone_won = cone_done && var_is(&control_object::gamecone, 1);
const talk_if cone_lost = cone_done && var_is(&control_object::gamecone, 2);

// Three sections, in this order: the offer, the mail round's result (with the cone run's
// offer after a loss), the cone run's result. A launch sets `answer` back to 0, so the cone
// offer's rows stay silent while the cone run's result is told from the same `talk` values.
const talk_lines chip_lines = {
    {0, offer, "HEY  THERE!  I'M  CHIP!"},
    {1, offer, "I  KNOW  I  DON'T  LOOK  LIKE  ONE,"},
    {2, offer, "BUT  I'M  THE  MAILMAN  AROUND  HERE!"},
    {3, offer, "DELIVERING  THE  MAIL  ON  A  SKATEBOARD"},
    {4, offer, "IS  QUICK  AND  GREAT  FUN!"},
    {5, offer, "YOU  SHOULD  REALLY  TRY  IT"},
    {6, offer, "FOR  YOURSELF!"},
    {7, offer, "WHAT  DO  YOU  SAY,  ARE  YOU  IN?"},
    {8, offer, yes_no_prompt},
    {9, mail_yes, "GREAT!  HERE  WE  GO  THEN!"},
    {10, mail_yes, "EVERY  HOUSE  ON  THE  WAY"},
    {11, mail_yes, "MUST  GET  ITS  LETTER!"},
    {12, mail_yes, "I'VE  PUT  SOME  TRAFFIC  CONES  ON  THE  ROAD"},
    {13, mail_yes, "TO  MAKE  IT  A  LITTLE  HARDER,"},
    {14, mail_yes, "SO  MAKE  SURE  YOU  MISS  THEM!"},
    {15, mail_yes, "OFF  YOU  GO!"},
    {16, mail_yes, &city08control_object::launch_run},
    {9, mail_no, "OH,  WHAT  A  PITY!"},
    {10, mail_no, "WELL,  I'LL  BE  ON  MY  WAY  THEN."},
    {11, mail_no, "SEE  YOU  AROUND!"},
    {12, mail_no, &city08control_object::decline_mail_round},
    // After the mail round, from talk 16, which its launch left standing.
    {16, mail_won, "WOW!  WHAT  A  RIDE!"},
    {17, mail_won, "YOU  RIDE  EVEN  BETTER  THAN  I  DO!"},
    {18, mail_won, "SEE  YOU  AROUND!"},
    {19, mail_won, &city08control_object::pay_and_leave},
    {16, mail_lost, "OOPS,  THAT  DIDN'T  GO  TOO  WELL!"},
    {17, mail_lost, "NEVER  MIND,  NOBODY  GETS  IT  RIGHT"},
    {18, mail_lost, "THE  FIRST  TIME.  BUT  I  HAVE"},
    {19, mail_lost, "ANOTHER  CHALLENGE  FOR  YOU!"},
    {20, mail_lost, "RIDE  INTO  THE  TRAFFIC  CONES"},
    {21, mail_lost, "AND  KNOCK  THEM  ALL  OFF  THE  ROAD!"},
    {22, mail_lost, "THAT  WILL  BE  FUN!"},
    {23, mail_lost, "WILL  YOU  GIVE  IT  A  TRY?"},
    {24, mail_lost, yes_no_prompt},
    {25, cone_yes, "GREAT!  IT'LL  BE  EASY!"},
    {26, cone_yes, "GOOD  LUCK!"},
    {27, cone_yes, &city08control_object::launch_run},
    {25, cone_no, "OH,  WHAT  A  PITY!"},
    {26, cone_no, "WELL,  I'LL  BE  ON  MY  WAY  THEN."},
    {27, cone_no, "SEE  YOU  AROUND!"},
    {28, cone_no, &city08control_object::decline_cone_run},
    // After the cone run, from talk 27.
    {27, cone_won, "WELL  DONE!  THE  ROAD  IS  CLEAR!"},
    {28, cone_won, "THAT  WENT  MUCH  BETTER!"},
    {29, cone_won, "I  HOPE  YOU  HAD  FUN!"},
    {30, cone_won, "SEE  YOU  AROUND!"},
    {31, cone_won, &city08control_object::pay_and_leave},
    {27, cone_lost, "THAT  WAS  HARDER  THAN  IT  LOOKED,"},
    {28, cone_lost, "WASN'T  IT?"},
    {29, cone_lost, "NO  MATTER!"},
    {30, cone_lost, "I'LL  CLEAR  AWAY  THE  REST"},
    {31, cone_lost, "OF  THE  CONES  MYSELF."},
    {32, cone_lost, "SEE  YOU  AROUND!"},
    {33, cone_lost, &city08control_object::leave},
};

template <class Walker>
void send_walker(const engine::Instance& host, int which) {
  host.create<Walker>(walker_starts[which][host.random().integer(0, 3)], walkers_y);
}

}  // namespace

void city08control_object::on_create() {
  send_walker<skatepeople1_object>(*this, 0);
  send_walker<skatepeople2_object>(*this, 1);
  send_walker<skatepeople3_object>(*this, 2);
  send_walker<skatepeople4_object>(*this, 3);
  create<manskateboard_object>(manskateboard_object::start_x, manskateboard_object::ride_y);
  write(&control_object::skateintro, 1);
}

void city08control_object::on_step() {
  bring_board_back();
  talk_controller::on_step();
}

// A run has ended (its result is set) and the game is back here without a hero: he rides up
// on the board, unless the board is on its way already, in either direction.
void city08control_object::bring_board_back() const {
  if (read(&control_object::gameskate) == 0 || exists<hero_object>() ||
      exists<skateherostart_object>() || exists<skateheroend_object>())
    return;
  create<skateheroend_object>(board_return_x, board_return_y);
}

const talk_lines& city08control_object::lines() const { return chip_lines; }

bool city08control_object::may_start_talk() const { return exists<manskateboard_object>(); }

void city08control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandleft_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
}

// The board changes hands and the hero rides off; `talk` stays where the result talk begins.
void city08control_object::launch_run() {
  launch<skateherostart_object>(talk);
  answer = 0;
}

void city08control_object::decline_mail_round() {
  write(&control_object::skateplay, 1);
  write(&control_object::coneplay, 1);
  leave();
}

void city08control_object::decline_cone_run() {
  write(&control_object::coneplay, 1);
  leave();
}

// A won run: the coin drops where CHIP stands. A won mail round also closes the cone run.
void city08control_object::pay_and_leave() {
  write(&control_object::coneplay, 1);
  if (const manskateboard_object* chip = first<manskateboard_object>()) create<coin_object>(chip->x, chip->y);
  leave();
}

// CHIP has nothing more to say: `talk` moves past his last row, and he rides off.
void city08control_object::leave() {
  end_talk(talk + 1);
  each<manskateboard_object>([](manskateboard_object& chip) { chip.ride_off(); });
}

}  // namespace coinville
