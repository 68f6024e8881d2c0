// The volcano dive's registration, beach03's picture and the dive's three rooms.
#include "core/kinds.h"
#include "districts/beach/volcano_dive/volcano_dive.h"

namespace coinville {

// Registers the dive's object kinds, touch pairs and pictures, and builds its rooms from a few
// starting objects that create the rest as the dive goes on. The `dive_creature` group is added
// first because the diving hero's touch pair names it. The bats and lizards are paired with the
// flashlight's beam instead.
void define_volcano_dive(engine::GameDef& def) {
  def.kinds.add_group<dive_creature>();
  add_kinds<beach03control_object, beach02control_object, womandive_object, helicopterbig_object,
            helicopterbigpilot_object, herodivestart_object, divebegin_object,
            helicopterbigintro_object, helicopterbigpilotintro_object, diveherobegin_object,
            diveropeshort_object, diverope_object, diveblack_object, diveintro_object,
            diveherointro_object, divecontrol_object, volcanowall_object, divelight_object,
            diveherowaveright_object, diveherowaveleft_object, lightfallright_object,
            lightfallleft_object, diveheroendright_object, diveheroendleft_object,
            diveendcontrol_object, vase_object, lamp_object, harp_object, hourglass_object,
            diveend_object>(def.kinds);
  def.kinds.add<divehero_object>().touch<dive_creature>();
  def.kinds.add<bat1_object>().touch<divelight_object>();
  def.kinds.add<bat2_object>().touch<divelight_object>();
  def.kinds.add<lizard1_object>().touch<divelight_object>();
  def.kinds.add<lizard2_object>().touch<divelight_object>();
  dive_art::define_pictures(def);
}

void lay_out_beach03(engine::RoomDef& room) { room.background = dive_art::beach03_backdrop(); }

// The order matters: the hero leaves the shaft with `goto_next()`, so `divetreasure` must come
// straight after `diveshaft`. The crater is entered by its name, as the helicopter does with
// `diveintro`.
std::vector<engine::RoomDef> dive_rooms() {
  engine::RoomDef crater{.name = "diveintro", .background = dive_art::paint_crater};
  crater.place<divebegin_object>(0, 0);
  engine::RoomDef shaft{.name = "diveshaft", .background = dive_art::paint_shaft};
  shaft.place<diveintro_object>(0, 0);
  shaft.place<volcanowall_object>(400, 200);
  engine::RoomDef treasure{.name = "divetreasure", .background = dive_art::paint_treasure_room};
  treasure.place<diveendcontrol_object>(0, 0);
  return {crater, shaft, treasure};
}

}  // namespace coinville
