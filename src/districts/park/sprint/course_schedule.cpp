// The course's two schedules, as the course designer wrote them down: at which running
// step which formation comes in, at x 900 beyond the right edge.
#include <initializer_list>

#include "districts/park/sprint/course.h"

namespace coinville {

namespace {

// Names the formations so that the level tables stay readable; spawns_of alone turns a name into
// objects and positions, so changing a formation there changes it in both levels.
enum class formation { gap1, gap2, ball1, ball2, block, stack, column, top_pair, finish };

struct course_row {
  // Matched against objectcreate, which grows by one per step only while the runner is on the
  // course. A fall halts it without resetting it, so the next attempt carries on from the same
  // row.
  int count;
  formation what;
};

constexpr double spawn_x = 900;
constexpr double gap_y = 280, ball1_y = 262, ball2_y = 232, line_y = 290;
constexpr double ground_block_y = 240, top_block_y = 40;

// The blocks of a formation, one above the other, 52 px apart: from the first given
// downwards (a column hanging from the top) or upwards (a stack on the track).
std::vector<scheduled_spawn> blocks(double first_y, int count, double apart) {
  std::vector<scheduled_spawn> out;
  for (int i = 0; i < count; ++i) out.push_back(spawn_of<redblock_object>(spawn_x, first_y + i * apart));
  return out;
}
// Since y grows downwards, a stack climbs with a negative distance: its two blocks stand at 240
// and 188, while a column hangs at 40, 92, 144 and 196.
constexpr double down = redblock_object::height, up = -redblock_object::height;

std::vector<scheduled_spawn> spawns_of(formation f) {
  switch (f) {
    case formation::gap1: return {spawn_of<gap1_object>(spawn_x, gap_y)};
    case formation::gap2: return {spawn_of<gap2_object>(spawn_x, gap_y)};
    case formation::ball1: return {spawn_of<ball1_object>(spawn_x, ball1_y)};
    case formation::ball2: return {spawn_of<ball2_object>(spawn_x, ball2_y)};
    case formation::block: return blocks(ground_block_y, 1, up);
    case formation::stack: return blocks(ground_block_y, 2, up);
    case formation::column: return blocks(top_block_y, 4, down);
    case formation::top_pair: return blocks(top_block_y, 2, down);
    case formation::finish: return {spawn_of<chaseline_object>(spawn_x, line_y)};
  }
  // Reached only by a value outside the enumeration; the row then brings in nothing.
  return {};
}

// Resolves each row's formation once, when the tables are built, so a step of the run only reads
// finished spawns.
spawn_table expand(std::initializer_list<course_row> rows) {
  spawn_table table;
  for (const course_row& r : rows) table.push_back({r.count, spawns_of(r.what)});
  return table;
}

using enum formation;

const spawn_table level1 = expand({
    {100, gap1}, {250, block}, {400, gap1}, {550, ball1}, {700, block}, {850, column},
    {950, gap1}, {1100, ball1}, {1250, stack}, {1350, gap1}, {1500, column}, {1600, gap1},
    {1700, column}, {1800, ball2}, {1900, column}, {2000, gap1}, {2100, gap1}, {2200, ball2},
    {2300, column}, {2400, stack}, {2500, ball2}, {2600, gap1}, {2700, column}, {2950, finish},
});

// Formations overlap here: a stack at 1100, a top pair at 1125 and another stack at 1150 arrive 25
// steps apart.
const spawn_table level2 = expand({
    {100, gap1}, {200, ball1}, {300, block}, {400, ball1}, {500, column}, {600, gap1},
    {700, stack}, {800, ball1}, {850, gap1}, {900, column}, {950, gap1}, {1050, ball1},
    {1100, stack}, {1125, top_pair}, {1150, stack}, {1250, ball2}, {1300, block},
    {1350, ball1}, {1400, column}, {1450, gap2}, {1550, column}, {1600, ball1}, {1650, ball1},
    {1700, column}, {1725, gap1}, {1775, stack}, {1850, ball2}, {1900, gap1}, {1950, gap1},
    {2000, gap1}, {2050, gap2}, {2115, column}, {2150, stack}, {2185, column}, {2220, stack},
    {2280, ball1}, {2320, ball2}, {2360, ball1}, {2450, column}, {2475, gap2}, {2580, ball2},
    {2620, ball2}, {2660, ball1}, {2700, column}, {2950, finish},
});

// Needs static lifetime, because sprint_schedule hands out a reference to it.
const spawn_table no_course;

}  // namespace

// The level is chaselevel, which the host sets to 1 or 2 before the hero leaves; any other value
// gets the empty table, so no obstacles and no finish line come.
const spawn_table& sprint_schedule(double level) {
  if (level == 1) return level1;
  if (level == 2) return level2;
  return no_course;
}

}  // namespace coinville
