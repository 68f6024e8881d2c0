#pragma once
#include "core/art/figure.h"
#include "engine/world.h"

namespace coinville::art {

// The hero: red cap, light-blue shirt, dark-blue trousers, white shoes.
FigureLook hero_look();

// Every picture of the hero: standing and walking in four directions (frame 1 of a walk is a
// footfall), cheering, running and sliding, at a cabinet, seated on a bench, climbing, the
// fighting stance and kicks, on a skateboard, and as the waiter with his tray.
void define_hero_sprites(engine::GameDef& def);

}  // namespace coinville::art
