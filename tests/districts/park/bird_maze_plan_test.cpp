// The bird maze's plan: its exits lead into rooms that exist and onto open cells there,
// closed edges are hedged, and the way from the entrance to each of CHIRPY's hiding places
// and back out can be walked by the hero's own rules.
#include <gtest/gtest.h>

#include <optional>
#include <queue>
#include <set>
#include <string>

#include "../../core/town_fixture.h"
#include "districts/park/bird_maze/maze_plan.h"

namespace park_test {
namespace {

using namespace coinville::maze_plan;

struct Cell {
  std::string_view room;
  int column, row;
  auto operator<=>(const Cell&) const = default;
};

bool open(const Cell& c) { return !hedge_at(c.room, c.column, c.row); }

constexpr Way all_ways[] = {Way::left, Way::right, Way::up, Way::down};

Way opposite(Way w) {
  switch (w) {
    case Way::left: return Way::right;
    case Way::right: return Way::left;
    case Way::up: return Way::down;
    case Way::down: return Way::up;
  }
  return w;
}

// Where a cell step from c goes, by the hero's rules: within the room, or over the edge into
// the room the exits name. A step up from the top row ends on the fourth row of the room
// above (the top row of a room is the bottom row of the room above), a step down from the
// bottom row on the second row below; sideways from the edge column onto the far column.
// Returns the room "out" for the way out, and nothing at a closed edge.
std::optional<Cell> step_from(const Cell& c, Way w) {
  int column = c.column + (w == Way::right) - (w == Way::left);
  int row = c.row + (w == Way::down) - (w == Way::up);
  if (column >= 0 && column < columns && row >= 0 && row < rows) return Cell{c.room, column, row};
  const std::string_view next = exit_to(*exits_of(c.room), w);
  if (next == closed) return std::nullopt;
  if (next == way_out) return Cell{way_out, c.column, 0};
  if (column < 0) column = columns - 1;
  if (column >= columns) column = 0;
  if (row < 0) row = rows - 2;
  if (row >= rows) row = 1;
  return Cell{next, column, row};
}

// The edge cells of a room on one side.
std::vector<Cell> edge(std::string_view room, Way w) {
  std::vector<Cell> cells;
  const int n = w == Way::left || w == Way::right ? rows : columns;
  for (int i = 0; i < n; ++i) {
    if (w == Way::left) cells.push_back({room, 0, i});
    if (w == Way::right) cells.push_back({room, columns - 1, i});
    if (w == Way::up) cells.push_back({room, i, 0});
    if (w == Way::down) cells.push_back({room, i, rows - 1});
  }
  return cells;
}

TEST(BirdMazePlan, EveryExitLeadsBothWaysIntoAMazeRoomOfTheGame) {
  const engine::GameDef& def = town_test::test_game();
  ASSERT_EQ(rooms().size(), 12u);
  for (const RoomExits& room : rooms()) {
    SCOPED_TRACE(std::string(room.room));
    EXPECT_GE(def.rooms.find(room.room), 0);
    for (Way w : all_ways) {
      const std::string_view next = exit_to(room, w);
      if (next == closed || next == way_out) continue;
      ASSERT_NE(exits_of(next), nullptr) << next;
      EXPECT_EQ(exit_to(*exits_of(next), opposite(w)), room.room) << next;
    }
  }
  // Only maze01 leads out, downwards; maze04 and maze12 alone of the neighbours are not joined.
  for (const RoomExits& room : rooms())
    for (Way w : all_ways)
      EXPECT_EQ(exit_to(room, w) == way_out, room.room == "maze01" && w == Way::down);
  EXPECT_EQ(exits_of("maze04")->up, closed);
  EXPECT_EQ(exits_of("maze12")->down, closed);
}

TEST(BirdMazePlan, ClosedEdgesAreHedgedAndOpenOnesLandOnOpenCells) {
  for (const RoomExits& room : rooms())
    for (Way w : all_ways) {
      SCOPED_TRACE(std::string(room.room) + " way " + std::to_string(int(w)));
      int passages = 0;
      for (const Cell& c : edge(room.room, w)) {
        if (!open(c)) continue;
        // An open cell on the edge: the hero's free test sees nothing beyond the room, so
        // the step must land on an open cell of the next room.
        const std::optional<Cell> to = step_from(c, w);
        ASSERT_TRUE(to) << "an open cell on a closed edge at " << c.column << "," << c.row;
        if (to->room != way_out) {
          EXPECT_TRUE(open(*to)) << to->room << " " << to->column << "," << to->row;
        }
        ++passages;
      }
      if (exit_to(room, w) != closed) {
        EXPECT_GT(passages, 0);
      }
    }
}

TEST(BirdMazePlan, RoomsAboveEachOtherShareTheirBorderRow) {
  for (const RoomExits& room : rooms()) {
    if (room.up == closed) continue;
    for (int column = 0; column < columns; ++column)
      EXPECT_EQ(hedge_at(room.room, column, 0), hedge_at(room.up, column, rows - 1))
          << room.room << " column " << column;
  }
}

// Cells reachable from `from` by the hero's steps; `door` closes the entrance corridor.
std::set<Cell> reachable(const Cell& from, bool door) {
  std::set<Cell> seen{from};
  std::queue<Cell> todo;
  todo.push(from);
  while (!todo.empty()) {
    const Cell c = todo.front();
    todo.pop();
    for (Way w : all_ways) {
      const std::optional<Cell> to = step_from(c, w);
      if (!to || to->room == way_out || !open(*to) || seen.contains(*to)) continue;
      if (door && *to == Cell{"maze01", 4, 3}) continue;
      seen.insert(*to);
      todo.push(*to);
    }
  }
  return seen;
}

TEST(BirdMazePlan, TheHidingPlacesCanBeReachedAndLeftByTheEntrance) {
  const Cell start{"maze01", int(start_x / cell), int(start_y / cell)};
  ASSERT_EQ(start, (Cell{"maze01", 4, 1}));
  // The corridor from the start cell down to the way out.
  for (int row = 1; row < rows; ++row) EXPECT_TRUE(open({"maze01", 4, row}));
  EXPECT_EQ(step_from({"maze01", 4, 4}, Way::down)->room, way_out);
  const std::set<Cell> from_start = reachable(start, true);
  EXPECT_FALSE(from_start.contains(Cell{"maze01", 4, 4})) << "the door closes the corridor";
  const Cell hiding_places[] = {{"maze12", 1, 2}, {"maze09", 8, 1}, {"maze04", 1, 3}};
  for (const Cell& place : hiding_places) {
    SCOPED_TRACE(std::string(place.room));
    EXPECT_TRUE(from_start.contains(place));
    EXPECT_TRUE(reachable(place, false).contains(Cell{"maze01", 4, 4}));
  }
}

}  // namespace
}  // namespace park_test
