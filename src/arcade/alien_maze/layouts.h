#pragma once
// The maze of every level and boss room as data: one text row per row of cells, '#' a block,
// 'O' an orb, 'S' a scared guard's start, '.' a free cell. The border of wall pieces around
// the field is the same in every room and is laid by code.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arcade/alien_maze/maze.h"

namespace coinville::alien_maze {

struct maze_layout {
  std::string_view room;
  bool boss = false;
  std::array<std::string_view, rows> cells;

  char at(int column, int row) const { return cells[size_t(row)][size_t(column)]; }
};

std::span<const maze_layout> maze_layouts();  // in the order they are played

// What is wrong with a layout: a row of the wrong size or an unknown mark, a corner that
// is not free, a free cell that cannot be reached from the alien's start, or, in a boss
// room, no orb or no free landing cell for the boss. Empty when it can be played.
std::vector<std::string> layout_problems(const maze_layout& layout);

}  // namespace coinville::alien_maze
