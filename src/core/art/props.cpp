#include "core/art/props.h"

namespace coinville::art {

void define_shared_props(engine::GameDef& def) {
  def.sprites.define("balloon_sprite", paint_balloon);
  def.sprites.define("dinercake_sprite", [] { return paint_diner_item(DinerItem::cake); });
  def.sprites.define("dinercoffee_sprite", [] { return paint_diner_item(DinerItem::coffee); });
  def.sprites.define("dinericecream_sprite", [] { return paint_diner_item(DinerItem::ice_cream); });
  def.sprites.define("dinerjuice_sprite", [] { return paint_diner_item(DinerItem::juice); });
}

}  // namespace coinville::art
