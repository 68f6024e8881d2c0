/*
 * Registers the shared pictures under their sprite names, leaving the big animals to their own
 * function.
 */
#include "core/art/props.h"

namespace coinville::art {

void define_shared_props(engine::GameDef& def) {
  def.sprites.define("balloon_sprite", paint_balloon);
  def.sprites.define("trashcan_sprite", paint_trash_can);
  def.sprites.define("slidingdoors_sprite", paint_sliding_doors);
  define_big_animals(def);
}

}  // namespace coinville::art
