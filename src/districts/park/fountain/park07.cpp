// park07's controller: the fountain woman's talk, the rest counter, the fish, and the two
// steps of the toy-boat boy's way that end at the pond.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/animals/animals.h"
#include "districts/park/fountain/fountain.h"

namespace coinville {

namespace {

// Drives the fountain room: the woman's talk, the hero's rest and the arrival of the boy with his
// boat. The talk rows call back into the controller to change her pose and finally walk her off.
// fountaincoin gates both the talk rows and the rest counter, while the shared boypark value
// carries the boy's progress, which this controller moves from 0 to 1 and from 2 to 3.
constexpr double boat_x = 472, boat_y = 220;
constexpr double fish_entries[] = {-100, 900};

const talk_if note_unread = var_is(&park07control_object::fountaincoin, 0);

const talk_lines fountain_woman_lines = {
    {0, note_unread, "I'VE  FOUND  A  NOTE  NEAR  THE  FOUNTAIN!"},
    {1, note_unread, "IT  READS:  'GOOD  FORTUNE  COMES  TO  THOSE", &park07control_object::woman_reads},
    {2, note_unread, "WHO  TAKE  THE  TIME  TO  SIT  BACK  AND  ENJOY"},
    {3, note_unread, "THE  SERENITY  OF  THEIR  SURROUNDINGS.'"},
    {4, note_unread, "SOUNDS  LIKE  GOOD  ADVICE!", &park07control_object::woman_looks_up},
    {5, note_unread, &park07control_object::woman_leaves},
};

}  // namespace

void park07control_object::on_create() {
  create<fish_object>(fish_entries[random().integer(0, 1)], fish_object::pond_y);
}

void park07control_object::on_step() {
  room_controller::on_step();
  // A counter made while nobody sits removes itself in its own step, so one is made anew until the
  // hero sits; only then do its timers get to run on.
  if (!exists<fountaincounter_object>() && fountaincoin == 0) create<fountaincounter_object>(0, 0);
  start_talk_on_fire();
  keep_talk_arrow();
  // Holds off until she is destroyed past the right edge, whether her talk or the hero's rest sent
  // her away.
  if (!exists<womanfountain_object>() && read(&control_object::boypark) == 0)
    write(&control_object::boypark, 1);
  if (read(&control_object::boypark) == 2) {
    // Moving on to 3 at once keeps the next step from creating a second boat and boy.
    write(&control_object::boypark, 3);
    // It sails right at 1 px a step, so from 472 it reaches its stop at 572 after 100 steps.
    create<parkboat_object>(boat_x, boat_y);
    create<parkboy_object>(parkboy_object::right_bank, parkboy_object::bank_y);
  }
}

void park07control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(fountaincoin));
}

const talk_lines& park07control_object::lines() const { return fountain_woman_lines; }

void park07control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<womanfountain_object>([](womanfountain_object& woman) { woman.stand_up(); });
}

void park07control_object::woman_reads() {
  each<womanfountain_object>([](womanfountain_object& woman) { woman.show(2); });
}

void park07control_object::woman_looks_up() {
  // Only the pose changes: calling stand_up again would lower her another 12 px.
  each<womanfountain_object>([](womanfountain_object& woman) { woman.show(1); });
}

void park07control_object::woman_leaves() {
  end_only_talk();
  each<womanfountain_object>([](womanfountain_object& woman) { woman.walk_away(); });
}

}  // namespace coinville
