#pragma once
// The carnival and the pier's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them.
#include <vector>

#include "core/room_controller.h"
#include "districts/carnival/carousel/carousel.h"
#include "districts/carnival/pier/pier.h"
#include "districts/carnival/streets/streets.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "districts/carnival/target_throwing/target_throwing.h"

namespace coinville {

void define_carnival(engine::GameDef& def);
std::vector<engine::RoomDef> carnival_rooms();

}  // namespace coinville
