/*
 * Checks the room's shared actors against the facts of the controller's own kind and creates or
 * removes what they call for. The checks run each step, so an actor destroyed meanwhile is made
 * again.
 */
#include "core/room_controller.h"

#include "core/clouds.h"
#include "core/hero.h"
#include "core/room_facts.h"
#include "core/var_names.h"

namespace coinville {

void room_controller::on_step() {
  const RoomFacts* facts = facts_of_anchor(Instance::kind_name());
  // Without facts for this kind, nothing is created or removed.
  if (!facts) return;
  if (facts->keeps_walk && !exists<movecontrol_object>()) create<movecontrol_object>(0, 0);
  if (facts->makes_hero && !exists<hero_object>()) create<hero_object>(400, 256);
  if (facts->clouds == Clouds::make) keep_clouds(*this);
  if (facts->clouds == Clouds::remove) remove_clouds(*this);
}

void room_controller::bind(engine::VarVisitor& v) {
  v(NAMED(talk))(NAMED(talkarrow))(NAMED(select))(NAMED(answer));
}

void define_room_controllers(engine::GameDef& def) {
  def.kinds.add_group<room_anchor>();
  def.kinds.add_group<room_controller>();
}

}  // namespace coinville
