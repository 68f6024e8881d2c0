// The status line of every level (the gems, the time, the hero's name and his lives) and
// the level's timer, which moves on a face every 200 steps and freezes the player when its
// eighth face has run out. The view follows the player across the level.
#include <algorithm>

#include "arcade/platformer/platformer.h"
#include "core/text.h"

namespace coinville {

namespace {

constexpr double face_steps = 200;
constexpr int faces = 8;
constexpr engine::Color status_blue = engine::Color::rgb(0x41a6f6);
constexpr double timer_x = 500, timer_y = 16, lives_x = 510;

}  // namespace

void obj_gamecontrol::on_create() {
  set_sprite("spr_status");
  image_speed = 0;
  create<obj_timer>(world().view_x + timer_x, world().view_y + timer_y);
}

void obj_gamecontrol::on_step() {
  const obj_player* player = first<obj_player>();
  const engine::RoomDef& room = world().room();
  if (!player) return;
  world().view_x = std::clamp(player->x - 400, 0.0, double(room.width - 800));
}

// On the layer over the room: the panel stays where the controller stands, and the texts
// and the lives keep their places on the screen however the view moves.
void obj_gamecontrol::on_draw_screen(engine::Canvas& c) {
  if (sprite != engine::no_sprite) draw_self(c);
  auto status = [&](double dx, std::string_view text) {
    draw_text(c, *this, x + dx, y - 3, text, status_blue);
  };
  status(10, "GEMS");
  status(115, number_text(platformer_gems(*this)));
  status(175, "TIME");
  status(315, "GORVANTH");
  engine::SpriteBank& pictures = world().def().sprites;
  const engine::SpriteId icon = pictures.find("spr_life");
  if (icon == engine::no_sprite) return;
  const engine::Sprite& life = pictures.get(icon);
  const int lives = int(platformer_lives(*this));
  for (int i = 0; i < lives; ++i) c.sprite(life, 0, lives_x + i * life.width, 0);
}

void obj_timer::on_create() {
  set_sprite("spr_timer");
  frame = 0;
  image_speed = 0;
  timer[0] = face_steps;
}

void obj_timer::on_timer(int n) {
  if (n != 0) return;
  if (frame + 1 < faces) {
    frame += 1;
    timer[0] = face_steps;
    return;
  }
  each<obj_player>([](obj_player& p) { p.world().change_kind(p, engine::kind_id<obj_playerfrozen>()); });
}

// On the layer over the room, so that it keeps its place on the screen.
void obj_timer::on_draw_screen(engine::Canvas& c) { draw_self(c); }

}  // namespace coinville
