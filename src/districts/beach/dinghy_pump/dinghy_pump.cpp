// The dinghy pump's registration and beach05's layout.
#include "core/kinds.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"

namespace coinville {

namespace {
constexpr double oldman_pump_x = 346;                 // at the pump, before the talk
constexpr double talk_zone_x = oldman_pump_x - 70;    // where the hero speaks to him
constexpr double pump_x = 368, pump_y = 288;          // under the pumper's foot
constexpr double boy_x = 160, girl_x = 184, child_y = 256;  // waiting left of grandpa
}  // namespace

void define_dinghy_pump(engine::GameDef& def) {
  add_kinds<beach05control_object, oldman_object, boybeach_object, girlbeach_object,
            rubberboat_object, rubberboatboy_object, rubberboatfull_object,
            rubberboatwater_object, pump_object, heropumpstart_object, heropump_object,
            pumpcontrol_object, pumpintro_object, pumpbar_object, crab_object,
            rubberboatpiece1_object, rubberboatpiece2_object, rubberboatpiece3_object,
            rubberboatpiece4_object, rubberboatpiece5_object, rubberboatpiece6_object,
            pumpend_object, heropumpend_object>(def.kinds);
  pump_art::define_pictures(def);
}

void lay_out_beach05(engine::RoomDef& room) {
  room.background = pump_art::beach05_backdrop();
  room.place<block2_object>(talk_zone_x, 260);
  room.place<pump_object>(pump_x, pump_y);
  room.place<oldman_object>(oldman_pump_x, oldman_y);
  room.place<boybeach_object>(boy_x, child_y);
  room.place<girlbeach_object>(girl_x, child_y);
  room.place<rubberboat_object>(dinghy_x, dinghy_y);
}

}  // namespace coinville
