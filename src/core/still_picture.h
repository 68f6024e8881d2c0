#pragma once
// Things that show one picture and stand still in it.
#include <string_view>

#include "engine/instance.h"

namespace coinville {

// Shows `picture` at its first frame, not animating.
inline void show_still(engine::Instance& thing, std::string_view picture) {
  thing.set_sprite(picture);
  thing.frame = 0;
  thing.image_speed = 0;
}

}  // namespace coinville
