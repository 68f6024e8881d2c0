#pragma once
// The game's notices: word of a save, a load or a restart to come, one line in white
// `game_font` centred under the room, shown by the runtime outside the game's state.
#include <cstdint>
#include <string_view>

#include "engine/world.h"

namespace coinville {

namespace notice_text {
inline constexpr std::string_view saved = "GAME  SAVED";
inline constexpr std::string_view not_saved = "GAME  NOT  SAVED";
inline constexpr std::string_view nothing_saved = "NO  SAVED  GAME";
inline constexpr std::string_view unreadable = "SAVED  GAME  CANNOT  BE  READ";
inline constexpr std::string_view restart_warning = "PRESS  ESCAPE  AGAIN  TO  RESTART";
}  // namespace notice_text

// Shows `text` for `steps` steps, in place of any notice showing.
void show_notice(engine::World& world, std::string_view text, int64_t steps);

// Whether the notice showing now reads `text`.
bool notice_shows(const engine::World& world, std::string_view text);

}  // namespace coinville
