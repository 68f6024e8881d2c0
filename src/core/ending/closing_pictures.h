#pragma once
// Which of the twenty closing pictures show a won challenge.
#include "core/game_state.h"

namespace coinville::closing_pictures {

inline constexpr int count = 20;
inline constexpr int not_won_frame = 0;  // picture k won shows frame k + 1

// Whether picture `k` (0..19) shows its challenge won. A challenge whose result the rooms
// around its host (or a retry) have set back since still counts: its lasting record says
// it was won in this game. Reads nothing when there is no game state.
bool won(const control_object* state, int k);
bool all_won(const control_object* state);

// The frame picture `k` shows.
int frame_of(const control_object* state, int k);

}  // namespace coinville::closing_pictures
