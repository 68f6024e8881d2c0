// The running catch: "GET  READY", the apples' turn, the count, and the result, which the
// control draws itself rather than handing over to intro and result objects.
#include "core/challenge.h"
#include "core/game_state.h"
#include "core/text.h"
#include "districts/home/apple_catching/apple_catching.h"
#include "districts/home/apple_catching/apple_schedule.h"

namespace coinville {

namespace {

constexpr ready_banner intro{.end_timer = 0, .blink_timer = 1};
constexpr result_banner result{.end_timer = 2, .blink_timer = 3};
constexpr double count_x = 10, count_y = 2;

const char* const slot_names[apple_schedule::slots] = {
    "applefall1",  "applefall2",  "applefall3",  "applefall4",  "applefall5",
    "applefall6",  "applefall7",  "applefall8",  "applefall9",  "applefall10",
    "applefall11", "applefall12", "applefall13", "applefall14", "applefall15",
};

}  // namespace

catchcontrol_object::catchcontrol_object() { depth = text_depth; }

void catchcontrol_object::on_create() {
  write(&control_object::catchplay, 1);
  intro.start(*this);
}

double catchcontrol_object::won() const { return apples >= apple_schedule::apples_to_win ? 1 : 2; }

// The catch ends on the first step without an apple, including one still waiting its turn.
void catchcontrol_object::on_step() {
  if (endgame != 0 || exists<apple_object>()) return;
  endgame = 1;
  result.start(*this, won());
  endsound = 1;
}

void catchcontrol_object::on_timer(int n) {
  if (n == intro.blink_timer) intro.blink(*this, getready, getreadycolor);
  if (n == intro.end_timer) getready = 1;
  if (n == result.blink_timer) result.blink(*this, endgamecolor);
  if (n == turn_timer) applefall = 0;
  if (n == result.end_timer) finish();
}

// The result is known from the start of the banner but stands in the game state only at
// its end; then the basket carrier gives way to the hero for AMY's result talk.
void catchcontrol_object::finish() {
  write(&control_object::gamecatch, won());
  each<home04control_object>([](home04control_object& host) { host.talkarrow = 0; });
  write(&basketwalk_object::change, 1);
  destroy();
}

void catchcontrol_object::on_draw(engine::Canvas& c) {
  ready_banner::draw(c, *this, getready, getreadycolor);
  if (endgame == 1) result_banner::draw(c, *this, won(), endgamecolor);
  draw_text(c, *this, count_x, count_y, "APPLES:  " + number_text(apples));
}

void catchcontrol_object::bind(engine::VarVisitor& v) {
  v("apples", apples)("applefall", applefall);
  for (int k = 0; k < apple_schedule::slots; ++k) v(slot_names[k], applefall_slots[size_t(k)]);
  v("getready", getready)("getreadycolor", getreadycolor)("endgame", endgame)
   ("endgamecolor", endgamecolor)("endsound", endsound);
}

}  // namespace coinville
