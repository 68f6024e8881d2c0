// The bird maze's rooms, exits and hedges.
#include "districts/park/bird_maze/maze_plan.h"

#include <array>

namespace coinville::maze_plan {

namespace {

// The rooms as they lie, top row first; the entrance is below maze01.
constexpr std::array<std::array<std::string_view, 3>, 4> layout = {{
    {"maze12", "maze11", "maze10"},
    {"maze04", "maze05", "maze09"},
    {"maze03", "maze06", "maze07"},
    {"maze02", "maze01", "maze08"},
}};

constexpr RoomExits exits[] = {
    {"maze01", "maze02", "maze08", "maze06", way_out},
    {"maze02", closed, "maze01", "maze03", closed},
    {"maze03", closed, "maze06", "maze04", "maze02"},
    {"maze04", closed, "maze05", closed, "maze03"},
    {"maze05", "maze04", "maze09", "maze11", "maze06"},
    {"maze06", "maze03", "maze07", "maze05", "maze01"},
    {"maze07", "maze06", closed, "maze09", "maze08"},
    {"maze08", "maze01", closed, "maze07", closed},
    {"maze09", "maze05", closed, "maze10", "maze07"},
    {"maze10", "maze11", closed, closed, "maze09"},
    {"maze11", "maze12", "maze10", closed, "maze05"},
    {"maze12", closed, "maze11", closed, closed},
};

// The hedges ('#') of the whole maze, three rooms across and four down: 30 cells by 17,
// since the rooms of one column share their border rows (rows 4, 8 and 12 here). CHIRPY
// hides at the far top left (maze12), then in maze09 and maze04; the gap in the bottom
// row is the entrance.
constexpr int maze_rows = 17;
constexpr std::array<std::string_view, maze_rows> hedges = {
    "##############################",
    "#...#........#...............#",
    "#.#.#.##.###.###.#.###.####.##",
    "#.#...#..##......#.##.....#.##",
    "##############.#######.#######",
    "#...............#..###.#.....#",
    "#.##.#.#.##.###.#.###..#.#..##",
    "#.#..#...##....#............##",
    "####.######.######.##.########",
    "#............#...#.......#...#",
    "#.#.####.##.####.#.##.###.##.#",
    "#.#......##.#....#.........#.#",
    "#.##############.#.#########.#",
    "#...#........#...#.##..####..#",
    "#.#.##.#.###.#.#.......##...##",
    "#...#....##..#.#...##.......##",
    "##############.###############",
};

struct Place {
  int across = -1, down = -1;
};

constexpr Place place_of(std::string_view room) {
  for (int down = 0; down < int(layout.size()); ++down)
    for (int across = 0; across < int(layout[0].size()); ++across)
      if (layout[size_t(down)][size_t(across)] == room) return {across, down};
  return {};
}

}  // namespace

std::span<const RoomExits> rooms() { return exits; }

const RoomExits* exits_of(std::string_view room) {
  for (const RoomExits& r : exits)
    if (r.room == room) return &r;
  return nullptr;
}

std::string_view exit_to(const RoomExits& room, Way way) {
  switch (way) {
    case Way::left: return room.left;
    case Way::right: return room.right;
    case Way::up: return room.up;
    case Way::down: return room.down;
  }
  return closed;
}

bool hedge_at(std::string_view room, int column, int row) {
  const Place p = place_of(room);
  if (p.across < 0 || column < 0 || column >= columns || row < 0 || row >= rows) return false;
  return hedges[size_t(p.down * (rows - 1) + row)][size_t(p.across * columns + column)] == '#';
}

}  // namespace coinville::maze_plan
