#pragma once
// The sounds that several cabinet games play: beam_sound, explosion_sound and flash_sound.
#include "engine/world.h"

namespace coinville {

void define_arcade_sounds(engine::GameDef& def);

}  // namespace coinville
