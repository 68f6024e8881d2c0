// The hero's walks between home11 and the river: down into it, and back up with the boat.
#include "districts/home/log_river/home11.h"

namespace coinville {

namespace {

constexpr double turn_x = 400;  // where the start walker turns down to the river
constexpr start_route into_the_river{
    .turn_x = turn_x, .then = heading::down, .leave_y = 400, .room = "log"};

// Back at the boy: the hero stops 70 px to his right, facing him.
constexpr return_route back_to_the_boy{
    .ground_y = 256, .stop_x = boy_zone_x, .hero_y = 256, .hero_sprite = "herostandleft_sprite"};
constexpr walk_pictures carrying_the_boat{.left = "heroboatwalk_sprite",
                                          .up = "heroboatwalkup_sprite"};

void boy_takes_boat(const engine::Instance& by, double frame) {
  if (boyboat_object* boy = by.first<boyboat_object>()) boy->show("boyboattake_sprite", frame);
}

}  // namespace

herologintro_object::herologintro_object() : start_walker(into_the_river) {}

void herologintro_object::on_leave() { destroy_all<toyboat_object>(); }

herologend_object::herologend_object() : return_walker(back_to_the_boy, carrying_the_boat) {}

void herologend_object::on_ground() { boy_takes_boat(*this, 0); }

void herologend_object::on_arrive(hero_object& /*hero*/) { boy_takes_boat(*this, 1); }

}  // namespace coinville
