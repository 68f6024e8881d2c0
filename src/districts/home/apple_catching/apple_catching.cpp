// The catch's kinds, and home04 as the tree and its apples make it.
#include "districts/home/apple_catching/apple_catching.h"

#include "core/kinds.h"
#include "districts/home/apple_catching/apple_art.h"
#include "districts/home/apple_catching/apple_schedule.h"

namespace coinville {

void define_apple_catching(engine::GameDef& def) {
  add_kinds<home04control_object, womancatch_object, catchcontrol_object, basketwalk_object,
            basket_object>(def.kinds);
  def.kinds.add<apple_object>().touch<basket_object>();
  define_apple_art(def);
}

// The tree is part of the room's picture; its apples hang at the points a refill uses.
void lay_out_home04(engine::RoomDef& room) {
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    paint_apple_tree(img);
  };
  for (const apple_schedule::Point& p : apple_schedule::tree_points) room.place<apple_object>(p.x, p.y);
}

}  // namespace coinville
