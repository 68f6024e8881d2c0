#pragma once
// The park's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them.
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class park09control_object : public room_controller { COINVILLE_KIND(park09control_object) };
class park08control_object : public room_controller { COINVILLE_KIND(park08control_object) };
class park07control_object : public room_controller { COINVILLE_KIND(park07control_object) };
class park01control_object : public room_controller { COINVILLE_KIND(park01control_object) };
class park02control_object : public room_controller { COINVILLE_KIND(park02control_object) };
class park03control_object : public room_controller { COINVILLE_KIND(park03control_object) };
class park04control_object : public room_controller { COINVILLE_KIND(park04control_object) };
class park05control_object : public room_controller { COINVILLE_KIND(park05control_object) };
class park06control_object : public room_controller { COINVILLE_KIND(park06control_object) };

void define_park(engine::GameDef& def);
std::vector<engine::RoomDef> park_rooms();

}  // namespace coinville
