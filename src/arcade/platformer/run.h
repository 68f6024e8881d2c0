#pragma once
// What the platformer's pieces share inside the game: the place tests against solid
// pieces and the end of a run.
#include "engine/world.h"

namespace coinville {

// Whether the instance would touch a solid piece standing at (x, y).
bool solid_at(const engine::Instance& thing, double x, double y);
// Moves the instance along `direction` (degrees) until it touches a solid piece, at most
// `reach` pixels.
void move_to_contact(engine::Instance& thing, double direction, int reach);
// Whether the instance's picture lies wholly outside the room.
bool outside_room(const engine::Instance& thing);
// After a loss that left no lives: the game-over room.
void after_loss(const engine::Instance& by);

}  // namespace coinville
