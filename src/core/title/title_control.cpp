// The title screen's controller and its cycle: a scene, the blinking title picture, the next
// scene, for as long as the screen stays.
#include "core/text.h"
#include "core/title/title.h"

namespace coinville {
namespace {

// Space, Enter, Z and X fire here, and E, which the game's prompts name; Alt does not.
constexpr engine::Key fire_keys[] = {engine::Key::space, engine::Key::enter, engine::Key::z,
                                     engine::Key::x, engine::Key::e};

constexpr int scene_count = 9;
constexpr double blink_steps = 15;
constexpr double picture_steps = 144;  // then the controller's timer: 145 steps in all

}  // namespace

void titlecontrol_object::on_create() {
  for (engine::Key k : fire_keys) input().map(k, engine::Key::fire);
  heroselect = 0;
  start_scene(0);
}

void titlecontrol_object::start_scene(int number) {
  switch (number) {
    case 0:
      create<titleherowin_object>(250, 196);
      break;
    case 1:
      create<titleheroskate_object>(550, 200);
      break;
    case 2:
      create<titleheroarcade_object>(250, 196);
      create<titlearcadesmall_object>(404, 186);
      create<titlearcadesmallflash_object>(400, 178);
      break;
    case 3:
      create<titleherodiner_object>(550, 196);
      break;
    case 4:
      create<titleheroballoon_object>(400, 400);
      break;
    case 5:
      create<titleherofight_object>(250, 196);
      break;
    case 6:
      create<titleheroclimb_object>(416, 60);
      create<vine_object>(400, 400);
      break;
    case 7:
      create<titleherorun_object>(250, 196);
      break;
    default:
      create<titleherobench_object>(550, 196);
      create<titlebench_object>(360, 176);
      break;
  }
}

void titlecontrol_object::on_timer(int n) {
  if (n != 0) return;
  destroy_all<titletext_object>();
  if (heroselect >= scene_count) heroselect = 0;
  start_scene(int(heroselect));
}

void titlecontrol_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::fire) {
    play("select2_sound");
    world().goto_room("introduction");
  } else if (k == engine::Key::escape) {
    world().end_game();
  }
}

void titlecontrol_object::on_draw(engine::Canvas& c) {
  // The stage's curtains, pelmet and audience stand in front of the scenes, so the actors
  // come on and go off behind them.
  engine::SpriteBank& sprites = world().def().sprites;
  const engine::SpriteId front = sprites.resolve("titlestagefront_sprite");
  if (front != engine::no_sprite) c.sprite(sprites.get(front), 0, 0, 0);
  draw_text_in(c, *this, "font5", 10, 10, "Vers. 1.6");
}

void titletext_object::on_create() {
  if (titlecontrol_object* control = first<titlecontrol_object>()) control->heroselect += 1;
  set_sprite("titletext_sprite");
  frame = 0;
  image_speed = 0;
  timer[0] = picture_steps;
  timer[1] = blink_steps;
}

void titletext_object::on_timer(int n) {
  if (n == 0) {
    each<titlecontrol_object>([](titlecontrol_object& control) { control.timer[0] = 1; });
  } else if (n == 1) {
    frame = frame < 0.5 ? 1 : 0;
    timer[1] = blink_steps;
  }
}

void define_title(engine::GameDef& def) {
  def.kinds.add<titlecontrol_object>();
  def.kinds.add<titletext_object>();
  def.kinds.add<titleherowin_object>();
  def.kinds.add<titleheroskate_object>();
  def.kinds.add<titleheroarcade_object>();
  def.kinds.add<titleherodiner_object>();
  def.kinds.add<titleheroballoon_object>();
  def.kinds.add<titleherofight_object>();
  def.kinds.add<titleheroclimb_object>();
  def.kinds.add<titleherorun_object>();
  def.kinds.add<titleherobench_object>();
  def.kinds.add<titledinerorder_object>();
  def.kinds.add<titlearcadesmall_object>();
  def.kinds.add<titlearcadesmallflash_object>();
  def.kinds.add<titlebench_object>();
  def.kinds.add<vine_object>();
  define_title_art(def);
  define_title_sounds(def);
  engine::RoomDef room{.name = "title", .background = title_stage_backdrop};
  room.place<titlecontrol_object>(0, 0);
  def.rooms.add(std::move(room));
}

}  // namespace coinville
