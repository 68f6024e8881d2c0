// What the challenges' host rooms do for the park's scenes and animals.
#include "core/game_state.h"
#include "districts/park/animals/animals.h"
#include "districts/park/controllers.h"

namespace coinville {

namespace {
constexpr double pond_fish_x = -100;
}  // namespace

void park04control_object::on_create() {
  if (read(&control_object::manpark) == 0) write(&control_object::manpark, 1);
  create<fish_object>(pond_fish_x, fish_object::pond_y);
}

// As in park01: the lasting record of the won log river, which home10 has long cleared.
void park08control_object::on_step() {
  room_controller::on_step();
  if (read(&control_object::everwon_log) == 1 && read(&control_object::boypark) == 1)
    write(&control_object::boypark, 2);
}

}  // namespace coinville
