#pragma once
// The zoo's room controllers. zoo04 has only the shared controller behaviour; the others
// run their people's talks: zoo05 (vine_climb/keeper.h), zoo01 and zoo02
// (visitors/visitors.h), zoo03 (seal_contest/seal_contest.h).
#include <vector>

#include "core/room_controller.h"

namespace coinville {

class zoo04control_object : public room_controller { COINVILLE_KIND(zoo04control_object) };

void define_zoo(engine::GameDef& def);
std::vector<engine::RoomDef> zoo_rooms();

}  // namespace coinville
