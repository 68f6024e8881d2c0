// The title, the intermission and GAME OVER.
#include "arcade/alien_maze/control.h"

#include "core/game_state.h"
#include "core/text.h"

namespace coinville {

namespace {
constexpr double prompt_blink_steps = 20;
constexpr const char* title_font = "vgracetitle2_font";
}  // namespace

void vgalientitle_object::on_create() {
  clear_town_actors(*this);
  blink = 0;
  timer[0] = prompt_blink_steps;
}

// Starts at 0, so the prompt first appears after 20 steps, then shows and hides for 20 steps each.
// The timer must be armed again here or the blinking stops.
void vgalientitle_object::on_timer(int) {
  blink = blink == 1 ? 0 : 1;
  timer[0] = prompt_blink_steps;
}

void vgalientitle_object::on_draw(engine::Canvas& c) {
  draw_text_in(c, *this, title_font, 400, 153, "ALIEN", engine::yellow, engine::Align::center);
  draw_text_in(c, *this, title_font, 400, 203, "ZAZERE", engine::yellow, engine::Align::center);
  if (blink == 1)
    draw_text(c, *this, 400, 310, "PRESS  E  TO  START", engine::white, engine::Align::center);
}

// A new credit always starts in world 1 with three lives.
void vgalientitle_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire) return;
  play("select2_sound");
  // The state object is persistent and may already exist, so it is reused and both fields are
  // reset. This has to happen before goto_next, because later rooms read them.
  auto* state = first<vgaliencontrol_object>();
  if (!state) state = create<vgaliencontrol_object>(0, 0);
  // Counts reserves only: these two and the alien in play make the three lives.
  state->alienlife = 2;
  state->bosslevel = 0;
  world().goto_next();
}

// Cuts short the 300-step timer set in on_create, which makes the same move.
void vgintermissioncontrol_object::on_key_pressed(engine::Key k) {
  if (k == engine::Key::fire) world().goto_next();
}

void vgintermissioncontrol_object::on_draw(engine::Canvas& c) {
  const double level = read(&vgaliencontrol_object::bosslevel);
  // Only 0, 2 and 4 have a threat; for other values the line stays null and nothing is drawn.
  const char* line = level == 0   ? "HOLD  IT  RIGHT  THERE,  INTRUDER!"
                     : level == 2 ? "DID  YOU  REALLY  THINK  YOU  COULD  BEAT  ME?"
                     : level == 4 ? "YOU'VE  COME  FAR,  BUT  IT  ENDS  HERE!"
                                  : nullptr;
  if (line) draw_text(c, *this, 400, 362, line, engine::white, engine::Align::center);
}

void vgintermission_object::on_create() {
  set_sprite("vgintermission_sprite");
  frame = 0;
  image_speed = 0;
  timer[0] = random().integer(10, 30);
}

// Frame 1 for 4 steps, then frame 0 for a new random wait.
void vgintermission_object::on_timer(int n) {
  // The two timers take turns, each arming the other, so only one runs at a time.
  if (n == 0) {
    frame = 1;
    timer[1] = 4;
  } else {
    frame = 0;
    timer[0] = random().integer(10, 30);
  }
}

void vgaliengameover_object::on_start() {
  if (auto* state = first<control_object>()) state->vgalienwin = 2;
}

void vgaliengameover_object::on_end() {
  // Being persistent, the state would outlive the game if it were not removed here.
  destroy_all<vgaliencontrol_object>();
  destroy();
  back_to_hall(*this);
}

}  // namespace coinville
