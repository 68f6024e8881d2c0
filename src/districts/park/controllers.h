#pragma once
// The park's room controllers. The street scenes have headers of their own (bus_stop,
// dog_walk, picnic, fountain, farmer), and so do the challenges' hosts that have grown with
// their challenges (animal_count, balloon); the hosts below keep, for now, only what their
// rooms do for the park's scenes and animals.
#include <vector>

#include "core/room_controller.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/balloon/balloon.h"
#include "districts/park/bus_stop/park01.h"
#include "districts/park/dog_walk/dog_walk.h"
#include "districts/park/farmer/farmer.h"
#include "districts/park/fountain/fountain.h"
#include "districts/park/picnic/picnic.h"
#include "districts/park/sprint/show.h"

namespace coinville {

// park04, the granny's room: its first visit starts the man-and-dog chain; a fish in its pond.
class park04control_object : public room_controller {
  COINVILLE_KIND(park04control_object)

 public:
  void on_create() override;
};

void define_park(engine::GameDef& def);
std::vector<engine::RoomDef> park_rooms();

}  // namespace coinville
