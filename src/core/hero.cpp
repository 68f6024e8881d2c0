#include "core/hero.h"

#include "core/var_names.h"

namespace coinville {

void hero_object::on_create() {}
void hero_object::on_step() {}
void hero_object::on_timer(int) {}
void hero_object::on_key_held(engine::Key) {}
void hero_object::on_key_pressed(engine::Key) {}
void hero_object::on_key_released(engine::Key) {}
void hero_object::on_no_key() {}
void hero_object::on_touch(engine::Instance&) {}
void hero_object::on_draw_screen(engine::Canvas&) {}

void hero_object::bind(engine::VarVisitor& v) {
  v(NAMED(freeze))(NAMED(heromove))(NAMED(pressup))(NAMED(pressdown))(NAMED(pressfire))
   (NAMED(heroright))(NAMED(heroleft))(NAMED(gui_width))(NAMED(gui_height));
}

void movecontrol_object::on_create() {}

void define_hero(engine::GameDef& def) {
  def.kinds.add<hero_object>();
  def.kinds.add<movecontrol_object>();
}

}  // namespace coinville
