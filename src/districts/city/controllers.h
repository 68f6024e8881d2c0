#pragma once
// The city centre's room controllers: thin kinds on the shared controller behaviour; the
// district's people grow them (city08's host is the mail round's).
#include <vector>

#include "core/room_controller.h"
#include "districts/city/security/security.h"

namespace coinville {

class city11control_object : public room_controller { COINVILLE_KIND(city11control_object) };
class city10control_object : public room_controller { COINVILLE_KIND(city10control_object) };
class city09control_object : public room_controller { COINVILLE_KIND(city09control_object) };
class city01control_object : public room_controller { COINVILLE_KIND(city01control_object) };
class city02control_object : public room_controller { COINVILLE_KIND(city02control_object) };
class city03control_object : public room_controller { COINVILLE_KIND(city03control_object) };
class city04control_object : public room_controller { COINVILLE_KIND(city04control_object) };
class city05control_object : public room_controller { COINVILLE_KIND(city05control_object) };
class city07control_object : public room_controller { COINVILLE_KIND(city07control_object) };

void define_city(engine::GameDef& def);
std::vector<engine::RoomDef> city_rooms();

}  // namespace coinville
