// The sand sculptures' registration, beach07's layout and room `sand`.
#include "core/kinds.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"

namespace coinville {

namespace {
constexpr double sculptor_x = 468, sculptor_y = 256;  // at his sand castle, left of the talk
constexpr double first_zone_x = 538;
}  // namespace

void define_sand_sculptures(engine::GameDef& def) {
  // The base's constructor is protected, so it is registered as a group; the six sculptures
  // derived from it are listed as kinds below.
  def.kinds.add_group<sand_sculpture>();
  add_kinds<beach07control_object, mansand_object, herosandintro_object, herosandreturn_object,
            sandherofreeze_object, sandbegin_object, sandbird_object, sandboat_object,
            sandcar_object, sandfish_object, sandradio_object, sandsnail_object,
            sandherostart_object, sandintro_object, sandbar_object, sandhero_object,
            mansandend_object, sandend_object, sandheroend_object, wavewater_object,
            wavefoam_object, wavesand_object>(def.kinds);
  sand_art::define_pictures(def);
}

void lay_out_beach07(engine::RoomDef& room) {
  room.background = sand_art::beach07_backdrop();
  room.place<mansand_object>(sculptor_x, sculptor_y);
  room.place<block2_object>(first_zone_x, 260);
}

engine::RoomDef sand_room() {
  // Kept because the second visit needs the first one's sandcount, sandorder and sculptures: a
  // fresh room would run on_create again, draw a new layout and start another look.
  engine::RoomDef room{.name = "sand", .kept = true, .background = sand_art::paint_shore};
  // The only instance placed here: its on_create makes the walking hero, the water and the six
  // sculptures, set out by spot_x and sandlocation.
  room.place<sandbegin_object>(0, 0);
  return room;
}

}  // namespace coinville
