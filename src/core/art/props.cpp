#include "core/art/props.h"

namespace coinville::art {

void define_shared_props(engine::GameDef& def) {
  def.sprites.define("balloon_sprite", paint_balloon);
}

}  // namespace coinville::art
