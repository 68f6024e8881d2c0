/*
 * Registers the touch areas and draws their pictures from one table, pad_keys, so both follow a
 * change there. The pad draws only while no hero exists, which keeps the see-through pictures from
 * being laid over each other twice.
 */
#include "core/touch/pad.h"

#include "core/hero.h"
#include "core/var_names.h"

namespace coinville {

bool touch_pad_shown(const engine::World& world) {
  return world.services && world.services->touch_pad_visible;
}

void draw_touch_pad(engine::Canvas& c, const engine::Instance& self) {
  if (!touch_pad_shown(self.world())) return;
  engine::SpriteBank& sprites = self.world().def().sprites;
  for (const PadKey& k : pad_keys) {
    const engine::SpriteId id = sprites.resolve(self.input().held(k.key) ? k.pressed : k.idle);
    if (id != engine::no_sprite) c.sprite(sprites.get(id), 0, k.picture_x, k.picture_y);
  }
}

void controllo::on_create() {
  // Runs over the new pad too, hence the test against this.
  each<controllo>([this](controllo& older) {
    if (&older != this) older.destroy();
  });
  // Touch keys outlast the pad that added them, so a later pad must not add them again.
  if (input().has_touch_keys()) return;
  for (const PadKey& k : pad_keys) input().add_touch_key(k.key, k.x, k.y, k.width, k.height);
}

void controllo::on_draw_screen(engine::Canvas& c) {
  if (!exists<hero_object>()) draw_touch_pad(c, *this);
}

void controllo::bind(engine::VarVisitor& v) { v(NAMED(gui_width))(NAMED(gui_height)); }

void define_touch_pad(engine::GameDef& def) { def.kinds.add<controllo>(); }

}  // namespace coinville
