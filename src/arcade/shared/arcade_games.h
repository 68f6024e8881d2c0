#pragma once
// The games of the halls' cabinets, as data: which hall and cabinet offers which game,
// the room a paid credit enters, and where the game keeps its result. A game joins the
// halls by adding its title room to the game: until that room exists its cabinet stays
// dark, seats no one and takes no coin.
#include <span>
#include <string_view>

#include "core/game_state.h"
#include "engine/world.h"

namespace coinville {

struct cabinet_game {
  std::string_view hall;        // the hall's room
  int cabinet;                  // 1 to 4, left to right
  std::string_view title_line;  // the first line of the cabinet's dialogue
  std::string_view title_room;  // the room a paid credit enters
  // Where the game keeps its result (0 none, 1 won, 2 game over, set back to 0 when the
  // hall has read it); null for a game that keeps none (the cabinet platformer).
  double control_object::*result;
};

std::span<const cabinet_game> cabinet_games();

// The game of a hall's cabinet, or null when that cabinet offers none.
const cabinet_game* cabinet_game_at(std::string_view hall, int cabinet);

// Whether the game's title room is in the game, so that its cabinet can be played.
bool game_in_place(engine::World& world, const cabinet_game& game);

// Called by a won game when its ending is over: with all four video games won the owner's
// speech follows in `arcadeending`; otherwise the hero goes back to the hall `arcade`,
// where the won cabinet is handed to a town player. It changes no result.
void all_games_won_check(const engine::Instance& by);
bool all_games_won(const control_object* state);

}  // namespace coinville
