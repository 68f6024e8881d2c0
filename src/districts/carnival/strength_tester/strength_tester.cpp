// The strength tester's kinds, and carnival06 as the machine and its neighbours make it.
#include "districts/carnival/strength_tester/strength_tester.h"

#include "core/kinds.h"
#include "core/still_picture.h"

namespace coinville {

namespace {
// The attendant's walks, 136 px aside and 138 back, end at x 480.
constexpr double attendant_x = 478, attendant_y = 256;
constexpr double first_zone_x = 550;
// The puck's start equals highstrikerpoint_object::rest_y, so the two change together. At the
// header's speeds a strong blow lifts it 10 * 16 = 160 px, to y 100 by the bell at 92; a weak one
// 6 * 16 = 96 px, only to y 164.
constexpr double pad_x = 404, pad_y = 291, puck_y = 260, bell_y = 92;
constexpr double chef_x = 690, chef_y = 232, hat_dy = -40, cart_y = 246;
// The customers stand 62 px to either side of the chef at x 690.
constexpr double man_x = 752, woman_x = 628, customer_y = 256;
constexpr double trash_x = 300, trash_y = 280;
constexpr double flag_x = 150, flag_y = 58;
constexpr double machine_depth = 5;  // the puck and the bell in front of the painted post
}  // namespace

void define_strength_tester(engine::GameDef& def) {
  add_kinds<carnival06control_object, hammercontrol_object, highstrikerman_object,
            herohammer_object, herohammerend_object, powerbar_object, hammerintro_object,
            hammerend_object, highstrikerpoint_object, chef_object,
            chefhat_object, mancarnival_object, womancarnival_object, icecream_object,
            trashcan_object, tentbigflag_object, icecreamcart_object>(def.kinds);
  // The shared base of the cone and the trash can; its protected constructor keeps it from being
  // made by itself.
  def.kinds.add_group<startled_prop>();
  // Each touch pair names the kind whose on_touch runs first, then the kind it meets; here the
  // passing hero takes the hammer.
  def.kinds.add<herohammerstart_object>().touch<highstrikerman_object>();
  def.kinds.add<highstrikerplayer_object>().touch<highstrikerman_object>();
  def.kinds.add<highstrikertarget_object>().touch<herohammer_object>().touch<highstrikerplayer_object>();
  def.kinds.add<highstrikerbell_object>().touch<highstrikerpoint_object>();
  define_strength_tester_art(def);
}

void lay_out_carnival06(engine::RoomDef& room) {
  // The earlier painter is copied into the lambda before the assignment replaces it, and runs
  // first so that the machine lies over the street. A room without one skips that step.
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    paint_strength_tester(img);
  };
  room.place<block2_object>(first_zone_x, 260);
  // He starts 2 px short of home_x: 478 - 136 = 342, then 342 + 138 = 480.
  room.place<highstrikerman_object>(attendant_x, attendant_y,
                                    [](engine::Instance& man) { show_still(man, "highstrikermanstand_sprite"); });
  room.place<highstrikertarget_object>(pad_x, pad_y);
  room.place<highstrikerpoint_object>(pad_x, puck_y, [](engine::Instance& puck) { puck.depth = machine_depth; });
  room.place<highstrikerbell_object>(pad_x, bell_y, [](engine::Instance& bell) { bell.depth = machine_depth; });
  room.place<chef_object>(chef_x, chef_y);
  room.place<chefhat_object>(chef_x, chef_y + hat_dy);
  room.place<icecreamcart_object>(chef_x, cart_y);
  room.place<mancarnival_object>(man_x, customer_y);
  room.place<womancarnival_object>(woman_x, customer_y);
  room.place<trashcan_object>(trash_x, trash_y);
  room.place<tentbigflag_object>(flag_x, flag_y);
}

}  // namespace coinville
