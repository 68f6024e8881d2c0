#pragma once
// Things that show one picture and stand still in it.
#include <string_view>

#include "engine/instance.h"

namespace coinville {

// Shows `picture` at one of its frames (the first unless told), not animating.
inline void show_still(engine::Instance& thing, std::string_view picture, double frame = 0) {
  thing.set_sprite(picture);
  thing.frame = frame;
  thing.image_speed = 0;
}

}  // namespace coinville
