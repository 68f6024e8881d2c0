// The booth's kinds, and carnival08 as the booth makes it.
#include "districts/carnival/target_throwing/target_throwing.h"

#include "core/kinds.h"

namespace coinville {

namespace {
constexpr double throw_spot_x = 400, throw_spot_y = 260;
constexpr double keeper_aside_x = 200, keeper_aside_y = 256;
constexpr double counter_x = 400, counter_y = 166;
constexpr double counter_depth = -5;  // over the targets, under the balls and the keeper
}  // namespace

throwcounter_object::throwcounter_object() { depth = counter_depth; }

void throwcounter_object::on_create() {
  set_sprite("throwcounter_sprite");
  image_speed = 0;
}

void define_target_throwing(engine::GameDef& def) {
  add_kinds<carnival08control_object, throwman_object, throwplayer_object, throwwoman_object,
            throwplayerball_object, throwhero_object, throwball_object, throwcontrol_object,
            throwbar_object, throwherostart_object, throwintro_object, throwend_object,
            throwheroend_object, throwcounter_object>(def.kinds);
  def.kinds.add<throwtargetintro_object>().touch<throwplayerball_object>();
  def.kinds.add<throwtargetgreen_object>().touch<throwball_object>();
  def.kinds.add<throwtargetred_object>().touch<throwball_object>();
  define_target_throwing_art(def);
}

// The first customer stands on the throwing spot before the controller is made, since the
// controller's first demonstration target looks for him.
void lay_out_carnival08(engine::RoomDef& room) {
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    paint_throwing_booth(img);
  };
  room.placed.insert(room.placed.begin(), {throwplayer_object::kind_name, throw_spot_x, throw_spot_y, {}});
  room.place<throwcounter_object>(counter_x, counter_y);
  room.place<throwman_object>(keeper_aside_x, keeper_aside_y, [](engine::Instance& keeper) {
    keeper.set_sprite("throwmanstandright_sprite");
    keeper.image_speed = 0;
  });
}

}  // namespace coinville
