#pragma once
// The city's challenges played in rooms of their own: the dojo and the skate road.
#include <vector>

#include "districts/city_challenges/dojo/dojo.h"

namespace coinville {

void define_city_challenges(engine::GameDef& def);
std::vector<engine::RoomDef> city_challenge_rooms();

}  // namespace coinville
