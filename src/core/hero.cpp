/*
 * Sets the hero up, sorts what he touches and registers his kinds, picture and sound. His key
 * handlers raise pressup, pressdown and pressfire, the touch code reads them, and timer 0 lowers
 * them again. define_hero_touches looks kinds up by name, so it has to run after they are
 * registered.
 */
#include "core/hero.h"

#include "core/art/boxes.h"
#include "core/coins.h"
#include "core/door.h"
#include "core/hero_things.h"
#include "core/named.h"
#include "core/touch/pad.h"
#include "core/var_names.h"

namespace coinville {

void hero_object::on_create() {
  // One shape for every picture, so that touching never flickers with the walk.
  mask = world().def().sprites.resolve("heromask_sprite");
  set_sprite("herostandright_sprite");
  frame = 0;
  image_speed = 0;
  destroy_all<movecontrol_object>();
  create_named(*this, "controllo", 0, 0);
}

void hero_object::on_timer(int n) {
  if (n != 0) return;
  // The three pulses share timer 0, which pulse() sets to 1, so they all drop together.
  pressup = pressdown = pressfire = 0;
}

void hero_object::on_touch(engine::Instance& other) {
  if (other.is<coin_base>()) return pick_up(other);
  if (other.is<door_object>()) return use_door();
  if (other.kind_name() == "bus_object") return board_bus(other);
  // Coins need no key, and doors and the bus test their own pulse; only what remains waits for
  // fire.
  if (pressfire == 1) use_interactive_thing(*this, other);
}

void hero_object::on_draw_screen(engine::Canvas& c) { draw_touch_pad(c, *this); }

void hero_object::bind(engine::VarVisitor& v) {
  v(NAMED(freeze))(NAMED(heromove))(NAMED(pressup))(NAMED(pressdown))(NAMED(pressfire))
   (NAMED(heroright))(NAMED(heroleft))(NAMED(gui_width))(NAMED(gui_height));
}

void movecontrol_object::on_create() {
  const hero_object* hero = first<hero_object>();
  if (!hero) return;
  // Here count means no key: with heromove at 0, 3 or 4 nothing is fed.
  const engine::Key key = hero->heromove == 1   ? engine::Key::right
                          : hero->heromove == 2 ? engine::Key::left
                                                : engine::Key::count;
  if (key == engine::Key::count) return;
  input().feed_press(key);
  // The release has to follow: heroright or heroleft left at 1 would make walk() refuse the
  // opposite direction.
  input().feed_release(key);
}

namespace {

// Quiet and noise-based, so that walking never covers the tune.
engine::SoundSpec footstep_sound() {
  engine::SoundSpec s;
  s.tones.push_back({.wave = engine::Wave::noise, .freq = 900, .freq_end = 300, .attack = 0.002,
                     .sustain = 0.015, .decay = 0.04, .volume = 0.6});
  s.volume = 0.18;
  s.max_copies = 2;
  return s;
}

}  // namespace

void define_hero(engine::GameDef& def) {
  def.kinds.add<hero_object>();
  def.kinds.add<movecontrol_object>();
  def.sprites.define("heromask_sprite", [] { return centred_box(24, 80); });
  def.sounds.define("footstep1_sound", footstep_sound);
}

void define_hero_touches(engine::GameDef& def) {
  engine::KindInfo& hero = def.kinds.add<hero_object>();
  // Starting from an empty list keeps a repeated call from entering the same kinds twice.
  hero.touches.clear();
  hero.touch<coin_base>().touch<door_object>();
  auto touch_named = [&](std::string_view name) {
    // A name without a registered kind is passed over, so the bus or a thing may be absent from
    // the game.
    if (const engine::KindId k = def.kinds.resolve(name); k != engine::no_kind)
      hero.touches.push_back(k);
  };
  touch_named("bus_object");
  for (std::string_view thing : interactive_thing_kinds()) touch_named(thing);
}

}  // namespace coinville
