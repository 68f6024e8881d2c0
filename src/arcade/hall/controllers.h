#pragma once
// The room controllers of the two arcade halls.
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class arcadecontrol_object : public room_controller { COINVILLE_KIND(arcadecontrol_object) };
class arcadecontrol1_object : public room_controller { COINVILLE_KIND(arcadecontrol1_object) };

void define_arcade_halls(engine::GameDef& def);
std::vector<engine::RoomDef> arcade_hall_rooms();

}  // namespace coinville
