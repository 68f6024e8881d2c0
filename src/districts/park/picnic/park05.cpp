// park05's controller: the picnic set off by AMY's won apple catching, and her talk.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/park/picnic/picnic.h"

namespace coinville {

namespace {

constexpr double arrival_steps = 50, amy_x = 900, amy_y = 248;

const talk_lines amy_lines = {
    {0, "THIS  PICNIC  IS  A  HUGE  SUCCESS!"},
    {1, "I'M  GLAD  EVERYONE'S  ENJOYING  THE  APPLE  PIE!"},
    {2, &park05control_object::send_amy_on},
};

}  // namespace

void park05control_object::on_step() {
  room_controller::on_step();
  start_talk_on_fire();
  keep_talk_arrow();
  // The apple catching ends in home04, and home03's reset clears its result on every way from
  // there to the park: the lasting record of the win sets the picnic off.
  if (read(&control_object::everwon_catch) == 1 && read(&control_object::applepie) == 0) {
    write(&control_object::applepie, 1);
    timer[arrival_timer] = arrival_steps;
  }
}

void park05control_object::on_timer(int n) {
  if (n == arrival_timer) create<womanpie_object>(amy_x, amy_y);
}

const talk_lines& park05control_object::lines() const { return amy_lines; }

void park05control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<womanpie_object>([](womanpie_object& amy) { amy.stop(); });
}

void park05control_object::send_amy_on() {
  end_only_talk();
  each<womanpie_object>([](womanpie_object& amy) { amy.walk_right(); });
}

}  // namespace coinville
