// The maze's time and its end: the control carried through the rooms, the bar, and the
// result that leads back to the granny or, after a loss, to park03.
#include "core/game_state.h"
#include "districts/park/bird_maze/maze.h"
#include "engine/numbers.h"

namespace coinville {

mazecontrol_object::mazecontrol_object() {
  persistent = true;
  depth = text_depth;
}

void mazecontrol_object::on_create() {
  mazetime = challenge_time;
  checkpoint = 0;
  birdbonus = 0;
  make_timebar<mazebar_object>(*this);
}

// The time falls only while the hero walks the maze: not during the result.
void mazecontrol_object::on_step() {
  if (exactly_one<mazehero_object>()) mazetime -= time_rate;
}

void mazecontrol_object::on_draw(engine::Canvas& c) { draw_time_label(c, *this); }

void mazecontrol_object::bind(engine::VarVisitor& v) {
  v("mazetime", mazetime)("checkpoint", checkpoint)("birdbonus", birdbonus);
}

bool maze_time_out(const engine::Instance& by) {
  const mazecontrol_object* control = by.first<mazecontrol_object>();
  return control && engine::below(control->mazetime, 0);
}

void mazeend_object::finish() {
  destroy_all<mazecontrol_object>();
  destroy_all<mazebar_object>();
  if (outcome() == 1) back_to("park04");
  else lose_to("park03");
}

}  // namespace coinville
