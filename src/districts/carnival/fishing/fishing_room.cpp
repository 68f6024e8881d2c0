// Room `fishing` and the clean-up's registration.
#include "core/kinds.h"
#include "districts/carnival/fishing/fishing.h"

namespace coinville {

namespace {
constexpr double strip_y[] = {244, 276, 308};  // just above the upper three lanes
}  // namespace

void define_fishing(engine::GameDef& def) {
  def.kinds.add_group<floating_trash>();
  def.kinds.add_group<reeled_trash>();
  def.kinds.add_group<fishing_tackle>();
  def.kinds.add_group<water_strip>();
  add_kinds<fishingcontrol_object, fishingintro_object, fishingbar_object, fishingmissed_object,
            fishingend_object, can1_object, bottle1_object, can2_object, bottle2_object,
            can3_object, bottle3_object, can4_object, bottle4_object, can5_object,
            bottle5_object, fishingline_object, water1_object, water2_object, water3_object>(
      def.kinds);
  def.kinds.add<fishinghook_object>().touch<floating_trash>();
  define_fishing_art(def);
}

// The line comes before the hook, so that it sees a take before the hook moves on.
engine::RoomDef fishing_room() {
  engine::RoomDef room{.name = "fishing", .background = paint_fishing_river};
  room.place<water1_object>(0, strip_y[0]);
  room.place<water2_object>(0, strip_y[1]);
  room.place<water3_object>(0, strip_y[2]);
  room.place<fishingline_object>(fishing::line_x, 0);
  room.place<fishinghook_object>(fishing::line_x, 0);
  room.place<fishingintro_object>(0, 0);
  return room;
}

}  // namespace coinville
