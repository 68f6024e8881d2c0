#pragma once
// Reaching kinds of other subsystems by their names, so that code here need not include
// their headers. An unknown kind is a fault, reported as engine/names.h says; where the
// game goes on, it counts 0, has no first instance and creates nothing. An unknown
// variable reads 0 and takes no value.
#include <string_view>

#include "engine/world.h"

namespace coinville {

engine::KindId kind_named(const engine::Instance& self, std::string_view kind);
int count_named(const engine::Instance& self, std::string_view kind);
bool exists_named(const engine::Instance& self, std::string_view kind);
engine::Instance* first_named(const engine::Instance& self, std::string_view kind);
engine::Instance* create_named(const engine::Instance& self, std::string_view kind, double x,
                               double y);
void destroy_named(const engine::Instance& self, std::string_view kind);

// Adds an instance to the placed ones of a room that another subsystem defines; nothing
// when the game has no such room.
void place_in_room(engine::GameDef& def, std::string_view room, engine::Placed placed);

// A variable of an instance by name (built-ins included).
double var_named(engine::Instance& inst, std::string_view var);
void set_var_named(engine::Instance& inst, std::string_view var, double value);

}  // namespace coinville
