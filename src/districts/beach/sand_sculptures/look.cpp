// Both visits' arrival at the row and "GET  READY", and the first visit's look: the hero
// looks from side to side while the time bar runs out, then walks back up to beach07.
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double facing_row_frame = 3;  // of herowalkup_sprite: standing, seen from behind
constexpr double look_hold = 150, look_turn = 10;
constexpr double look_rate = 7;  // of the bar's counter, per step: 858 steps

// The look's cycle: each timer shows a frame of herolook_sprite (0 left, 1 ahead, 2 right)
// and sets the next timer.
struct look_beat {
  double frame;
  int next;
  double hold;
};
constexpr look_beat look_cycle[] = {{1, 1, look_turn}, {2, 2, look_hold}, {1, 3, look_turn}, {0, 0, look_hold}};

}  // namespace

// ---------------------------------------------------------------- the walk down and the look

void sandherostart_object::on_create() {
  herolook = random().integer(1, 2);
  sandintrocreate = 0;
  walk(heading::down);
  frame = 0;
}

void sandherostart_object::on_step() {
  hero_standin::on_step();
  if (!exists<sandintro_object>() && engine::near(y, sand_hero_y) && sandintrocreate == 0) {
    sandintrocreate = 1;
    create<sandintro_object>(0, 0);
    stand("herowalkup_sprite", facing_row_frame);
  }
  if (shows("herowalkup_sprite") && engine::below(y, 0)) leave();
}

void sandherostart_object::start_look() {
  stand("herolook_sprite", herolook == 1 ? 0 : 2);
  if (herolook == 1) timer[0] = look_hold;
  else timer[2] = look_hold;
}

void sandherostart_object::on_timer(int n) {
  if (n < 0 || n > 3 || !exists<sandbar_object>()) return;
  const look_beat& beat = look_cycle[n];
  frame = beat.frame;
  timer[beat.next] = beat.hold;
}

void sandherostart_object::walk_out() {
  frame = 0;
  walk(heading::up);
}

// Up and out to beach07, where the sculptor's host brings the hero back in; the surf ends.
void sandherostart_object::leave() {
  write(&sandbegin_object::sandcount, 1);
  destroy_all<wavewater_object>();
  destroy_all<wavefoam_object>();
  destroy_all<wavesand_object>();
  destroy();
  world().goto_room("beach07");
}

void sandherostart_object::bind(engine::VarVisitor& v) {
  v("herolook", herolook)("sandintrocreate", sandintrocreate);
}

// ---------------------------------------------------------------- "GET  READY"

void sandintro_object::start_challenge() {
  sandherostart_object* walker = first<sandherostart_object>();
  if (read(&sandbegin_object::sandcount) == 0) {
    create<sandbar_object>(challenge_timebar::at_x, challenge_timebar::at_y);
    if (walker) walker->start_look();
  } else if (walker) {
    create<sandhero_object>(walker->x, walker->y);
    walker->destroy();
  }
}

// ---------------------------------------------------------------- the time bar

void sandbar_object::on_create() {
  challenge_timebar::on_create();
  sandtime = challenge_time;
}

void sandbar_object::on_step() {
  sandtime -= look_rate;
  challenge_timebar::on_step();
  if (!engine::below(sandtime, 0)) return;
  if (sandherostart_object* walker = first<sandherostart_object>()) walker->walk_out();
  destroy();
}

void sandbar_object::bind(engine::VarVisitor& v) { v("sandtime", sandtime); }

}  // namespace coinville
