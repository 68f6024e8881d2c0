/*
 * Runs the closing rooms on step timers and registers them. The show's controller makes the
 * pictures one after another and counts them; each picture picks its frame from that count, drifts
 * left and destroys itself. When none is left, the controller goes on to the crowd or straight to
 * the card, and timers carry the later rooms forward to the restart. The moves by goto_next rely
 * on the order in which the rooms are added.
 */
#include "core/ending/ending.h"

#include "core/ending/closing_pictures.h"
#include "core/ending/ending_art.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/town_melody.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double picture_start_x = 1030, picture_y = 200;
constexpr double picture_gone_x = -230;  // past the left edge with its frame
constexpr double steps_per_picture = 500;
constexpr double crowd_flip_steps = 15, crowd_steps = 430, card_steps = 430, black_steps = 100;

enum ShowTimer { next_picture = 0, next_note = 1 };
enum CrowdTimer { flip = 0, leave = 1 };

}  // namespace

// ---------------------------------------------------------------- the picture show

void endingcontrol_object::on_create() {
  musicplay = 0;
  picture = 0;
  // The first picture has to exist before the first on_step, which takes a room without pictures
  // for the end of the show.
  create<endingpictures_object>(picture_start_x, picture_y);
  timer[next_picture] = steps_per_picture;
  timer[next_note] = town_melody::steps_per_note;
}

void endingcontrol_object::on_timer(int n) {
  if (n == next_note) {
    town_melody::play_next(*this, musicplay);
    timer[next_note] = town_melody::steps_per_note;
  } else if (n == next_picture) {
    // Counted before the create, because the new picture reads this number in its on_create.
    picture += 1;
    create<endingpictures_object>(picture_start_x, picture_y);
    // At picture 18 the timer is set once more; picture 19 is the last and leaves it unset.
    if (picture < closing_pictures::count - 1) timer[next_picture] = steps_per_picture;
  }
}

void endingcontrol_object::on_step() {
  // A picture lives for about 1260 steps and a new one comes every 500, so none is left only after
  // the last has gone.
  if (exists<endingpictures_object>()) return;
  // The crowd room follows in the room order; it is only for a player who won everything.
  if (closing_pictures::all_won(first<control_object>()))
    world().goto_next();
  else
    world().goto_room("endingtext");
}

void endingcontrol_object::bind(engine::VarVisitor& v) { v(NAMED(picture))(NAMED(musicplay)); }

void endingpictures_object::on_create() {
  set_sprite("endingpictures_sprite");
  const int k = engine::whole(read(&endingcontrol_object::picture));
  frame = closing_pictures::frame_of(first<control_object>(), k);
  image_speed = 0;
  hspeed = -1;
}

void endingpictures_object::on_step() {
  if (engine::below(x, picture_gone_x)) destroy();
}

// ---------------------------------------------------------------- the rooms after it

void endingcrowd_object::on_create() {
  set_sprite("endingcrowd_sprite");
  frame = 0;
  image_speed = 0;
  timer[flip] = crowd_flip_steps;
  // At 15 steps a flip, the crowd changes its pose 28 times within these 430 steps.
  timer[leave] = crowd_steps;
}

void endingcrowd_object::on_timer(int n) {
  if (n == flip) {
    frame = engine::whole(frame) == 0 ? 1 : 0;
    timer[flip] = crowd_flip_steps;
  } else if (n == leave) {
    world().goto_next();
  }
}

void endingtextcontrol_object::on_create() { timer[0] = card_steps; }
void endingtextcontrol_object::on_timer(int) { world().goto_next(); }

void endingblackcontrol_object::on_create() { timer[0] = black_steps; }
void endingblackcontrol_object::on_timer(int) { world().restart_game(); }

// ---------------------------------------------------------------- definition

void define_ending(engine::GameDef& def) {
  add_kinds<endingcontrol_object, endingpictures_object, endingcrowd_object,
            endingtextcontrol_object, endingblackcontrol_object>(def.kinds);
  define_ending_art(def);

  engine::RoomDef show{.name = "ending", .background = paint_show_backdrop};
  show.place<endingcontrol_object>(0, 0);
  def.rooms.add(std::move(show));

  // The crowd room and the black room are only ever reached as the next room.
  engine::RoomDef crowd{.name = "endingcrowd", .background = paint_crowd_backdrop};
  crowd.place<endingcrowd_object>(400, 400);  // the crowd stands along the bottom
  def.rooms.add(std::move(crowd));

  // closing_card keeps a reference to def and looks up the font when it paints, so def must
  // outlive the painter.
  engine::RoomDef card{.name = "endingtext", .background = closing_card(def)};
  card.place<endingtextcontrol_object>(0, 0);
  def.rooms.add(std::move(card));

  engine::RoomDef black{.name = "endingblack", .clear = engine::black};
  black.place<endingblackcontrol_object>(0, 0);
  def.rooms.add(std::move(black));
}

}  // namespace coinville
