// The title, the start lights, the finish car and the congratulations.
#include "arcade/road_race/scenes.h"

#include "arcade/road_race/control.h"
#include "arcade/road_race/depths.h"
#include "arcade/shared/arcade_game.h"
#include "arcade/shared/arcade_games.h"
#include "core/text.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double prompt_steps = 20;
constexpr double centre_x = 400, title_y = 120, subtitle_y = 252, prompt_y = 310;
constexpr double finish_car_speed = 3;
constexpr double ending_steps = 430, ending_text_y = 72;
// Steps after its creation at which the light shows frames 1, 2 and 3, and the race starts.
constexpr double light_steps[] = {100, 180, 260, 340};

// Stops the animation on the first picture. The frame then changes only when code sets it, as the
// traffic light does.
void still(engine::Instance& i, const char* sprite) {
  i.set_sprite(sprite);
  i.image_speed = 0;
  i.frame = 0;
}

}  // namespace

// ---------------------------------------------------------------- title

void vgracetitle_object::on_create() {
  clear_town_actors(*this);
  // Starting at 0 keeps the prompt hidden for the first 20 steps; a full blink takes 40.
  blink = 0;
  timer[0] = prompt_steps;
}

void vgracetitle_object::on_timer(int n) {
  if (n != 0) return;
  blink = blink == 0 ? 1 : 0;
  // Set again on each run, or the prompt would change once and then stay as it is.
  timer[0] = prompt_steps;
}

void vgracetitle_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire) return;
  play("select2_sound");
  world().goto_next();
}

void vgracetitle_object::on_draw(engine::Canvas& c) {
  draw_text_in(c, *this, "vgracetitle1_font", centre_x, title_y, "KING", engine::yellow,
               engine::Align::center);
  draw_text_in(c, *this, "vgracetitle2_font", centre_x, subtitle_y, "OF THE ROAD", engine::red,
               engine::Align::center);
  if (blink == 1)
    draw_text(c, *this, centre_x, prompt_y, "PRESS  E  TO  START", engine::white,
              engine::Align::center);
}

// ---------------------------------------------------------------- start lights

void vgracebegincontrol_object::on_create() {
  create<vgiconbegin_object>(2, 8);
  create<vgdistance_object>(6, 8);
  create<vgracebarbegin_object>(400, 380);
}

void vgtrafficlight_object::on_create() {
  still(*this, "vgtrafficlight_sprite");
  // All four timers are started together, so the delays count from creation and not from one
  // another.
  for (int n = 0; n < 4; ++n) timer[n] = light_steps[n];
}

// Timers 0 to 2 show frames 1 to 3, and timer 3 leaves the room. The next room is the race because
// road_race_rooms lists it after the lights.
void vgtrafficlight_object::on_timer(int n) {
  if (n == 3) return world().goto_next();
  frame = n + 1;
  // The higher beep comes with the third light at step 260, which is 80 steps before the race
  // starts.
  play(n == 2 ? "trafficlight2_sound" : "trafficlight1_sound");
}

vgcarplayerbegin_object::vgcarplayerbegin_object() { depth = player_depth; }
void vgcarplayerbegin_object::on_create() { still(*this, "vgcarred_sprite"); }

vgracebarbegin_object::vgracebarbegin_object() { depth = display_depth; }
void vgracebarbegin_object::on_create() { still(*this, "vgracebar_sprite"); }

vgiconbegin_object::vgiconbegin_object() { depth = display_depth - 1; }
void vgiconbegin_object::on_create() { still(*this, "vgicon_sprite"); }

// ---------------------------------------------------------------- the finish car

vgcarplayerfinish_object::vgcarplayerfinish_object() { depth = player_depth; }

// The engine of the car it takes over from keeps running.
void vgcarplayerfinish_object::on_create() {
  // Picks the first picture from the place where the car was created; on_step takes over from
  // there.
  set_sprite(x == centre_x ? "vgcarred_sprite"
             : x < centre_x ? "vgcarredturnright_sprite"
                            : "vgcarredturnleft_sprite");
  image_speed = 0.25;
  // on_step moves the car by changing x and y directly, so any engine speed left here would be
  // added to that movement.
  hspeed = vspeed = 0;
  friction = 0;
}

void vgcarplayerfinish_object::on_step() {
  const char* picture = "vgcarred_sprite";
  // Sideways movement comes first and the climb starts once the car is centred. Nothing here ends
  // the climb.
  if (engine::near(x, centre_x)) {
    x = centre_x;
    y -= finish_car_speed;
  } else if (x < centre_x) {
    picture = "vgcarredturnright_sprite";
    // Stops at the centre instead of passing it. From 398 a full step would reach 401 and the next
    // would return to 398, so the car would swing about the centre and not drive off.
    x = x + finish_car_speed > centre_x ? centre_x : x + finish_car_speed;
  } else {
    picture = "vgcarredturnleft_sprite";
    x = x - finish_car_speed < centre_x ? centre_x : x - finish_car_speed;
  }
  // Sets the sprite only when the direction changes, not on every step.
  if (!shows(picture)) set_sprite(picture);
}

// ---------------------------------------------------------------- congratulations

void vgraceending_object::on_create() { timer[0] = ending_steps; }

// The 430 steps run without any key handling here, so the text cannot be skipped from this object.
void vgraceending_object::on_timer(int n) {
  if (n == 0) all_games_won_check(*this);
}

void vgraceending_object::on_draw(engine::Canvas& c) {
  draw_text_in(c, *this, "vgracetitle2_font", centre_x, ending_text_y, "CONGRATULATIONS!",
               engine::white, engine::Align::center);
}

void vgdriver_object::on_create() {
  set_sprite("vgdriver_sprite");
  // At this rate a picture lasts 20 steps.
  image_speed = 0.05;
  frame = 0;
}

}  // namespace coinville
