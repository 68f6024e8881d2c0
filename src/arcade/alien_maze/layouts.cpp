// The twelve mazes: three levels and a boss room in each of the three worlds.
#include "arcade/alien_maze/layouts.h"

#include <vector>

namespace coinville::alien_maze {

namespace {

// Holds the mazes as text and checks that each can be played. maze_layouts() hands the table to
// the room builder, which turns each mark into objects. layout_problems() works in stages: the
// shape and marks of the rows first, then the corners, a flood fill from the top left cell, and
// the extra needs of a boss room. Later stages index cells without bounds checks, so they run only
// once the rows have passed.
const maze_layout layouts[] = {
    {"vgalienlevel11", false,
     {"...................",
      ".##.###.#O#.###.##.",
      ".#...............#.",
      "...#.##.#.#.##.#...",
      ".#...............#.",
      ".##.###.#.#.###.##.",
      "..................."}},
    {"vgalienlevel12", false,
     {"...................",
      ".#.##.#.###.#.##.#.",
      ".#.O..#.....#..O.#.",
      "...##...#.#...##...",
      ".#....#.....#....#.",
      ".#.##.#.###.#.##.#.",
      "......S............"}},
    {"vgalienlevel13", false,
     {".........O.........",
      ".###.#.#####.#.###.",
      ".....#...#...#.....",
      "O.##...#...#...##.O",
      ".....#...#...#.....",
      ".###.#.#####.#.###.",
      "..................."}},
    {"vgalienboss1", true,
     {"...................",
      ".#.#.#.#.#.#.#.#.#.",
      "...O...........O...",
      ".#.#.#.#...#.#.#.#.",
      "...O...........O...",
      ".#.#.#.#.#.#.#.#.#.",
      "..................."}},
    {"vgalienlevel21", false,
     {"...................",
      ".####.#.###.#.####.",
      ".O....#.....#....O.",
      "...##...#.#...##...",
      ".#....#.....#....#.",
      ".####.#.###.#.####.",
      "........S.........."}},
    {"vgalienlevel22", false,
     {"....O.........O....",
      ".##.#.##.#.##.#.##.",
      ".#.....#.#.#.....#.",
      "...#.#.......#.#...",
      ".#.....#.#.#.....#.",
      ".##.#.##.#.##.#.##.",
      "....O.........O...."}},
    {"vgalienlevel23", false,
     {"...................",
      ".#.#.###.#.###.#.#.",
      ".#.#.O.......O.#.#.",
      "...#...#.#.#...#...",
      ".#.#.#.......#.#.#.",
      ".#...###.#.###...#.",
      "...#...........#..S"}},
    {"vgalienboss2", true,
     {"...................",
      ".##.#.##.#.##.#.##.",
      "..O.............O..",
      ".#...##.....##...#.",
      "..O.............O..",
      ".##.#.##.#.##.#.##.",
      "..................."}},
    {"vgalienlevel31", false,
     {".......O...O.......",
      ".#.###.#.#.#.###.#.",
      ".#.....#.#.#.....#.",
      "...#.#.........#...",
      ".#.....#.#.#.....#.",
      ".#.###.#.#.#.###.#.",
      "..................."}},
    {"vgalienlevel32", false,
     {"...................",
      ".#.##.##.#.##.##.#.",
      ".#O............O.#.",
      "...#.#.#.#.#.#.#...",
      ".#O............O.#.",
      ".#.##.##.#.##.##.#.",
      "..S................"}},
    {"vgalienlevel33", false,
     {"..O.............O..",
      ".#.#.###.#.###.#.#.",
      ".#...#...#...#...#.",
      "...#...#...#...#...",
      ".#...#...#...#...#.",
      ".#.#.###.#.###.#.#.",
      "..O.............O.."}},
    {"vgalienboss3", true,
     {"...................",
      ".#.#.#.#.#.#.#.#.#.",
      "..O....O...O....O..",
      ".#...#.#...#.#...#.",
      "..O....O...O....O..",
      ".#.#.#.#.#.#.#.#.#.",
      "..................."}},
};

// An 'S' cell counts as free because the room builder lays no block or orb there, only the guard.
// An 'O' cell is closed to walkers just as a '#' is.
bool is_free_mark(char c) { return c == '.' || c == 'S'; }

}  // namespace

// The span views a static table, so it stays valid for the whole run. The order matters to
// alien_maze_rooms(), which puts an intermission before the first maze and after a boss room that
// another maze follows.
std::span<const maze_layout> maze_layouts() { return layouts; }

std::vector<std::string> layout_problems(const maze_layout& layout) {
  std::vector<std::string> problems;
  const std::string name(layout.room);
  // The array type fixes the number of rows. A row left out of the table is an empty view, so it
  // is reported here as having the wrong width.
  for (std::string_view row : layout.cells) {
    // A row yields one problem at most: its marks are looked at only when its width is right.
    if (row.size() != size_t(columns)) problems.push_back(name + ": a row is not 19 cells wide");
    else if (row.find_first_not_of(".#OS") != std::string_view::npos)
      problems.push_back(name + ": a row has an unknown mark");
  }
  // at() does no range check, so a short row would be read past its end below.
  if (!problems.empty()) return problems;
  for (auto [c, r] : {std::pair{0, 0}, {columns - 1, 0}, {0, rows - 1}, {columns - 1, rows - 1}})
    if (!is_free_mark(layout.at(c, r))) problems.push_back(name + ": a corner is not free");
  // Every free cell must be reachable from the alien's start, or its dot can never be eaten.
  std::vector<bool> seen(size_t(columns * rows), false);
  // Used as a stack. The order of visits does not change which cells are reached.
  std::vector<std::pair<int, int>> open;
  // With a blocked start nothing is seeded, so every free cell is reported as unreachable besides
  // the corner itself.
  if (is_free_mark(layout.at(0, 0))) open.push_back({0, 0}), seen[0] = true;
  while (!open.empty()) {
    auto [c, r] = open.back();
    open.pop_back();
    for (heading h : headings) {
      const int nc = c + int(step_x(h)), nr = r + int(step_y(h));
      // This must come before at(), where a negative index cast to size_t would become huge.
      if (nc < 0 || nr < 0 || nc >= columns || nr >= rows) continue;
      // Cells are numbered row by row: column 3 of row 2 is 2 * 19 + 3 = 41.
      const size_t at = size_t(nr * columns + nc);
      if (seen[at] || !is_free_mark(layout.at(nc, nr))) continue;
      // Marked when pushed, not when popped, so a cell enters the stack once at most and the loop
      // ends.
      seen[at] = true;
      open.push_back({nc, nr});
    }
  }
  // Blocks and orbs are never seen by the fill, so only free cells are held to the rule.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (is_free_mark(layout.at(c, r)) && !seen[size_t(r * columns + c)])
        problems.push_back(name + ": cell " + std::to_string(c) + "," + std::to_string(r) +
                           " cannot be reached");
  if (layout.boss) {
    bool orb = false;
    for (std::string_view row : layout.cells) orb = orb || row.find('O') != std::string_view::npos;
    if (!orb) problems.push_back(name + ": a boss room needs an orb");
    // Pixels back to cell numbers: (400 - 40) / 40 is column 9 and (190 - 70) / 40 is row 3, the
    // middle of the field.
    if (!is_free_mark(layout.at(int((boss_landing_x - first_x) / cell),
                                int((boss_landing_y - first_y) / cell))))
      problems.push_back(name + ": the boss's landing cell is not free");
  }
  return problems;
}

}  // namespace coinville::alien_maze
