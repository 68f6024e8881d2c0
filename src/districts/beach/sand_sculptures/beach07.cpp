// The controller of beach07 and the sculptor's dialogue: the offer, the trips down to his
// sculptures on the shore, the announcement of the change while he goes to make it, and his
// verdict.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"

namespace coinville {

namespace {

// Runs the sculptor's conversation as a numbered script, where the talk counter and the flags in
// control_object together choose the next line or action. Accepting leads from the offer to the
// shore, back for the announcement, down again to choose, and finally to the verdict; declining
// loops back to the question. Actions in the script move the counter themselves, and the constants
// here must match the numbers in the table. While the hero is away or waiting, another object
// takes his place.
constexpr double after_look_talk = 15, after_choice_talk = 23, reoffer_talk = 9;
constexpr double question_talk = 4;
constexpr double zone_again_x = 538, zone_again_steps = 10;
constexpr double return_y = 400;

enum beach07_timer { zone_again_timer = 0 };

// These conditions keep branches apart that share numbers: talk 5 belongs to both yes and no, and
// 23 to both won and lost. With sandplay 1, gamesand 0 and sandselect 2, for example, talk 21 asks
// which sculpture was changed.
const talk_if offer = var_is(&control_object::sandplay, 0);
const talk_if yes = offer && answered(1);
const talk_if no = offer && answered(2);
const talk_if change = var_is(&control_object::sandplay, 1) && var_is(&control_object::gamesand, 0);
const talk_if moved = change && var_is(&control_object::sandselect, 1);
const talk_if altered = change && var_is(&control_object::sandselect, 2);
const talk_if won = var_is(&control_object::sandplay, 1) && var_is(&control_object::gamesand, 1);
const talk_if lost = var_is(&control_object::sandplay, 1) && var_is(&control_object::gamesand, 2);

const talk_lines sculptor_lines = {
    {0, offer, "DO  YOU  LIKE  SAND  SCULPTURES?"},
    {1, offer, "I'VE  MADE  A  BUNCH  OF  THEM"},
    {2, offer, "FOR  PASSERS-BY  TO  ENJOY."},
    {3, offer, "WOULD  YOU  LIKE  TO  SEE  THEM?"},
    {4, offer, yes_no_prompt},
    {5, yes, "THERE'S  A  COIN  UP  FOR  GRABS"},
    {6, yes, "IF  YOU  CAN  MEMORISE  EVERY  DETAIL"},
    {7, yes, "OF  THE  SCULPTURES  YOU'RE  ABOUT  TO  SEE!"},
    {8, yes, "IT  WON'T  BE  EASY,"},
    {9, yes, "SO  STAY  FOCUSED!"},
    {10, yes, "IF  YOUR  MEMORY  IS  WEAK,"},
    {11, yes, "YOU  MIGHT  WANT"},
    {12, yes, "TO  TAKE  NOTES!"},
    {13, yes, "SEE  YOU  IN  A  MOMENT!"},
    {14, yes, &beach07control_object::send_to_look},
    {5, no, "NOT  INTERESTED?  NO  PROBLEM!"},
    {6, no, "COME  BACK  IF  YOU"},
    {7, no, "CHANGE  YOUR  MIND!"},
    {8, no, &beach07control_object::decline},
    {9, no, "YOU'RE  BACK!"},
    {10, no, "WOULD  YOU  LIKE  TO  SEE"},
    {11, no, "THE  SAND  SCULPTURES  NOW?"},
    {12, no, &beach07control_object::ask_again},
    {15, change, "I  HOPE  YOU  REMEMBER  EVERYTHING  CLEARLY,"},
    {16, change, "BECAUSE  I'M  NOW  GOING  TO  MAKE"},
    {17, moved, "A  FEW  ADJUSTMENTS  TO  THE  SCULPTURES!"},
    {17, altered, "AN  ADJUSTMENT  TO  ONE  OF  THE  SCULPTURES!"},
    {18, change, "NO  PEEKING,  PLEASE!"},
    {19, change, &beach07control_object::go_make_change},
    {20, change, "NOW  LET'S  FIND  OUT  IF  YOU  CAN  TELL  ME"},
    {21, moved, "WHICH  SCULPTURE  I'VE  LEFT  UNCHANGED!"},
    {21, altered, "WHICH  SCULPTURE  I'VE  CHANGED!"},
    {22, change, &beach07control_object::send_to_choose},
    {23, won, "YOU  WERE  VERY  OBSERVANT!"},
    {24, won, "NOTHING  ESCAPES  YOUR  ATTENTION!"},
    {25, won, &beach07control_object::reward},
    {23, lost, "OH  DEAR!  YOU  PICKED"},
    {24, lost, "THE  WRONG  SAND  SCULPTURE!"},
    {25, lost, "I  HOPE  YOU  ENJOYED"},
    {26, lost, "THE  CHALLENGE  ALL  THE  SAME!"},
    {27, lost, &beach07control_object::console},
};

}  // namespace

const talk_lines& beach07control_object::lines() const { return sculptor_lines; }

void beach07control_object::on_step() {
  room_controller::on_step();
  start_talk_on_fire();
  // Back from the shore with no hero: the walk up from the bottom edge.
  if (!exists<hero_object>() && !exists<sandherofreeze_object>() &&
      !exists<herosandintro_object>() && !exists<herosandreturn_object>())
    create<herosandreturn_object>(sand_return_x, return_y);
  keep_talk_arrow();
  put_question();
}

void beach07control_object::on_timer(int n) {
  if (n == zone_again_timer) make_talk_zone(*this, zone_again_x);
}

void beach07control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandleft_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (mansand_object* man = first<mansand_object>()) {
    man->stand(0);
    man->mansandmove = 1;
    man->x += 4;
    man->timer[2] = 10;
  }
}

// The hero walks down to the shore; the sculptor stays engaged until his verdict.
void beach07control_object::send_to_look() {
  destroy_all<talkarrow1_object>();
  launch<herosandintro_object>(after_look_talk);
  if (mansand_object* man = first<mansand_object>()) man->stand(0);
  // This turns the offer conditions off and, while gamesand is 0, the change ones on, so talk 15
  // finds its line when he returns.
  write(&control_object::sandplay, 1);
}

// The next talk opens at 9, whose lines still depend on the answer being no; that answer is
// therefore left alone here and cleared in ask_again. The new talk zone appears 10 steps later.
void beach07control_object::decline() {
  end_talk(reoffer_talk);
  select = 0;
  back_to_work();
  timer[zone_again_timer] = zone_again_steps;
}

// Jumps back to the yes/no prompt at 4. Clearing the answer keeps the old refusal from selecting
// the no lines again.
void beach07control_object::ask_again() {
  talk = question_talk;
  answer = 0;
}

// The hero waits, standing, while the sculptor goes down to the shore.
void beach07control_object::go_make_change() {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) {
    create<sandherofreeze_object>(h->x, h->y);
    h->destroy();
  }
  if (mansand_object* man = first<mansand_object>()) man->walk_down();
  // Steps past this action's own entry at 19 to the line spoken after the change.
  talk = 20;
  talkarrow = 0;
}

// Here the hero is swapped for the walker directly, so the counter is set by hand. Talk 23 has
// lines only for won and lost, so gamesand must be 1 or 2 by the time it is read.
void beach07control_object::send_to_choose() {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) {
    create<herosandintro_object>(h->x, h->y);
    h->destroy();
  }
  if (mansand_object* man = first<mansand_object>()) man->stand(0);
  talk = after_choice_talk;
  talkarrow = 0;
}

void beach07control_object::reward() {
  // Passing talk itself leaves the counter at the end of the script instead of rewinding it to an
  // earlier line.
  end_talk(talk);
  // The coin appears where the sculptor stands, so without him there is none.
  if (const mansand_object* man = first<mansand_object>()) create<coin_object>(man->x, man->y);
  back_to_work();
}

void beach07control_object::console() {
  end_talk(talk);
  back_to_work();
}

void beach07control_object::back_to_work() {
  if (mansand_object* man = first<mansand_object>()) man->work_again_soon();
}

}  // namespace coinville
