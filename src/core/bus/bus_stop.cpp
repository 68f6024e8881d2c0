// A bus stop: the sign, and the controller that sends the buses and shows their prompts.
#include "core/bus/bus.h"
#include "core/clouds.h"
#include "core/hero.h"
#include "core/named.h"
#include "core/text.h"

namespace coinville {

void busstop_object::on_create() {
  set_sprite("busstop_sprite");
  image_speed = 0;
  create<busstoptext_object>(x, y);
}

void busstoptext_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, 654, 162, "BUS", engine::black, engine::Align::center);
}

void buscontrol_object::on_create() { timer[0] = first_bus_steps; }

bool buscontrol_object::bus_may_come() const {
  return exactly_one<busstop_object>() && !exists<bus_object>();
}

void buscontrol_object::send_bus() const {
  create<bus_object>(bus_object::start_x, bus_object::start_y);
}

// The empty bus, while the hero waits in the room; the park's man who has just missed
// one keeps the next away while he is there.
void buscontrol_object::on_timer(int n) {
  if (n != 0) return;
  if (bus_may_come() && exactly_one<hero_object>() && !exists_named(*this, "busman_object"))
    send_bus();
  timer[0] = bus_interval_steps;
}

void buscontrol_object::on_step() {
  // A hero who rides comes into the room without a hero object: his bus comes at once.
  if (bus_may_come() && !exists<car1>() && !exists<hero_object>()) send_bus();
  // The park's stop keeps its sky clear.
  if (!exists_named(*this, "park01control_object")) keep_clouds(*this);
}

void buscontrol_object::on_draw_screen(engine::Canvas& c) {
  if (!exactly_one<bus_object>()) return;
  const bus_object& bus = *first<bus_object>();
  if (!bus.standing()) return;
  const hero_object* hero = first<hero_object>();
  if (bus.busmessage == 1 && hero && hero->freeze == 0 && world().overlaps(bus, *hero))
    draw_outlined_text(c, *this, 10, 2, "PRESS  UP  TO  ENTER  BUS");
  if (bus.busmessage == 2 && !hero) draw_outlined_text(c, *this, 10, 2, "PRESS  DOWN  TO  EXIT  BUS");
}

void place_bus_stop(std::vector<engine::RoomDef>& rooms, std::string_view room) {
  for (engine::RoomDef& r : rooms) {
    if (r.name != room) continue;
    r.place<busstop_object>(busstop_object::at_x, busstop_object::at_y);
    r.place<buscontrol_object>(0, 0);
  }
}

}  // namespace coinville
