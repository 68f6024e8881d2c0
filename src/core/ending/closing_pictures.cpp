/*
 * Turns the flags of a control_object into the frame each closing picture shows. A table maps a
 * picture number to pointers to members, won reads them from the state it is given, and all_won
 * and frame_of both go through won, so the pictures and the choice of what follows them agree.
 */
#include "core/ending/closing_pictures.h"

#include <array>

namespace coinville::closing_pictures {

namespace {

using Flag = double control_object::*;

// Per picture, the challenge's result flag and the record that it was ever won. The dive
// and the skateboard pictures go by their scene flags, which nothing sets back.
struct Source {
  Flag result;
  Flag ever_won;
};

// The row is the picture number and so fixes the frame: the well is row 5 and shows frame 6 when
// won. A moved row needs its frame moved too.
constexpr std::array<Source, count> sources = {{
    {&control_object::gamecatch, &control_object::everwon_catch},
    {&control_object::gamediner, &control_object::everwon_diner},
    {&control_object::gamelog, &control_object::everwon_log},
    {&control_object::gameclimb, &control_object::everwon_climb},
    {&control_object::gameseal, &control_object::everwon_seal},
    {&control_object::gamewell, &control_object::everwon_well},
    {&control_object::gamesand, &control_object::everwon_sand},
    {&control_object::gamepump, &control_object::everwon_pump},
    {&control_object::divepossible, nullptr},
    {&control_object::gamefishing, &control_object::everwon_fishing},
    {&control_object::gamehammer, &control_object::everwon_hammer},
    {&control_object::gamethrow, &control_object::everwon_throw},
    {&control_object::skatepossible, nullptr},
    {&control_object::gamedojo, &control_object::everwon_dojo},
    {&control_object::gamemagic, &control_object::everwon_magic},
    {&control_object::gameelevator, &control_object::everwon_elevator},
    {&control_object::gamespot, &control_object::everwon_spot},
    {&control_object::gamemaze, &control_object::everwon_maze},
    {&control_object::gameballoon, &control_object::everwon_balloon},
    {&control_object::gamechase, &control_object::everwon_chase},
}};

}  // namespace

bool won(const control_object* state, int k) {
  if (!state || k < 0 || k >= count) return false;
  const Source& s = sources[size_t(k)];
  // ever_won is tested before it is used, since a null one leaves the result alone to decide.
  return state->*s.result == 1 || (s.ever_won && state->*s.ever_won == 1);
}

bool all_won(const control_object* state) {
  // With no state, won fails at picture 0, so the answer is false.
  for (int k = 0; k < count; ++k)
    if (!won(state, k)) return false;
  return true;
}

int frame_of(const control_object* state, int k) { return won(state, k) ? k + 1 : not_won_frame; }

}  // namespace coinville::closing_pictures
