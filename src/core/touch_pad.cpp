/*
 * Draws the keys of pad_keys, choosing each picture by whether its key is held and skipping a
 * picture that is not found.
 */
#include "core/touch_pad.h"

namespace coinville {

void draw_touch_pad(engine::Canvas& c, const engine::Instance& self) {
  engine::SpriteBank& sprites = self.world().def().sprites;
  for (const PadKey& k : pad_keys) {
    const engine::SpriteId id = sprites.find(self.input().held(k.key) ? k.pressed : k.idle);
    if (id != engine::no_sprite) c.sprite(sprites.get(id), 0, k.picture_x, k.picture_y);
  }
}

}  // namespace coinville
