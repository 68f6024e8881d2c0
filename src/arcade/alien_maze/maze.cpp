// The field's geometry and the free-cell test.
#include "arcade/alien_maze/maze.h"

#include <cmath>
#include <string>

namespace coinville::alien_maze {

namespace {
// Turns headings into steps and sprite names and back, and answers whether a place in the maze is
// free. The words are indexed by the heading's number, so their order must match the enum; look()
// and heading_of() both read them, which keeps the names they build and parse in agreement.
constexpr std::string_view heading_words[] = {"", "right", "left", "down", "up"};
}

double step_x(heading h) { return h == heading::right ? 1 : h == heading::left ? -1 : 0; }
double step_y(heading h) { return h == heading::down ? 1 : h == heading::up ? -1 : 0; }

heading reverse(heading h) {
  switch (h) {
    case heading::right: return heading::left;
    case heading::left: return heading::right;
    case heading::down: return heading::up;
    case heading::up: return heading::down;
    default: return heading::none;
  }
}

heading heading_of(std::string_view name) {
  constexpr std::string_view tail = "_sprite";
  if (!name.ends_with(tail)) return heading::none;
  name.remove_suffix(tail.size());
  // headings leaves out none, whose empty word would match every name. A beam cap's
  // "vglightningrightshort_sprite" ends in no heading word, so it gives none.
  for (heading h : headings)
    if (name.ends_with(heading_words[int(h)])) return h;
  return heading::none;
}

std::string look(std::string_view stem, heading h) {
  return std::string(stem) + std::string(heading_words[int(h)]) + "_sprite";
}

bool free_at(const engine::Instance& who, double at_x, double at_y) {
  return who.world().touching_at(who, at_x, at_y, engine::kind_id<maze_solid>()) == nullptr;
}

bool free_toward(const engine::Instance& who, heading h) {
  return free_at(who, who.x + cell * step_x(h), who.y + cell * step_y(h));
}

bool beam_free_at(const engine::Instance& who, double at_x, double at_y) {
  const engine::RoomDef& room = who.world().room();
  // Only the position is held to the room, not the whole shape; a position equal to the width or
  // height is already outside.
  if (at_x < 0 || at_y < 0 || at_x >= room.width || at_y >= room.height) return false;
  return free_at(who, at_x, at_y);
}

void use_mask(engine::Instance& who, std::string_view mask) {
  who.mask = who.world().def().sprites.resolve(mask);
}

double world_tint(double bosslevel) {
  // Two values of bosslevel share a world: 0 and 1 give 2, 2 and 3 give 1, and from 4 on it is 3.
  // The small margin lets 1.9999999 count as 2.
  if (bosslevel < 2 - 1e-6) return 2;
  if (bosslevel < 4 - 1e-6) return 1;
  return 3;
}

void stop_all_tunes(const engine::Instance& by) {
  for (const char* tune : world_tunes) by.stop(tune);
  by.stop(boss_tune);
}

}  // namespace coinville::alien_maze
