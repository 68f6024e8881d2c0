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

}  // namespace coinville
