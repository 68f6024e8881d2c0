#pragma once
// The bird maze's plan, as data: where the twelve rooms lie, which room each edge leads to,
// and the hedges of the whole maze as one picture of cells. Each room shows ten by five
// cells of it; two rooms above each other share a row (the top row of the lower room is the
// bottom row of the upper), two rooms side by side share none.
#include <span>
#include <string_view>

namespace coinville::maze_plan {

inline constexpr double cell = 80;  // px, square
inline constexpr int columns = 10, rows = 5;

enum class Way { left, right, up, down };

// An edge of the maze: no neighbour (the edge is hedged), or the way out below maze01.
inline constexpr std::string_view closed = "";
inline constexpr std::string_view way_out = "out";

struct RoomExits {
  std::string_view room, left, right, up, down;
};

std::span<const RoomExits> rooms();
const RoomExits* exits_of(std::string_view room);  // null for a room not in the maze
std::string_view exit_to(const RoomExits& room, Way way);

// Whether the cell (column 0..9, row 0..4) of a maze room is hedge; cells outside the room
// are not.
bool hedge_at(std::string_view room, int column, int row);

// The cell whose centre is the hero's start, the room and cell in which the bird first hides.
inline constexpr double start_x = 360, start_y = 120;

}  // namespace coinville::maze_plan
