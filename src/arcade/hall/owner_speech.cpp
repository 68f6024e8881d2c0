/*
 * Runs the speech room. The talk control hands its lines to the talk code it is built on, and the
 * last entry is a method in place of a text, so the talk ends by calling end_speech. That method
 * starts the hero's timers and removes the arrow and the control itself. From then on the hero
 * drives the room alone, flipping between two frames until the closing timer changes the room.
 */
#include "arcade/hall/owner_speech.h"

#include "arcade/hall/hall_art.h"
#include "core/kinds.h"
#include "core/still_picture.h"

namespace coinville {

namespace {

constexpr double talkarrow_x = 750, talkarrow_y = 384;
constexpr double cheer_flip = 15, closing_after = 430;
// Indexes into the hero's timer array; on_timer gets the same numbers back as n.
enum HeroTimer { cheer_up = 0, cheer_down = 1, closing = 2 };

const talk_lines speech = {
    {0, "WOW!  YOU  REALLY  DID  IT!  ALL  FOUR  GAMES!"},
    {1, "NOBODY  HAS  EVER  PLAYED  LIKE  THAT  IN  HERE!"},
    {2, "OH,  EXCUSE  ME.  I  GOT  A  LITTLE  CARRIED  AWAY."},
    {3, "ALLOW  ME  TO  INTRODUCE  MYSELF."},
    {4, "I  AM  ROLLO  PIMBRICK,  THE  OWNER  OF"},
    {5, "THIS  ARCADE  HALL,  AND  THE  MAKER  OF"},
    {6, "EVERY  GAME  THAT  YOU  HAVE  PLAYED  HERE."},
    {7, "AND  I  AM  VERY  GLAD  TO  SAY"},
    {8, "THAT  YOU  ARE  THE  FIRST  PERSON"},
    {9, "TO  MASTER  EVERY  ONE  OF  THEM."},
    {10, "YOU  TRULY  ARE  AN  EMBERTOCK!"},
    {11, &arcadeendingcontrol_object::end_speech},
};

}  // namespace

const talk_lines& arcadeendingcontrol_object::lines() const { return speech; }

void arcadeendingcontrol_object::on_step() {
  // Without this flag every step would add another arrow.
  if (talkarrow != 0) return;
  talkarrow = 1;
  create<talkarrow2_object>(talkarrow_x, talkarrow_y);
}

void arcadeendingcontrol_object::end_speech() {
  each<heroending_object>([](heroending_object& hero) {
    show_still(hero, "herowin_sprite");
    // cheer_down is not set here, since on_timer starts it. Frame 1 shows 15 steps from now, frame
    // 0 at 30, and so on: 28 flips fit in before closing fires at 430.
    hero.timer[cheer_up] = cheer_flip;
    hero.timer[closing] = closing_after;
  });
  destroy_all<talkarrow2_object>();
  destroy();
}

void heroending_object::on_timer(int n) {
  if (n == cheer_up) {
    frame = 1;
    timer[cheer_down] = cheer_flip;
  } else if (n == cheer_down) {
    frame = 0;
    timer[cheer_up] = cheer_flip;
  } else if (n == closing) {
    world().goto_room("ending");
  }
}

void arcadeowner_object::on_create() {
  set_sprite("arcadeowner_sprite");
  frame = 0;
  image_speed = 0.1;
}

void define_owner_speech(engine::GameDef& def) {
  add_kinds<arcadeendingcontrol_object, heroending_object, arcadeowner_object>(def.kinds);
}

engine::RoomDef owner_speech_room() {
  engine::RoomDef room{.name = "arcadeending",
                       .background = hall_art::hall_backdrop({}, {{250, true}, {550, true}})};
  room.place<arcadeendingcontrol_object>(0, 0);
  room.place<heroending_object>(320, 256, [](engine::Instance& hero) {
    show_still(hero, "herostandright_sprite");
  });
  room.place<arcadeowner_object>(480, 256);
  return room;
}

}  // namespace coinville
