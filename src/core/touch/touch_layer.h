#pragma once
// The mobile layer of the game: the touch pad, the title's touch buttons and the adverts.
#include "engine/world.h"

namespace coinville {

// Registers the layer's kinds and pictures and places the buttons, the advert set-up and
// the advert triggers in their rooms; called once the rooms are defined.
void define_touch_layer(engine::GameDef& def);
void define_touch_art(engine::GameDef& def);

}  // namespace coinville
