#pragma once
// The city centre's room controllers. The streets with scenes of their own have them in
// their own files (security/, streets/, theatre/ for city03, mail_round/ for city08,
// trainee/ for city09); the others are thin kinds on the shared controller behaviour, with
// the traffic where cars drive.
#include <vector>

#include "core/room_controller.h"
#include "districts/city/security/security.h"
#include "districts/city/streets/bus_stop_square.h"
#include "districts/city/streets/detective_call.h"
#include "districts/city/streets/lantern_puzzle.h"
#include "districts/city/streets/road_site.h"
#include "districts/city/streets/shopping_street.h"
#include "districts/city/streets/street_traffic.h"
#include "districts/city/streets/theatre_goers.h"
#include "districts/city/theatre/theatre.h"
#include "districts/city/trainee/trainee.h"

namespace coinville {

class city10control_object : public with_street_traffic<room_controller> {
  COINVILLE_KIND(city10control_object)
};

void define_city(engine::GameDef& def);
std::vector<engine::RoomDef> city_rooms();

}  // namespace coinville
