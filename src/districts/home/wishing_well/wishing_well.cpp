// The well's kinds, and home07 as the well, the man and his talk zone make it.
#include "districts/home/wishing_well/wishing_well.h"

#include "core/kinds.h"
#include "districts/home/wishing_well/well_art.h"

namespace coinville {

namespace {
constexpr double man_x = 150, man_y = 256;
constexpr double first_zone_x = 80, zone_y = 260;  // 70 px on the hero's side of the man
}  // namespace

void define_wishing_well(engine::GameDef& def) {
  add_kinds<home07control_object, manwell_object, herowellintro_object, wellintro_object,
            wellhero_object, wellcontrol_object, wellarrows_object, wellcoin_object,
            wellend_object, balloonwell_object>(def.kinds);
  define_well_art(def);
}

void lay_out_home07(engine::RoomDef& room) {
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    paint_well(img);
  };
  room.place<manwell_object>(man_x, man_y);
  room.place<block2_object>(first_zone_x, zone_y);
}

}  // namespace coinville
