/*
 * Puts up a one-line notice at a fixed place and, by comparing its whole text, tells whether a
 * given notice is showing.
 */
#include "core/notices.h"

#include <string>

namespace coinville {

namespace {
constexpr double notice_x = 400, notice_y = 362;
}

void show_notice(engine::World& world, std::string_view text, int64_t steps) {
  world.show_notice({std::string(text), "game_font", engine::white, notice_x, notice_y, steps});
}

bool notice_shows(const engine::World& world, std::string_view text) {
  const engine::Notice* shown = world.notice();
  return shown && shown->text == text;
}

}  // namespace coinville
