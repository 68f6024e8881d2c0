// The course's control, and the run's frame around it: the walk-in, the banner, the runner
// at the start, and the result that leaves the room.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/text.h"
#include "core/var_names.h"
#include "districts/park/sprint/course.h"

namespace coinville {

namespace {
constexpr double walk_in_x = -56, walk_in_steps = 40;
constexpr const char* attempt_labels[] = {"FIRST  ATTEMPT", "SECOND  ATTEMPT", "FINAL  ATTEMPT"};
}  // namespace

bool runner_on_course(const engine::Instance& by) { return by.exactly_one<chasehero_object>(); }

// ---------------------------------------------------------------- control

void chasecontrol_object::on_step() {
  const bool running = runner_on_course(*this);
  if (running) count_distance(herodistance, distancecount, steps_per_metre);
  if (finished()) {
    write(&control_object::chaseplay, 1);
    write(&control_object::gamechase, 1);
    if (chasehero_object* runner = first<chasehero_object>())
      world().change_kind(*runner, engine::kind_id<chaseherowin_object>());
    create<chaseend_object>(0, 0);
    return;
  }
  if (!running) return;
  objectcreate += 1;
  run_schedule(*this, sprint_schedule(read(&control_object::chaselevel)), objectcreate);
}

// The distance run, the line gone past the left edge, and the runner on the track: running
// or sliding, not in the air.
bool chasecontrol_object::finished() const {
  const chasehero_object* runner = first<chasehero_object>();
  return herodistance == 0 && !exists<chaseend_object>() && runner_on_course(*this) &&
         !exists<chaseline_object>() && !runner->jumping();
}

void chasecontrol_object::on_draw(engine::Canvas& c) {
  draw_distance(c, *this, herodistance);
  const int label = int(attempt) - 1;
  if (label >= 0 && label < 3) draw_text(c, *this, 10, 2, attempt_labels[label]);
}

void chasecontrol_object::bind(engine::VarVisitor& v) {
  v(NAMED(herodistance))(NAMED(distancecount))(NAMED(objectcreate))(NAMED(attempt));
}

// ---------------------------------------------------------------- start

// The show's walk-off brings no hero; one that came along anyway is not wanted here.
void chasebegin_object::on_create() {
  destroy_all<hero_object>();
  create<chaseherobegin_object>(walk_in_x, chasehero_object::ground_y);
  destroy();
}

void chaseherobegin_object::on_create() {
  walk(heading::right);
  frame = 0;
  timer[0] = walk_in_steps;
}

void chaseherobegin_object::on_timer(int n) {
  if (n != 0) return;
  create<chaseintro_object>(0, 0);
  create<chaseherostart_object>(x, y);
  destroy();
}

void chaseherostart_object::on_create() { show_still(*this, "herostandright_sprite"); }

void chaseintro_object::start_challenge() {
  create_control<chasecontrol_object>();
  turn_walker<chaseherostart_object, chasehero_object>();
  start_scenery(*this);
}

// ---------------------------------------------------------------- end

void chaseend_object::finish() {
  if (outcome() == 1) back_to("park08");
  else lose_to("park09", loss_x);
}

}  // namespace coinville
