// The story and the ending scenes.
#include "arcade/alien_maze/scenes.h"

#include "arcade/alien_maze/control.h"
#include "arcade/shared/arcade_games.h"
#include "core/game_state.h"
#include "core/text.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Plays the story and the ending scenes on step timers and positions, each object moving itself.
// In the story the introduction makes three bandits, then the ship, then the alien, whose exit at
// the right leads to the next room; pressing fire goes there at once. The door and the ship ask
// in_story which setting they are in, so the introduction must already exist when they are
// created. The ending scenes move on by timer, or once the ship has flown off the top.
constexpr const char* title_font = "vgracetitle2_font";
constexpr const char* story_tune = "vgalienstory_sound";
constexpr double walk_y = 316, walk_speed = 2, figure_animation = 0.125;

enum story_timers { line_off_timer, ship_timer, second_line_timer, alien_timer };

bool in_story(const engine::Instance& by) { return by.exists<vgalienintroduction_object>(); }

// The story's room ends, by fire or with the alien walking out, and its two tracks with it.
void leave_story(const engine::Instance& by) {
  by.stop(story_tune);
  by.stop("ufolanding_sound");
  by.world().goto_next();
}

// A walker's footstep, on every frame that is exactly 1.
void footstep(const engine::Instance& walker) {
  // The walkers' frame moves by figure_animation, 0.125 a step, so it meets 1 on a single step of
  // each cycle; a speed such as 0.3 would go from 0.9 to 1.2 and make no sound.
  if (engine::near(walker.frame, 1)) walker.play("mazestep_sound");
}

}  // namespace

// ---------------------------------------------------------------- the story

void vgalienintroduction_object::on_create() {
  textappear = 1;
  play(story_tune, true);
  const double bandits[][2] = {{-30, 0}, {-80, 1}, {-130, 0}};
  for (const auto& bandit : bandits) {
    // Set before create, because the new bandit copies it in its on_create; the middle one alone
    // gets 1, so one set of footsteps is heard.
    guardposition = bandit[1];
    create<vgguardstart_object>(bandit[0], walk_y);
  }
  timer[line_off_timer] = 450;
  // The last bandit needs 466 steps from -130 to pass 800 at 2 px a step, so the ship is made as
  // he leaves.
  timer[ship_timer] = 460;
}

void vgalienintroduction_object::on_timer(int n) {
  switch (n) {
    case line_off_timer:
      textappear = 0;
      timer[second_line_timer] = 50;
      break;
    case ship_timer:
      create<vgspaceship_object>(400, -100);
      // The ship takes 195 steps from -100 down to 290, so the alien appears about 93 steps after
      // it lands.
      timer[alien_timer] = 288;
      break;
    case second_line_timer: textappear = 2; break;
    case alien_timer:
      if (auto* ship = first<vgspaceship_object>()) {
        ship->set_sprite("vgspaceshipempty_sprite");
        ship->frame = 0;
        ship->image_speed = 0;
      }
      create<vgalienstart_object>(400, walk_y);
      break;
    default: break;
  }
}

void vgalienintroduction_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::fire) leave_story(*this);
}

void vgalienintroduction_object::on_draw(engine::Canvas& c) {
  const char* line = textappear == 1   ? "THE  SPACE  BANDITS  HAVE  PLUNDERED  YOUR  PLANET!"
                     : textappear == 2 ? "IT'S  TIME  TO  PAY  THEM  A  VISIT!"
                                       : nullptr;
  if (line) draw_text(c, *this, 400, 362, line, engine::white, engine::Align::center);
}

void vgdoor_object::on_create() {
  set_sprite("vgdoor_sprite");
  image_speed = 0;
  if (in_story(*this)) timer[0] = 250;
}

// Timer 0 starts the door rising and timer 1 stops it: 50 steps at 2 px lift it by 100 px. Outside
// the story neither is set and the door stays still.
void vgdoor_object::on_timer(int n) {
  if (n == 0) {
    vspeed = -2;
    play("door_sound");
    timer[1] = 50;
  } else {
    vspeed = 0;
  }
}

void vgguardstart_object::on_create() {
  stepsound = read(&vgalienintroduction_object::guardposition);
  set_sprite("vgguardbag_sprite");
  // The flag doubles as the starting frame, which puts the heard bandit out of step with the other
  // two.
  frame = stepsound;
  image_speed = figure_animation;
  hspeed = walk_speed;
}

void vgguardstart_object::on_step() {
  if (stepsound == 1) footstep(*this);
  if (x > 800) destroy();
}

void vgspaceship_object::on_create() {
  set_sprite("vgspaceship_sprite");
  frame = 0;
  image_speed = 0;
  shipmove = 0;
  if (in_story(*this)) {
    vspeed = 2;
    timer[0] = 30;
  } else {
    // The animation starts at step 100 and the lift-off follows 16 steps later, time for four
    // frames at 0.25 a step.
    timer[1] = 100;
    timer[2] = 116;
  }
}

void vgspaceship_object::on_timer(int n) {
  if (n == 0) {
    play("ufolanding_sound");
  } else if (n == 1) {
    frame = 1;
    image_speed = 0.25;
  } else {
    vspeed = -4;
    play("ufotakeoff_sound");
  }
}

void vgspaceship_object::on_step() {
  if (in_story(*this)) {
    // Moves of 2 px from -100 meet 290 exactly. shipmove keeps the landing from repeating on each
    // later step while the ship rests there.
    if (shipmove == 0 && engine::near(y, 290)) {
      shipmove = 1;
      vspeed = 0;
      play("bounce_sound");
      frame = 1;
      image_speed = 0.25;
    }
  } else if (y < -100) {
    world().goto_next();
  }
}

void vgspaceship_object::on_animation_end() {
  frame = 0;
  image_speed = 0;
}

void vgalienstart_object::on_create() {
  set_sprite("vgalienwalkright_sprite");
  frame = 0;
  image_speed = figure_animation;
  hspeed = walk_speed;
}

void vgalienstart_object::on_step() {
  footstep(*this);
  if (x <= 800) return;
  destroy();
  leave_story(*this);
}

// ---------------------------------------------------------------- the ending

void vgalienending_object::on_create() {
  blink = 0;
  timer[0] = 20;
  // The title flips every 20 steps, first on at step 20, so it shows eight times before the room
  // ends.
  timer[1] = 320;
}

void vgalienending_object::on_timer(int n) {
  if (n == 1) {
    world().goto_next();
    return;
  }
  if (blink == 0) {
    blink = 1;
    play("select1_sound");
  } else {
    blink = 0;
  }
  timer[0] = 20;
}

void vgalienending_object::on_draw(engine::Canvas& c) {
  if (blink == 1)
    draw_text_in(c, *this, title_font, 400, 178, "ALL  LEVELS  CLEARED", engine::yellow,
                 engine::Align::center);
}

// The three sit out of step: each starts on its own frame.
void vgguardending_object::on_create() {
  set_sprite("vgguardsit_sprite");
  frame = x < 150 ? 1 : x < 400 ? 3 : 2;
  image_speed = 0.1;
}

void vgroboguardending_object::on_create() {
  set_sprite("vgroboguardsit_sprite");
  frame = 0;
  image_speed = 0.1;
}

void vgalienendingfinal_object::on_create() {
  create<vgspaceshipending_object>(400, 400);
  timer[0] = 300;
}

// Each letter shows once the ship has risen 54 px above its row: END first, then THE.
void vgalienendingfinal_object::on_draw(engine::Canvas& c) {
  struct letter {
    const char* text;
    double y, uncovered_below;
  };
  // Each limit is y + 54: D at 298 shows once the ship is above 352, 13 steps after it leaves 400
  // at 4 px a step.
  constexpr letter letters[] = {{"T", 58, 112}, {"H", 98, 152}, {"E", 138, 192},
                                {"E", 218, 272}, {"N", 258, 312}, {"D", 298, 352}};
  const auto* ship = first<vgspaceshipending_object>();
  // With no ship the height counts as 0, which is under each limit, so all six letters show.
  const double ship_y = ship ? ship->y : 0;
  for (const letter& l : letters)
    if (ship_y < l.uncovered_below)
      draw_text_in(c, *this, title_font, 400, l.y, l.text, engine::yellow, engine::Align::center);
}

void vgspaceshipending_object::on_create() {
  set_sprite("vgspaceship_sprite");
  frame = 0;
  image_speed = 0;
  vspeed = -4;
}

void vgalienblink_object::on_create() {
  set_sprite("vgalienblink_sprite");
  frame = 0;
  image_speed = 0;
  timer[0] = 100;
}

// Each timer arms the next: the three pictures last 100, 20 and 100 steps, and the result follows
// at step 220.
void vgalienblink_object::on_timer(int n) {
  if (n == 0) {
    frame = 1;
    timer[1] = 20;
  } else if (n == 1) {
    frame = 2;
    timer[2] = 100;
  } else {
    destroy_all<vgaliencontrol_object>();
    // Set before the check below, so that the check runs with this win already recorded.
    if (auto* state = first<control_object>()) state->vgalienwin = 1;
    all_games_won_check(*this);
  }
}

}  // namespace coinville
