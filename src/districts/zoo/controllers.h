#pragma once
// The zoo's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them. zoo05's keeper has his own (vine_climb/keeper.h).
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class zoo04control_object : public room_controller { COINVILLE_KIND(zoo04control_object) };
class zoo01control_object : public room_controller { COINVILLE_KIND(zoo01control_object) };
class zoo02control_object : public room_controller { COINVILLE_KIND(zoo02control_object) };
class zoo03control_object : public room_controller { COINVILLE_KIND(zoo03control_object) };

void define_zoo(engine::GameDef& def);
std::vector<engine::RoomDef> zoo_rooms();

}  // namespace coinville
