// The control terminal on the top floor: the hero steps up, types four digits with the
// cursor, and 50 steps later the code is checked against the one the inventor told.
#include <string>

#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/text.h"
#include "districts/city/security/security.h"

namespace coinville {

using engine::Key;

namespace {

// The opening delay of 4 is a step count loaded into timer[0], so the screen appears shortly after
// the hero halts and not on the same step.
constexpr double screen_x = 400, screen_y = 200, opens_after = 4;
constexpr double check_after = 50, verdict_steps = 150;
constexpr double back_frame = 3;

// The typed digits are never shown: one mask per number of digits taken.
const char* const masks[] = {"-   -   -   -", "X  -   -   -", "X  X  -   -", "X  X  X  -",
                             "X  X  X  X"};

// Slot order matters: typed[d] is compared with told[d], so both tables must list their digits in
// the same sequence.
double control_object::*const typed[] = {&control_object::digit1, &control_object::digit2,
                                         &control_object::digit3, &control_object::digit4};
double control_object::*const told[] = {&control_object::code1, &control_object::code2,
                                        &control_object::code3, &control_object::code4};

}  // namespace

void terminal_object::on_create() { show_still(*this, "terminal_sprite"); }

// ---------------------------------------------------------------- stepping up

void elevatorheroterminal_object::on_create() {
  // With no terminal in the room the walk's target is the figure's own x.
  const terminal_object* terminal = first<terminal_object>();
  walk_sideways_to(terminal ? terminal->x : x);
}

void elevatorheroterminal_object::on_step() {
  hero_standin::on_step();
  const terminal_object* terminal = first<terminal_object>();
  // The steps below run on arrival only. They load timer[0] each time they are reached, so this
  // guard has to close once the figure stands, or the countdown would keep restarting.
  if (!walking_sideways() || (terminal && !reached_x(terminal->x))) return;
  x = stand_x;
  stand("herowalkup_sprite", back_frame);
  timer[0] = opens_after;
}

void elevatorheroterminal_object::on_timer(int n) {
  if (n != 0) return;
  create<terminalborder_object>(screen_x, screen_y);
  create<terminalbig_object>(screen_x, screen_y);
  create<terminalcontrol_object>(0, 0);
}

// ---------------------------------------------------------------- the screen

void terminalcontrol_object::on_create() {
  terminalend = 0;
  create<terminalselect_object>(terminalselect_object::first_x, terminalselect_object::at_y);
}

// Two timers run in sequence: the check stores the verdict in gameelevator, 1 for a match and 2
// for a mismatch, and the hand-over 150 steps later reads it back to choose what replaces the
// hero.
void terminalcontrol_object::on_timer(int n) {
  if (n == check_timer) {
    bool same = true;
    // Position counts as well as value: 1 2 3 4 typed against 1 2 4 3 fails at the third digit,
    // and same then stays false.
    for (int d = 0; d < 4; ++d) same = same && read(typed[d]) == read(told[d]);
    write(&control_object::gameelevator, same ? 1 : 2);
    play(same ? "happyface_sound" : "sadface_sound");
    // From here on_draw shows the verdict in place of the prompt, so gameelevator must already be
    // written.
    terminalend = 1;
    timer[hand_over_timer] = verdict_steps;
    return;
  }
  if (n != hand_over_timer) return;
  // The replacement takes over the figure's position, so it is created before the figure is
  // destroyed. With no figure present the screen still closes.
  if (elevatorheroterminal_object* figure = first<elevatorheroterminal_object>()) {
    if (read(&control_object::gameelevator) == 1) {
      create<elevatorherowin_object>(figure->x, figure->y);
      create<elevatorend_object>(0, 0);
    } else {
      create<elevatorhero_object>(figure->x, figure->y)->caught = 1;
    }
    figure->destroy();
  }
  destroy_all<terminalbig_object>();
  destroy_all<terminalborder_object>();
  destroy();
}

// The digit row is drawn digit by digit, each centred over its cursor stop: the font's
// fixed advance would spread the row wider than the stops.
void terminalcontrol_object::on_draw(engine::Canvas& c) {
  if (terminalend == 0) {
    const double taken = read(&terminalselect_object::select);
    // The cursor destroys itself on the fourth digit, so its absence means all four are taken; the
    // full mask then stays up during the 50 steps before the check.
    const int shown = exists<terminalselect_object>() ? engine::whole(taken) : 4;
    draw_text(c, *this, 310, 142, "ENTER  CODE:");
    draw_text(c, *this, 356, 190, masks[std::clamp(shown, 0, 4)]);
  } else {
    const bool granted = read(&control_object::gameelevator) == 1;
    draw_text(c, *this, 400, 166, granted ? "ACCESS  GRANTED" : "ACCESS  DENIED", engine::white,
              engine::Align::center);
  }
  // Digit d stands d - 1 gaps right of first_x, the inverse of the sum the cursor uses to turn its
  // x into a digit. Change both together.
  for (int d = 1; d <= 9; ++d)
    draw_text(c, *this, terminalselect_object::first_x + terminalselect_object::stop_gap * (d - 1),
              264, std::to_string(d), engine::black, engine::Align::center);
}

void terminalcontrol_object::bind(engine::VarVisitor& v) { v("terminalend", terminalend); }

// ---------------------------------------------------------------- the cursor

void terminalselect_object::on_create() {
  select = 0;
  set_sprite("terminalselect_sprite");
  image_speed = 0.25;
}

void terminalselect_object::on_key_pressed(Key k) {
  if (k == Key::right) {
    // Stepping off either end wraps round to the other.
    x = engine::near(x, last_x) ? first_x : x + stop_gap;
    play("select1_sound");
  } else if (k == Key::left) {
    x = engine::near(x, first_x) ? last_x : x - stop_gap;
    play("select1_sound");
  } else if (k == Key::fire && select < 4) {
    // The select < 4 test above keeps slot within 0 to 3, the valid indexes of typed.
    const int slot = engine::whole(select);
    // Three gaps right of first_x gives 3 + 1 = digit 4; rounding absorbs small errors in x.
    const double digit = std::round((x - first_x) / stop_gap) + 1;
    each<control_object>([slot, digit](control_object& s) { s.*typed[slot] = digit; });
    select += 1;
    play("select2_sound");
    // The last digit starts the controller's check timer and removes the cursor, so no further key
    // can alter the code while it waits.
    if (select == 4) {
      each<terminalcontrol_object>([](terminalcontrol_object& t) {
        t.timer[terminalcontrol_object::check_timer] = check_after;
      });
      destroy();
    }
  }
}

void terminalselect_object::bind(engine::VarVisitor& v) { v("select", select); }

void terminalbig_object::on_create() { show_still(*this, "terminalbig_sprite"); }
void terminalborder_object::on_create() { show_still(*this, "terminalborder_sprite"); }
void elevatorherowin_object::on_create() {
  set_sprite("herowin_sprite");
  image_speed = 0.1;
}

}  // namespace coinville
