/*
 * Adds the park's animal kinds, the ripple and the flock controller to the game's kinds.
 */
#include "core/kinds.h"
#include "districts/park/animals/animals.h"

namespace coinville {

void define_park_animals(engine::GameDef& def) {
  add_kinds<duck_object, duckwater_object, rabbit_object, horse_object, birdcontrol_object,
            bird_object, fish_object>(def.kinds);
}

}  // namespace coinville
