// The pieces that the cabinet video games share.
#include "arcade/shared/arcade_game.h"

#include "core/challenge.h"
#include "core/clouds.h"
#include "core/hero.h"
#include "core/talk.h"
#include "core/text.h"

namespace coinville {

namespace {
// A derived banner with timers of its own must use other numbers and pass these two on to
// `arcade_banner::on_timer`.
constexpr int end_timer = 0, blink_timer = 1;
constexpr double banner_x = 400, banner_y = 180;
}  // namespace

// Both views are kept without copying their characters, so the text and the sound name must
// outlive the banner, as string literals do.
arcade_banner::arcade_banner(std::string_view text, std::string_view sound)
    : text_(text), sound_(sound) {
  depth = text_depth;
}

void arcade_banner::on_create() {
  getreadycolor = 0;
  play(sound_);
  timer[end_timer] = banner_steps;
  timer[blink_timer] = blink_steps;
  // Called last, so that a derived banner can still change the phase and timers set above.
  on_start();
}

void arcade_banner::on_timer(int n) {
  if (n == blink_timer) {
    // The phase runs 0, 1, 2, 1, 2: red after 4 steps, yellow after 8, red after 12. It never
    // returns to 0.
    getreadycolor = getreadycolor == 1 ? 2 : 1;
    timer[blink_timer] = blink_steps;
  }
  if (n == end_timer) on_end();
}

void arcade_banner::on_draw(engine::Canvas& c) {
  if (getreadycolor == 0) return;
  draw_outlined_text(c, *this, banner_x, banner_y, banner_text(),
                     getreadycolor == 1 ? engine::red : engine::yellow, engine::Align::center);
}

void arcade_banner::bind(engine::VarVisitor& v) { v("getreadycolor", getreadycolor); }

void clear_town_actors(const engine::Instance& title) {
  title.destroy_all<hero_object>();
  remove_clouds(title);
}

void back_to_hall(const engine::Instance& by) { leave_for_hall(by, "arcade"); }

// The town plays no looping sound of its own, so every loop playing now is the game's.
void leave_for_hall(const engine::Instance& by, std::string_view hall) {
  by.world().mixer().stop_loops();
  by.world().goto_room(hall);
}

}  // namespace coinville
