#include "core/door.h"

#include "core/art/boxes.h"

namespace coinville {

void door_object::on_create() { set_sprite("door_sprite"); }

void define_doors(engine::GameDef& def) {
  def.kinds.add<door_object>();
  // As wide as a doorway and as tall as the hero, centred on the zone's position.
  def.sprites.define("door_sprite", [] { return centred_box(48, 80); });
}

}  // namespace coinville
