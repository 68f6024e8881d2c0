// The carnival streets' registration and the placing of their props and rides.
#include "core/kinds.h"
#include "districts/carnival/streets/streets.h"

namespace coinville {

void define_streets(engine::GameDef& def) {
  def.kinds.add_group<carnival_family>();
  def.kinds.add_group<dinghy_family>();
  def.kinds.add_group<pier_stroller>();
  def.kinds.add_group<bumper_car>();
  def.kinds.add_group<lane_car>();
  def.kinds.add_group<swingride_seat>();
  add_kinds<carnival01control_object, carnivalman_object, carnivalwoman_object,
            carnivalgirl_object, carnivalboy_object, carnival02control_object,
            piergrandpa_object, piergranny_object, carnival07control_object,
            oldmancarnival_object, boycarnival_object, girlcarnival_object,
            bumpercargreenback_object, bumpercargreenfront_object, bumpercarpurpleback_object,
            bumpercarpurplefront_object, ferriswheel_object, tents1_object, tents2_object,
            swingride1_object, swingride2_object, swingride3_object, swingride4_object,
            swingride5_object, swingridelights_object, clawcrane_object, womanclaw_object,
            claw_object>(def.kinds);
  def.kinds.add<bumpercarblue_object>().touch<bumpercarred_object>();
  def.kinds.add<bumpercarred_object>().touch<bumpercarblue_object>();
  define_streets_art(def);
}

// The bus stop: a row of stalls behind it and the swing ride turning beyond.
void dress_carnival01(engine::RoomDef& room) {
  room.place<swingridelights_object>(620, 60);
  room.place<swingride1_object>(620, 60);
  room.place<swingride2_object>(620, 60);
  room.place<swingride3_object>(620, 60);
  room.place<swingride4_object>(620, 60);
  room.place<swingride5_object>(620, 60);
  room.place<tents1_object>(250, 260, [](engine::Instance& tents) { tents.frame = 1; });
}

// The gate: the Ferris wheel over the carnival's side, and a row of stalls by the water.
void dress_carnival02(engine::RoomDef& room) {
  room.background = carnival02_backdrop();
  room.place<ferriswheel_object>(120, 130);
  room.place<tents2_object>(690, 260);
}

// The bumper cars' room: the rink, and the claw crane at its left edge with its player.
void dress_carnival07(engine::RoomDef& room) {
  room.background = carnival07_backdrop();
  room.place<clawcrane_object>(30, 256);
  room.place<claw_object>(30, 180);
  room.place<womanclaw_object>(30, 262);
}

}  // namespace coinville
