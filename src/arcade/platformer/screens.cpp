// The platformer's screens: the attract screen, the logo and the title in a loop until
// fire is held, and the two end rooms that lead back to the hall.
#include "arcade/platformer/platformer.h"
#include "arcade/shared/arcade_game.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/text.h"

namespace coinville {

namespace {

constexpr double attract_steps = 120, logo_steps = 100, title_steps = 500, end_steps = 200;
constexpr double win_pay = 5;
constexpr double cloud_drift = 0.5;
constexpr engine::Color gold = engine::Color::rgb(0xffcd75);
constexpr engine::Color pale = engine::Color::rgb(0x73eff7);

void centred(engine::Canvas& c, const engine::Instance& by, double y, std::string_view text,
             engine::Color colour = engine::white) {
  draw_text(c, by, 400, y, text, colour, engine::Align::center);
}

}  // namespace

void obj_attractcontrol::on_create() {
  reset_platformer_counters(*this);
  destroy_all<border_object>();
  timer[0] = attract_steps;
}

void obj_attractcontrol::on_timer(int n) {
  if (n == 0) world().goto_next();
}

void obj_attractcontrol::on_draw(engine::Canvas& c) {
  centred(c, *this, 300, "INSERT  COIN", gold);
  centred(c, *this, 330, "1  CREDIT  1  PLAYER", pale);
}

// The logo leaves the player's choice of window or full screen as it is. Its sound and the
// title's theme keep one copy each, so the screens' loop never piles them up.
void obj_logocontrol::on_create() {
  play("sound_logo");
  timer[0] = logo_steps;
}

void obj_logocontrol::on_timer(int n) {
  if (n == 0) world().goto_next();
}

void obj_logocontrol::on_draw(engine::Canvas& c) {
  centred(c, *this, 250, "PIMBRICK  SOFT  PRESENTS", pale);
}

void obj_titlecontrol::on_create() {
  play("sound_Gorvanth");
  reset_platformer_counters(*this);
  timer[0] = title_steps;
}

void obj_titlecontrol::on_step() {
  if (input().held(engine::Key::fire)) world().goto_next();
}

void obj_titlecontrol::on_timer(int n) {
  if (n == 0) world().goto_room("rm_attract");
}

void obj_titlecontrol::on_draw(engine::Canvas& c) {
  centred(c, *this, 300, "PRESS  FIRE  TO  START", gold);
  centred(c, *this, 340, "GATHER  THE  GEMS.  FIND  THE  AMULET.", pale);
}

// ---------------------------------------------------------------- end rooms

void obj_gameover::on_create() {
  const bool won = exactly_one<obj_playerstatic>();
  if (won)
    each<control_object>([](control_object& s) { s.coins += win_pay; });
  play(won ? "sound_victory" : "sound_playerdead");
  timer[0] = end_steps;
}

void obj_gameover::on_timer(int n) {
  if (n != 0) return;
  create<hero_object>(400, 256);
  leave_for_hall(*this, "arcade1");
}

void obj_gameover::on_draw(engine::Canvas& c) {
  if (exists<obj_playerstatic>()) {
    centred(c, *this, 330, "YOU  HAVE  WON  5  COINS!", gold);
  } else {
    centred(c, *this, 180, "GAME  OVER", engine::Color::rgb(0xef7d57));
    centred(c, *this, 220, "GEMS:  " + number_text(platformer_gems(*this)), pale);
  }
}

// ---------------------------------------------------------------- decoration

void border_object::on_create() { visible = true; }

void border_object::on_draw_screen(engine::Canvas& c) {
  if (const engine::SpriteId bezel = world().def().sprites.resolve("spr_border"); bezel != engine::no_sprite)
    c.sprite(world().def().sprites.get(bezel), 0, 0, 0);
}

void obj_ancientlandtext::on_create() {
  set_sprite("spr_ancientlandtext");
  image_speed = 1;
}

void obj_victorytext::on_create() {
  set_sprite("spr_victorytext");
  image_speed = 0.2;
}

void obj_playerstatic::on_create() {
  set_sprite("spr_playerleft");
  frame = 0;
  image_speed = 0;
}

void obj_cloud::on_create() {
  set_sprite("spr_cloud");
  image_speed = 0;
  hspeed = random().chance(0.5) ? cloud_drift : -cloud_drift;
}

// Once wholly out of the room, a cloud comes in again from the other side.
void obj_cloud::on_step() {
  const auto box = world().bounds_at(*this, x, y);
  if (!box) return;
  const double span = world().room().width + (box->right - box->left);
  if (hspeed < 0 && box->right <= 0) x += span;
  if (hspeed > 0 && box->left >= world().room().width) x -= span;
}

}  // namespace coinville
