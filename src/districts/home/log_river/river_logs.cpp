// The seven log kinds: the drifting ones turn at their points and carry a standing hero;
// the still one waits with the toy boat. All of them scroll with the course.
#include <algorithm>

#include "districts/home/log_river/course.h"
#include "districts/home/log_river/log_hero.h"
#include "engine/numbers.h"
#include "core/var_names.h"

namespace coinville {

namespace {
constexpr double log_animation = 0.1;  // frames per step
constexpr double gone_above = -100;    // a drifting log above this line is removed
}  // namespace

bool course_scrolls(const engine::Instance& by) {
  const loghero_object* hero = by.first<loghero_object>();
  return hero && by.exactly_one<loghero_object>() && hero->jumping();
}

void scroll_with_course(engine::Instance& piece) {
  if (course_scrolls(piece)) piece.y -= course_scroll;
}

const log_kind& log_kind_named(std::string_view object) {
  const auto* row = std::find_if(std::begin(log_kinds), std::end(log_kinds),
                                 [&](const log_kind& k) { return k.object == object; });
  return row != std::end(log_kinds) ? *row : log_kinds[0];
}

const log_kind* log_kind_of_type(int logtype) {
  for (const log_kind& k : log_kinds)
    if (k.logtype != 0 && k.logtype == logtype) return &k;
  return nullptr;
}

// ---------------------------------------------------------------- every log

river_log::river_log(std::string_view object) : facts_(log_kind_named(object)) {
  depth = log_depth;
}

void river_log::on_create() {
  set_sprite(facts_.picture);
  frame = 0;
  image_speed = log_animation;
}

void logsmallstill_object::on_step() { scroll_with_course(*this); }

// ---------------------------------------------------------------- drifting logs

void drifting_log::on_create() {
  river_log::on_create();
  directionselect = random().integer(1, 2);
}

void drifting_log::on_step() {
  scroll_with_course(*this);
  // The turning points are thresholds, not clamps: a log that reaches or passes one moves
  // back in that same step, so it never rests.
  const log_kind& k = facts();
  if (directionselect == 1 && engine::at_least(x, k.right_turn)) directionselect = 2;
  else if (directionselect == 2 && engine::at_most(x, k.left_turn)) directionselect = 1;
  double dx = 0;
  if (directionselect == 1 && engine::below(x, k.right_turn)) dx = k.speed;
  if (directionselect == 2 && engine::above(x, k.left_turn)) dx = -k.speed;
  if (dx != 0) {
    x += dx;
    carry_hero(dx);
  }
  if (engine::below(y, gone_above)) destroy();
}

// A hero standing on the log at its new place goes along with it; a jumping one never.
void drifting_log::carry_hero(double dx) const {
  if (!exactly_one<loghero_object>()) return;
  loghero_object* hero = first<loghero_object>();
  if (hero->standing() && world().overlaps(*this, *hero)) hero->x += dx;
}

void drifting_log::bind(engine::VarVisitor& v) { v(NAMED(directionselect)); }

}  // namespace coinville
