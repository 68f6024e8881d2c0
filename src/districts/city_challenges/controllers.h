#pragma once
// The city's challenges played in rooms of their own: the dojo and the skate road.
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class dojocontrol_object : public room_controller { COINVILLE_KIND(dojocontrol_object) };

void define_city_challenges(engine::GameDef& def);
std::vector<engine::RoomDef> city_challenge_rooms();

}  // namespace coinville
