// The beach streets' registration and layouts.
#include "core/kinds.h"
#include "districts/beach/streets/streets.h"

namespace coinville {

namespace {
// The nut starts 80 px above the y of 276 where it breaks, so at 8 px a step it falls for ten
// steps.
constexpr double coconut_x = 276, coconut_y = 196;  // in the palm's crown
}  // namespace

// herded_crab is left out because it is abstract; only its two concrete crabs are registered.
void define_beach_streets(engine::GameDef& def) {
  add_kinds<manbeach_object, beach01control_object, boat_object, lobster_object,
            beach04control_object, beach06control_object, helicopter_object, crabsmall_object,
            crabcoconut_object, beachcoconut_object>(def.kinds);
  street_art::define_pictures(def);
}

// Crabs and helicopters are created during play.
void lay_out_beach06(engine::RoomDef& room) {
  room.background = street_art::beach06_backdrop();
  room.place<beachcoconut_object>(coconut_x, coconut_y);
}

}  // namespace coinville
