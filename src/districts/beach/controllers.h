#pragma once
// The beach's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them.
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class beach06control_object : public room_controller { COINVILLE_KIND(beach06control_object) };
class beach01control_object : public room_controller { COINVILLE_KIND(beach01control_object) };
class beach02control_object : public room_controller { COINVILLE_KIND(beach02control_object) };
class beach03control_object : public room_controller { COINVILLE_KIND(beach03control_object) };
class beach04control_object : public room_controller { COINVILLE_KIND(beach04control_object) };

void define_beach(engine::GameDef& def);
std::vector<engine::RoomDef> beach_rooms();

}  // namespace coinville
