/*
 * Registers the hall doors, signs, lights and flashing screens as kinds, and puts one door and one
 * sign into each of the two street rooms.
 */
#include "arcade/hall/doors.h"

#include "core/kinds.h"
#include "core/named.h"

namespace coinville {

namespace {

constexpr double doors_x = 400, doors_y = 296;  // the bottom of the doorway
// Both streets share these positions, the sign straight above the door at x 400.
constexpr double sign_y = 150;

}  // namespace

void define_hall_doors(engine::GameDef& def) {
  add_kinds<slidingdoors_object, arcadetext1_object, arcadetext2_object, arcadelight_object,
            screenflash_object>(def.kinds);
}

void place_hall_entrances(engine::GameDef& def) {
  place_in_room(def, "beach02", {slidingdoors_object::kind_name, doors_x, doors_y});
  place_in_room(def, "beach02", {arcadetext1_object::kind_name, doors_x, sign_y});
  place_in_room(def, "home12", {slidingdoors_object::kind_name, doors_x, doors_y});
  place_in_room(def, "home12", {arcadetext2_object::kind_name, doors_x, sign_y});
}

}  // namespace coinville
