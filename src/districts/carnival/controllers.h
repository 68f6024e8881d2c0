#pragma once
// The carnival and the pier's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them.
#include <vector>

#include "core/room_controller.h"
#include "districts/carnival/carousel/carousel.h"
#include "districts/carnival/pier/pier.h"
#include "districts/carnival/streets/streets.h"

namespace coinville {

class carnival08control_object : public room_controller { COINVILLE_KIND(carnival08control_object) };
class carnival06control_object : public room_controller { COINVILLE_KIND(carnival06control_object) };

void define_carnival(engine::GameDef& def);
std::vector<engine::RoomDef> carnival_rooms();

}  // namespace coinville
