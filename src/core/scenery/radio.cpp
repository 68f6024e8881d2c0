/*
 * Runs the radio on two independent timers, one for the tune and one for the note pictures. Each
 * is set again when it fires, which keeps both going. Each picture is an instance of its own that
 * destroys itself when its single timer ends.
 */
#include "core/scenery/radio.h"

#include "core/town_melody.h"
#include "core/var_names.h"
#include "engine/random.h"

namespace coinville {

namespace {

enum Timer { note_picture_timer = 0, note_timer = 1 };
// A picture lives for less than the gap to the next, so they don't overlap: the first appears at
// step 10 and goes at 40, the second comes at 60.
constexpr double first_picture_steps = 10, picture_steps = 50, note_life_steps = 30;

}  // namespace

void radio_object::on_create() {
  set_sprite("radio_sprite");
  frame = 0;
  image_speed = 0;
  musicplay = 0;
  timer[note_picture_timer] = first_picture_steps;
  timer[note_timer] = town_melody::steps_per_note;
}

void radio_object::on_timer(int n) {
  if (n == note_timer) {
    town_melody::play_next(*this, musicplay);
    timer[note_timer] = town_melody::steps_per_note;
  }
  if (n == note_picture_timer) {
    // Somewhere in a box above the radio: 30 either side, 40 to 70 up.
    const double dx = random().real(60) - 30;
    const double dy = random().real(30) - 70;
    create<music_object>(x + dx, y + dy);
    timer[note_picture_timer] = picture_steps;
  }
}

void radio_object::bind(engine::VarVisitor& v) { v(NAMED(musicplay)); }

void place_radio(engine::RoomDef& room, double x) { room.place<radio_object>(x, 288); }

void music_object::on_create() {
  musicselect = random().integer(1, 2);
  set_sprite(musicselect == 1 ? "music1_sprite" : "music2_sprite");
  frame = 0;
  image_speed = 0.1;
  timer[0] = note_life_steps;
}

void music_object::on_timer(int n) {
  if (n == 0) destroy();
}

void music_object::bind(engine::VarVisitor& v) { v(NAMED(musicselect)); }

}  // namespace coinville
