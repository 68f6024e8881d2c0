#pragma once
// The home street's room controllers and the house: thin kinds on the shared controller
// behaviour; the street's people grow them.
#include <vector>

#include "core/room_controller.h"
#include "districts/home/diner/diner.h"

namespace coinville {

class home01control_object : public room_controller { COINVILLE_KIND(home01control_object) };
class home03control_object : public room_controller { COINVILLE_KIND(home03control_object) };
class housecontrol_object : public room_controller { COINVILLE_KIND(housecontrol_object) };

// The river of home10, where a fish leaps now and then while the hero stays.
class home10control_object : public room_controller {
  COINVILLE_KIND(home10control_object)

 public:
  void on_create() override;  // the first leap, 300 to 600 steps away
  void on_timer(int n) override;
};

// home12 has no controller: this marker, without behaviour, tells the hero's door there.
class home12marker_object : public room_anchor { COINVILLE_KIND(home12marker_object) };

void define_home(engine::GameDef& def);
std::vector<engine::RoomDef> home_rooms();

}  // namespace coinville
