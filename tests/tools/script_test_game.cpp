/*
 * Builds a tiny game whose every reaction leaves something that a script can check: a counter, a
 * drawn text or a sound. Its kinds expose their counters through bind under the names that scripts
 * use, and their handlers raise them as input arrives. define registers the kinds, sprites, font,
 * sounds and rooms, and game() does that once and hands out the result.
 */
#include "tools/script_test_game.h"

namespace script_test {

namespace {

using engine::Key;

// Looks the name up with find, because operator[] would add the missing global to the world. A
// global that was never set reads 0.
double global(engine::World& w, const char* name) {
  const auto it = w.globals().find(name);
  return it == w.globals().end() ? 0 : it->second;
}

class state_object : public engine::Instance {
  COINVILLE_KIND(state_object)
  state_object() { persistent = true; }
  void bind(engine::VarVisitor& v) override { v("coins", coins); }
  double coins = 5;
};

class keys_object : public engine::Instance {
  COINVILLE_KIND(keys_object)
  void on_create() override { set_sprite("box_sprite"); }
  void bind(engine::VarVisitor& v) override {
    v("fire_presses", fire_presses)("fire_held", fire_held)("fire_releases", fire_releases);
    v("taps", taps)("untaps", untaps)("debug_coins", debug_coins);
  }
  // The comparison adds 1 for fire and 0 for another key, so other keys leave the count as it is.
  void on_key_held(Key k) override { fire_held += k == Key::fire; }
  void on_key_released(Key k) override { fire_releases += k == Key::fire; }
  void on_key_pressed(Key k) override {
    if (k == Key::fire) ++fire_presses;
    // Both conditions are needed: C with the global absent or 0 counts nothing.
    if (k == Key::c && global(world(), "debugkeys") == 1) ++debug_coins;
    if (k == Key::enter) world().goto_room("yard");
    if (k == Key::r) world().restart_game();
    if (k == Key::escape) world().end_game();
  }
  void on_screen_pressed() override { ++taps; }
  void on_screen_released() override { ++untaps; }
  double fire_presses = 0, fire_held = 0, fire_releases = 0, taps = 0, untaps = 0, debug_coins = 0;
};

class label_object : public engine::Instance {
  COINVILLE_KIND(label_object)
  void on_draw(engine::Canvas& c) override { c.text(font(), x, y, "HELLO  WORLD"); }
  void on_draw_screen(engine::Canvas& c) override {
    c.text(font(), 400, 20, "SCORE #1");
    c.text(font(), 400, 40, "SAY \"HI\"\nBYE");
  }
  const engine::Font& font() const {
    engine::FontBank& fonts = world().def().fonts;
    return fonts.get(fonts.find("test_font"));
  }
};

class beeper_object : public engine::Instance {
  COINVILLE_KIND(beeper_object)
  void on_create() override { timer[0] = 3; }
  // Nothing sets the timer again here, so creation leads to a single beep.
  void on_timer(int) override { play("ping_sound"); }
};

class hummer_object : public engine::Instance {
  COINVILLE_KIND(hummer_object)
  void on_create() override { play("buzz_sound", true); }
  void on_key_pressed(Key k) override {
    if (k == Key::fire) stop("buzz_sound");
  }
};

class dice_object : public engine::Instance {
  COINVILLE_KIND(dice_object)
  void on_create() override { roll = random().integer(1, 1000000); }
  void bind(engine::VarVisitor& v) override { v("roll", roll); }
  // Drawn once at creation and then left alone, so scripts with the same seed can be compared by
  // it.
  double roll = 0;
};

// The things of the yard, treated alike.
class thing_base : public engine::Instance {
  COINVILLE_KIND(thing_base)
  void bind(engine::VarVisitor& v) override { v("weight", weight); }
  // Bound in the base, so ball_object and block_object get the variable without a bind of their
  // own.
  double weight = 1;
};

class ball_object : public thing_base {
  COINVILLE_KIND(ball_object)
  void on_create() override { set_sprite("ball_sprite"); }
};

class block_object : public thing_base {
  COINVILLE_KIND(block_object)
};

// Returns a maker, not the frames. It captures size and frames by value, since it runs after this
// call has returned.
engine::SpritePainter square(int size, int frames) {
  return [=] {
    engine::SpriteFrames f;
    for (int i = 0; i < frames; ++i) f.frames.emplace_back(size, size, engine::white);
    return f;
  };
}

// Captures freq by value for the same reason as square.
engine::SoundMaker beep(double freq) {
  return [=] {
    engine::SoundSpec s;
    s.tones.push_back({.freq = freq, .sustain = 0.01});
    return s;
  };
}

void define(engine::GameDef& def) {
  def.kinds.add<state_object>();
  def.kinds.add<keys_object>();
  def.kinds.add<label_object>();
  def.kinds.add<beeper_object>();
  def.kinds.add<hummer_object>();
  def.kinds.add<dice_object>();
  def.kinds.add_group<thing_base>();
  def.kinds.add<ball_object>();
  def.kinds.add<block_object>();
  def.sprites.define("box_sprite", square(20, 1));
  def.sprites.define("ball_sprite", square(8, 2));
  // No kind here uses this sprite; a script can still give it to an instance by name.
  def.sprites.define("flat_sprite", square(4, 1));
  def.fonts.define("test_font", [] {
    engine::Font f;
    f.name = "test_font";
    return f;
  });
  def.sounds.define("ping_sound", beep(880));
  def.sounds.define("buzz_sound", beep(110));
  // The hall is added first, which makes it the room that `start` opens.
  def.rooms.add({.name = "hall"}).place<keys_object>(0, 0).place<label_object>(100, 50);
  def.rooms.add({.name = "yard"}).place<ball_object>(10, 10);
  def.new_game = [](engine::World& w) { w.create<state_object>(0, 0); };
}

}  // namespace

// The static is built at the first call, and later calls return the same definition.
engine::GameDef& game() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    define(d);
    return d;
  }();
  return def;
}

}  // namespace script_test
