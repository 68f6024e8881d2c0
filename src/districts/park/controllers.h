#pragma once
// The park's room controllers. The street scenes have headers of their own (bus_stop,
// dog_walk, picnic, fountain, farmer), and so do the challenges' hosts, which have grown with
// their challenges (animal_count, bird_maze, balloon, sprint).
#include <vector>

#include "core/room_controller.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/balloon/balloon.h"
#include "districts/park/bird_maze/park04.h"
#include "districts/park/bus_stop/park01.h"
#include "districts/park/dog_walk/dog_walk.h"
#include "districts/park/farmer/farmer.h"
#include "districts/park/fountain/fountain.h"
#include "districts/park/picnic/picnic.h"
#include "districts/park/sprint/show.h"

namespace coinville {

void define_park(engine::GameDef& def);
std::vector<engine::RoomDef> park_rooms();

}  // namespace coinville
