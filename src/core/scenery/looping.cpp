/*
 * Starts each piece's loop from the picture, first frame and speed its constructor gave, and
 * places the pieces in rooms.
 */
#include "core/scenery/looping.h"

namespace coinville {

void looping_picture::on_create() {
  set_sprite(picture_);
  // 2 for mankite_object, 0 for the others.
  frame = first_frame_;
  image_speed = speed_;
}

void place_windmill(engine::RoomDef& room, double x) { room.place<windmill_object>(x, 296); }

void place_kite(engine::RoomDef& room, double x) { room.place<mankite_object>(x, 256); }

void place_dancers(engine::RoomDef& room, double man_x) {
  room.place<mandance_object>(man_x, 256);
  room.place<womandance_object>(man_x + 34, 256);
}

}  // namespace coinville
