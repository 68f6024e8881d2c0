// beach04, next to the dinghy's beach: once per game the city's skateboarding mailman leaps
// across it, when the hero has come as far as x 600 while the mailman is not waiting in
// the city.
#include "core/game_state.h"
#include "core/named.h"
#include "core/var_names.h"
#include "districts/beach/streets/streets.h"
#include "engine/numbers.h"

namespace coinville {

void beach04control_object::on_step() {
  room_controller::on_step();
  const hero_object* h = first<hero_object>();
  if (read(&control_object::skateintro) != 0 || skateboardappear != 0 || !h ||
      !engine::at_least(h->x, 600))
    return;
  skateboardappear = 1;
  create_named(*this, "manskateboardintro_object", 850, 252);
}

void beach04control_object::bind(engine::VarVisitor& v) {
  room_controller::bind(v);
  v(NAMED(skateboardappear));
}

}  // namespace coinville
