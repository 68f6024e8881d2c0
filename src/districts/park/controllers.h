#pragma once
// The park's room controllers. The street scenes have headers of their own (bus_stop,
// dog_walk, picnic, fountain, farmer); the four challenges' hosts below keep, for now, only
// what their rooms do for the park's scenes and animals, and grow with their challenges.
#include <vector>

#include "core/room_controller.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/bus_stop/park01.h"
#include "districts/park/dog_walk/dog_walk.h"
#include "districts/park/farmer/farmer.h"
#include "districts/park/fountain/fountain.h"
#include "districts/park/picnic/picnic.h"

namespace coinville {

// park04, the granny's room: its first visit starts the man-and-dog chain; a fish in its pond.
class park04control_object : public room_controller {
  COINVILLE_KIND(park04control_object)

 public:
  void on_create() override;
};

// park06, the balloon woman's room: a rabbit, a duck and the leaping fish of its pond.
class park06control_object : public room_controller {
  COINVILLE_KIND(park06control_object)

 public:
  static constexpr int leaping_fish_timer = 0;

  void on_create() override;
  void on_timer(int n) override;
};

// park08, the sprint show's room: a step of the toy-boat boy's way to park07.
class park08control_object : public room_controller {
  COINVILLE_KIND(park08control_object)

 public:
  void on_step() override;
};

void define_park(engine::GameDef& def);
std::vector<engine::RoomDef> park_rooms();

}  // namespace coinville
