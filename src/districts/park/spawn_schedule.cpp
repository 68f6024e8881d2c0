/*
 * Spawns, counts down and draws for a course whose counter and distance the caller owns; nothing
 * is remembered here between calls.
 */
#include "districts/park/spawn_schedule.h"

#include "core/text.h"

namespace coinville {

void run_schedule(const engine::Instance& control, const spawn_table& table, double counter) {
  for (const schedule_row& row : table) {
    // No early exit: rows sharing a count all fire.
    if (row.count != counter) continue;
    for (const scheduled_spawn& s : row.spawns) control.world().create(s.kind(), s.x, s.y);
  }
}

void count_distance(double& metres, double& count, double steps_per_metre) {
  count -= 1;
  if (count > 0) return;
  // Starting from a count of 10, the tenth call takes 299 metres to 298.
  if (metres > 0) metres -= 1;
  count = steps_per_metre;
}

void draw_distance(engine::Canvas& c, const engine::Instance& control, double metres) {
  draw_text(c, control, 428, 362, "M", engine::white, engine::Align::center);
  draw_text(c, control, 360, 362, number_text(metres));
}

}  // namespace coinville
