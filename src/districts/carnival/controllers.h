#pragma once
// The carnival and the pier's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them.
#include <vector>

#include "core/room_controller.h"
#include "districts/carnival/pier/pier.h"

namespace coinville {

class carnival08control_object : public room_controller { COINVILLE_KIND(carnival08control_object) };
class carnival07control_object : public room_controller { COINVILLE_KIND(carnival07control_object) };
class carnival06control_object : public room_controller { COINVILLE_KIND(carnival06control_object) };
class carnival05control_object : public room_controller { COINVILLE_KIND(carnival05control_object) };
class carnival01control_object : public room_controller { COINVILLE_KIND(carnival01control_object) };
class carnival02control_object : public room_controller { COINVILLE_KIND(carnival02control_object) };

void define_carnival(engine::GameDef& def);
std::vector<engine::RoomDef> carnival_rooms();

}  // namespace coinville
