// What the challenges' host rooms do for the park's scenes and animals.
#include "core/game_state.h"
#include "districts/home/river_fish.h"
#include "districts/park/animals/animals.h"
#include "districts/park/controllers.h"

namespace coinville {

namespace {
constexpr double rabbit_x = 890;
constexpr double first_leap_wait = 300, first_leap_spread = 300;
}  // namespace

void park06control_object::on_create() {
  create<rabbit_object>(rabbit_x, rabbit_object::ground_y);
  create<duck_object>(random().real(800), duck_object::water_y);
  timer[leaping_fish_timer] = first_leap_wait + random().real(first_leap_spread);
}

void park06control_object::on_timer(int n) {
  if (n == leaping_fish_timer) send_leaping_fish(*this);
}

// As in park01: the lasting record of the won log river, which home10 has long cleared.
void park08control_object::on_step() {
  room_controller::on_step();
  if (read(&control_object::everwon_log) == 1 && read(&control_object::boypark) == 1)
    write(&control_object::boypark, 2);
}

}  // namespace coinville
