/*
 * Builds one game definition on first use and hands out that same object afterwards. Its rooms are
 * all marked kept, and each holds a grid of movers that bounce inside the room and count their
 * touches and animation laps. visit_every_room starts the world itself, steps once in each further
 * room, then goes back to room 0, so it wants a world that has not been started.
 */
#include "bench_game.h"

namespace bench {

namespace {

using namespace engine;

class mover_object : public Instance {
  COINVILLE_KIND(mover_object)
 public:
  double touches = 0, laps = 0;
  void on_create() override {
    set_sprite("mover");
    image_speed = 0.25;
    hspeed = random().real(6) - 3;
    vspeed = random().real(6) - 3;
  }
  void on_step() override {
    if (x < 12 || x > 788) hspeed = -hspeed;
    if (y < 12 || y > 388) vspeed = -vspeed;
  }
  void on_touch(Instance&) override { touches += 1; }
  void on_animation_end() override { laps += 1; }
  void bind(VarVisitor& v) override { v("touches", touches)("laps", laps); }
};

SpriteFrames mover_frames() {
  SpriteFrames s;
  for (int f = 0; f < 4; ++f) {
    Image frame(24, 24);
    // The box narrows from the left only: its right edge stays at (2 + f) + (20 - f) = 22 in all
    // frames.
    frame.fill_rect(2 + f, 2, 20 - f, 20, Color::rgb(0x3a7bd5 + f * 0x101010));
    s.frames.push_back(std::move(frame));
  }
  s.origin_x = s.origin_y = 12;
  return s;
}

void paint_background(Image& image) {
  for (int y = 0; y < image.height(); ++y)
    image.fill_rect(0, y, image.width(), 1, Color::rgb(0x87ceeb - (y / 8) * 0x010101));
}

}  // namespace

std::string bench_room_name(int index) { return "room" + std::to_string(index); }

GameDef& bench_game() {
  static GameDef def = [] {
    GameDef d;
    d.kinds.add<mover_object>().touch<mover_object>();
    d.sprites.define("mover", mover_frames);
    for (int r = 0; r < bench_rooms; ++r) {
      RoomDef room{.name = bench_room_name(r), .kept = true, .background = paint_background};
      // Twenty movers to a row: the last, n = 199, stands at 20 + 19 * 38 = 742, 20 + 9 * 38 =
      // 362, inside the bounce limits.
      for (int n = 0; n < movers_per_room; ++n)
        room.place<mover_object>(20 + (n % 20) * 38, 20 + (n / 20) * 38);
      d.rooms.add(std::move(room));
    }
    return d;
  }();
  return def;
}

void visit_every_room(World& world) {
  world.start();
  for (int r = 1; r < bench_rooms; ++r) {
    world.goto_room(r);
    world.step();
  }
  world.goto_room(0);
  world.step();
}

}  // namespace bench
