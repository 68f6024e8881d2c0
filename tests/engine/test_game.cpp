/*
 * Builds the small game the runtime tests run in and the harness that steps it. Probes report
 * their events through note, which writes to one log shared by the whole process and then runs the
 * test's reaction; TestGame reads that log back by label or by step. define_test_game registers
 * the kinds, sprites, sound and rooms, and defined makes sure this happens before the world is
 * built on the definition.
 */
#include "engine/test_game.h"

namespace engine_test {

using namespace engine;

std::vector<std::string>& probe_log() {
  static std::vector<std::string> log;
  return log;
}

// Probes stand still on their frame unless a test animates them, so that one-frame
// sprites do not end their animation every step.
probe_object::probe_object() { image_speed = 0; }

void probe_object::note(const std::string& event) {
  // The entry is written before the reaction runs, so react finds it in the log and may change the
  // label without affecting it.
  probe_log().push_back(label + ":" + event);
  if (react) react(*this, event);
}

void probe_object::on_create() {
  if (sprite == no_sprite) set_sprite("box16");  // an instance changed into a probe keeps its picture
  note("create");
}

void probe_object::on_draw(Canvas& c) {
  note("draw");
  draw_self(c);
}

keeper_object::keeper_object() {
  persistent = true;
  label = "keeper";
}

changed_object::changed_object() {
  persistent = true;
  depth = 7;
  label = "changed";
}

greeter_object::greeter_object() { label = "greeter"; }

void greeter_object::on_create() {
  keepers_seen = count<keeper_object>();
  probe_object::on_create();
}

void coin_base::on_create() {
  set_sprite("box16");
  // face_value is resolved by the kind actually made, which would not work from the constructor of
  // coin_base: a big gold coin is worth 5, not the 1 of its base.
  worth = face_value();
}

namespace {

// A sprite of `count` frames of w by h; `paint` fills frame f.
SpritePainter frames_of(int count, int w, int h, std::function<void(Image&, int)> paint,
                        int origin_x = 0, int origin_y = 0, bool precise = false) {
  // Captured by copy, since the painter runs after frames_of has returned and its parameters are
  // gone.
  return [=] {
    SpriteFrames out;
    for (int f = 0; f < count; ++f) {
      Image frame(w, h);
      paint(frame, f);
      out.frames.push_back(std::move(frame));
    }
    out.origin_x = origin_x;
    out.origin_y = origin_y;
    out.precise = precise;
    return out;
  };
}

void solid_fill(Image& img, int) { img.fill(white); }

void ring(Image& img, int) {
  img.fill(white);
  img.fill_rect(2, 2, 12, 12, transparent);
}

void corner_per_frame(Image& img, int f) {
  if (f == 0) img.fill_rect(0, 0, 2, 2, white);
  else img.fill_rect(14, 14, 2, 2, white);
}

}  // namespace

void define_test_game(GameDef& def) {
  def.kinds.add<probe_object>().touch<wall_object>().touch<coin_base>();
  def.kinds.add<keeper_object>();
  def.kinds.add<changed_object>();
  def.kinds.add<greeter_object>();
  def.kinds.add<gold_seeker_object>().touch<gold_coin_object>();
  def.kinds.add<pad_reader_object>();
  // coin_base is abstract, so it is added as a group and not as a kind that could be created.
  def.kinds.add_group<coin_base>();
  def.kinds.add<gold_coin_object>();
  def.kinds.add<big_gold_coin_object>();
  def.kinds.add<silver_coin_object>();
  def.kinds.add<wall_object>();

  def.sprites.define("box16", frames_of(1, 16, 16, solid_fill));
  def.sprites.define("centred16", frames_of(1, 16, 16, solid_fill, 8, 8));
  def.sprites.define("anim10", frames_of(10, 4, 4, solid_fill));
  def.sprites.define("dot2", frames_of(1, 2, 2, solid_fill));
  def.sprites.define("ring16", frames_of(1, 16, 16, ring, 0, 0, true));
  def.sprites.define("corners16", frames_of(2, 16, 16, corner_per_frame));
  def.sprites.define("precise_corners16", frames_of(2, 16, 16, corner_per_frame, 0, 0, true));

  def.sounds.define("beep", [] {
    SoundSpec spec;
    spec.tones.push_back(Tone{});
    return spec;
  });

  auto labelled = [](const char* label, double timer0 = 0) {
    return [=](Instance& i) {
      // The cast is unchecked, so this setup may be given only to places of probe_object or a kind
      // derived from it.
      auto& p = static_cast<probe_object&>(i);
      p.label = label;
      p.timer[0] = timer0;
    };
  };
  def.rooms.add({.name = "first_room"}).place<probe_object>(0, 0, labelled("first", 1));
  def.rooms.add({.name = "empty_room"});
  def.rooms.add({.name = "kept_room", .kept = true}).place<probe_object>(0, 0, labelled("kept"));
  def.rooms.add({.name = "fresh_room"}).place<probe_object>(0, 0, labelled("fresh", 1));
  def.rooms.add({.name = "arrival_room"})
      .place<greeter_object>(0, 0)
      .place<probe_object>(0, 0, labelled("placed"));
}

namespace {
GameDef& defined(GameDef& def) {
  define_test_game(def);
  return def;
}
}  // namespace

TestGame::TestGame(std::string_view room) : world(defined(def)) {
  probe_log().clear();
  world.canvas().set_rasterize(false);
  world.start_in(room);
}

void TestGame::run(int steps) {
  for (int s = 0; s < steps; ++s) world.step();
}

probe_object* TestGame::probe(const std::string& label, double x, double y) {
  auto* p = world.create<probe_object>(x, y);
  // Set only after create returns, so anything the probe logs while being made stands under "new".
  p->label = label;
  return p;
}

std::vector<std::string> TestGame::events(const std::string& label) const {
  std::vector<std::string> out;
  // The colon belongs to the prefix, so that "a" does not match the entries of "ab".
  for (const std::string& e : probe_log())
    if (label.empty() || e.rfind(label + ":", 0) == 0) out.push_back(e);
  return out;
}

std::vector<int> TestGame::steps_logging(const std::string& entry, int steps) {
  std::vector<int> found;
  for (int s = 1; s <= steps; ++s) {
    // Cleared for each step, so that a match belongs to step s; afterwards the log holds just the
    // last step. An entry logged twice in one step yields its number twice.
    probe_log().clear();
    world.step();
    for (const std::string& e : probe_log())
      if (e == entry) found.push_back(s);
  }
  return found;
}

}  // namespace engine_test
