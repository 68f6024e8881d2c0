#pragma once
#include "engine/world.h"

namespace script_test {

// A small game for the script runner's tests. Rooms: `hall` (a keys_object at 0 0 and a
// label_object at 100 50) then `yard` (a ball_object at 10 10). A new game makes the
// persistent state_object (coins 5).
//   keys_object   counts fire presses, steps held, releases, screen presses (its 20 by 20
//                 box), C presses while the "debugkeys" global is 1; Enter goes to the
//                 yard, R restarts the game, Escape ends it.
//   label_object  draws "HELLO  WORLD" at its position, and on the screen layer "SCORE #1"
//                 at 400 20 and the two lines SAY "HI" / BYE at 400 40.
//   beeper_object plays ping_sound when its timer 0 (3 at creation) runs out.
//   hummer_object plays buzz_sound looped from its creation until fire is pressed.
//   dice_object   rolls a random number at creation.
//   ball_object, block_object   members of the thing_base group (variable weight).
engine::GameDef& game();

}  // namespace script_test
