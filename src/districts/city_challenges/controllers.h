#pragma once
// The dojo's room controller.
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class dojocontrol_object : public room_controller { COINVILLE_KIND(dojocontrol_object) };

void define_dojo(engine::GameDef& def);
std::vector<engine::RoomDef> dojo_rooms();

}  // namespace coinville
