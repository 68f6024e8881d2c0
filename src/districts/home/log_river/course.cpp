// Building the course: the controller lays out every row of the table at once, when the
// room starts, so that the logs below the screen drift from the first step on.
#include "core/clouds.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/kinds.h"
#include "core/var_names.h"
#include "districts/home/log_river/course.h"
#include "districts/home/log_river/log_hero.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Where a drifting log starts: one of nine places 50 px apart from x 200 to 600.
constexpr int log_places = 9;
constexpr double first_log_x = 200, log_place_spacing = 50;
constexpr double goal_x = 400, boat_below_line = 10;
constexpr double entry_x = 400, entry_y = 0;
constexpr double bank_gone_above = -100;

}  // namespace

// Expands the stretches into one entry per row, 19 + 1 + 9 = 29 in all; an entry's position is the
// row index that build_row receives.
std::vector<river_row> course_rows() {
  std::vector<river_row> rows;
  for (const course_stretch& s : course_table) rows.insert(rows.end(), size_t(s.rows), s.row);
  return rows;
}

std::vector<double> ripple_offsets(int row) {
  if (row == 0) return {-35, 35, 65};
  return {35, 65};
}

// ---------------------------------------------------------------- the controller

void logcontrol_object::on_create() {
  destroy_all<hero_object>();
  remove_clouds(*this);
  create<logherostart_object>(entry_x, entry_y);
  write(&control_object::logplay, 1);
  loglocation = 0;
  const std::vector<river_row> rows = course_rows();
  for (size_t k = 0; k < rows.size(); ++k) {
    build_row(rows[k], int(k));
    // build_row reads loglocation for its line, so it advances only after the row is built: row 0
    // lies at y 242 and the goal, row 19, at 242 + 1900 = 2142.
    loglocation += row_spacing;
  }
}

// A drifting row gets a random log and the goal row the still log and the boat, while open water
// gets ripples only.
void logcontrol_object::build_row(river_row row, int index) {
  const double line = first_row_line + loglocation;
  if (row == river_row::drifting_log) {
    logtype = random().integer(1, 6);
    // The draw runs from 0 to 8, so a draw of 3 gives 200 + 150 = 350 and the largest gives 600.
    const double log_x = first_log_x + log_place_spacing * random().integer(0, log_places - 1);
    // The lookup returns null for a type outside the table, so the range drawn for logtype must
    // stay within the types listed in log_kinds.
    world().create(world().def().kinds.resolve(log_kind_of_type(int(logtype))->object), log_x, line);
  }
  if (row == river_row::goal) create<logsmallstill_object>(goal_x, line);
  make_ripples(index, line);
  if (row == river_row::goal) create<toyboatend_object>(goal_x, line + boat_below_line);
}

// Each ripple gets its own random x across the whole room width; only its height is fixed by the
// row.
void logcontrol_object::make_ripples(int index, double line) {
  for (double offset : ripple_offsets(index))
    create<logwater_object>(random().real(world().room().width), line + offset);
}

void logcontrol_object::bind(engine::VarVisitor& v) { v(NAMED(loglocation))(NAMED(logtype)); }

// ---------------------------------------------------------------- the bank

loggrass_object::loggrass_object() { depth = bank_depth; }

void loggrass_object::on_create() {
  set_sprite("loggrass_sprite");
  image_speed = 0;
}

void loggrass_object::on_step() {
  scroll_with_course(*this);
  // The bank's picture is 170 px tall with its origin in the middle, so at y -100 its lower edge
  // is at -15, already above the screen.
  if (engine::below(y, bank_gone_above)) destroy();
}

void define_course(engine::GameDef& def) {
  def.kinds.add_group<river_log>();
  add_kinds<logbigslow_object, logbigfast_object, logmediumslow_object, logmediumfast_object,
            logsmallslow_object, logsmallfast_object, logsmallstill_object>(def.kinds);
  add_kinds<logcontrol_object, loggrass_object, logwater_object, logdropright_object,
            logdropleft_object, logdropmiddle_object>(def.kinds);
}

}  // namespace coinville
