#pragma once
// The pictures of the zoo's visitors: the family of zoo01 and the three of zoo02.
#include "engine/world.h"

namespace coinville::zoo_art {

void define_visitor_art(engine::GameDef& def);

}  // namespace coinville::zoo_art
