// The game room's frame: the opening banner, the control's step (wave clock, timeline, wave
// end), the banners between waves with the gate's refill, and the win and the loss.
#include "arcade/castle_defence/control.h"

#include <array>
#include <string>

#include "arcade/castle_defence/castle_defence.h"
#include "arcade/castle_defence/gate.h"
#include "arcade/castle_defence/knight.h"
#include "arcade/castle_defence/monsters.h"
#include "arcade/castle_defence/swordsman.h"
#include "arcade/castle_defence/wave_timeline.h"
#include "core/game_state.h"
#include "core/talk.h"
#include "core/text.h"

namespace coinville {

namespace {

namespace timeline = wave_timeline;

// Runs the castle game from banner to banner. The opening banner ends by creating the control,
// which makes the knight, advances the wave clock and carries out the timeline's actions as their
// times come up. When a wave is over, the control swaps the knight for his waiting kind and
// creates a banner; the one between waves raises the level, resets the clock and swaps him back.
// level and nextlevel are equal while a wave runs and differ from its end until the banner is
// done.
constexpr double knight_x = 120, knight_start_y = 204;
constexpr double last_wave = 6;

// Slot 0 is empty so that the level itself is the index. Wave 6 has no slot, so readers must test
// for 1 to 5 first.
const std::array<std::string, 6> wave_names = {"", "WAVE  1", "WAVE  2", "WAVE  3", "WAVE  4",
                                               "WAVE  5"};

template <class Monster>
void send(vgknightcontrol_object& control, double x, double first_lane_y, int lane) {
  control.create<Monster>(x, lane_y(first_lane_y, lane));
}

void run(vgknightcontrol_object& control, const timeline::action& a) {
  using op = timeline::action::op;
  // Picks one entry at random, so choices must never be empty. A single entry fixes the result,
  // and an entry listed twice comes up twice as often.
  auto draw = [&] {
    return a.choices[size_t(control.random().integer(0, int(a.choices.size()) - 1))];
  };
  switch (a.what) {
    // A pattern is drawn once and kept, so that later actions can depend on the same draw.
    case op::set_archerpattern: control.archerpattern = draw(); return;
    case op::set_demonbluepattern: control.demonbluepattern = draw(); return;
    case op::create: break;
  }
  // A negative condition means the monster always comes. Otherwise it comes only when the stored
  // pattern matches, and a skipped action draws no lane.
  if (a.only_if_demonblue >= 0 && control.demonbluepattern != a.only_if_demonblue) return;
  const int lane = draw();
  using timeline::monster;
  switch (a.kind) {
    case monster::zombie: send<vgzombie_object>(control, 850, walker_lane_y, lane); break;
    case monster::red_demon: send<vgdemonred_object>(control, 850, walker_lane_y, lane); break;
    case monster::blue_demon: send<vgdemonblue_object>(control, 850, walker_lane_y, lane); break;
    case monster::archer: send<vgarcher_object>(control, 850, post_lane_y, lane); break;
    case monster::wizard: send<vgwizard_object>(control, 680, post_lane_y, lane); break;
    case monster::swordsman:
      send<vgswordsman_object>(control, 860, post_lane_y, lane);
      control.create<vgswordsmanbar_object>(400, 20);
      break;
  }
}

}  // namespace

void stop_knight_sounds(const engine::Instance& by) {
  for (const char* sound : {"knightfire_sound", "beam_sound", "skull_sound", "explosion_sound"})
    by.stop(sound);
}

void draw_wave_number(engine::Canvas& c, const engine::Instance& by, double level) {
  if (level >= 1 && level <= 5)
    draw_text(c, by, 10, 2, wave_names[size_t(level)], engine::white, engine::Align::left);
}

// ---------------------------------------------------------------- the control

vgknightcontrol_object::vgknightcontrol_object() { depth = text_depth; }

void vgknightcontrol_object::on_create() {
  level = nextlevel = 1;
  gametime = 99;
  archerpattern = demonbluepattern = beamspeed = 0;
  create<vgknight_object>(knight_x, knight_start_y);
  create<vgknightsword_object>(knight_x, knight_start_y);
}

void vgknightcontrol_object::on_step() {
  // The clock moves before the lookup, so from 99 the first time looked up in a wave is 100; an
  // entry at 99 or earlier would not run.
  gametime += 1;
  if (const timeline::entry* e = timeline::at(int(level), int(gametime)))
    for (const timeline::action& a : e->actions) run(*this, a);
  // Tested after the actions, so monsters sent on this very step are counted.
  if (wave_over()) end_wave();
}

bool vgknightcontrol_object::wave_over() const {
  // After end_wave nextlevel is one ahead, for example 3 against 2, which keeps the same wave from
  // ending again on the next step.
  if (nextlevel != level || gametime <= timeline::last_time(int(level))) return false;
  if (count<wave_watched>() != 0) return false;
  // This also guarantees that the knight used below exists.
  if (!exactly_one<vggate_object>() || !exactly_one<vgknight_object>()) return false;
  // A knight in mid-hop delays the end, because end_wave changes his kind where he is.
  return !first<vgknight_object>()->hopping();
}

void vgknightcontrol_object::end_wave() {
  nextlevel = level + 1;
  // The sword goes while the knight waits; vgnextlevel_object::on_end makes a new one at his
  // place.
  destroy_all<vgknightsword_object>();
  if (vgknight_object* knight = first<vgknight_object>())
    world().change_kind(*knight, engine::kind_id<vgknightstart_object>());
  if (level < last_wave) create<vgnextlevel_object>(0, 0);
  else create<vgwin_object>(0, 0);
}

void vgknightcontrol_object::on_draw(engine::Canvas& c) { draw_wave_number(c, *this, level); }

// ---------------------------------------------------------------- the opening banner

void vgintro_object::on_start() {
  getready = 0;
  create<vgknightbar_object>(400, 380);
}

void vgintro_object::on_draw(engine::Canvas& c) {
  // The control does not exist yet, so the banner draws the first wave's number itself.
  draw_wave_number(c, *this, 1);
  castle_banner::on_draw(c);
}

void vgintro_object::on_end() {
  getready = 1;
  // The control's on_create makes the playing knight and his sword, so the waiting knight is
  // removed in the same event.
  create<vgknightcontrol_object>(0, 0);
  destroy_all<vgknightstart_object>();
  destroy();
}

// ---------------------------------------------------------------- between waves

namespace {
constexpr int point_shown_timer = 2, point_taken_timer = 3;
constexpr double refill_blink_steps = 15;
const std::array<std::string, 6> completed_names = {
    "", "WAVE  1  COMPLETED", "WAVE  2  COMPLETED", "WAVE  3  COMPLETED", "WAVE  4  COMPLETED",
    "WAVE  5  COMPLETED"};
}  // namespace

void vgnextlevel_object::on_start() {
  getready = 0;
  stop_knight_sounds(*this);
  // The gate refill: one point back, blinking on the bar while the banner lasts.
  if (auto* gate = first<vggate_object>(); gate && gate->wallstrength < 6) {
    // With strength 4 the gate shows 5 at once, then 4 and 5 in turn every 15 steps. At 6 no timer
    // starts and nothing blinks.
    gate->wallstrength += 1;
    timer[point_shown_timer] = refill_blink_steps;
  }
}

void vgnextlevel_object::on_timer(int n) {
  castle_banner::on_timer(n);
  // The banner's own timer may have ended and destroyed it just now; the blink must not change the
  // gate after on_end has settled the point.
  if (!alive()) return;
  auto* gate = first<vggate_object>();
  if (n == point_shown_timer) {
    if (gate) gate->wallstrength -= 1;
    timer[point_taken_timer] = refill_blink_steps;
  } else if (n == point_taken_timer) {
    if (gate) gate->wallstrength += 1;
    timer[point_shown_timer] = refill_blink_steps;
  }
}

// The level rises only in on_end, so it still names the wave just finished. The view stays valid
// because the names are static.
std::string_view vgnextlevel_object::banner_text() const {
  const double level = read(&vgknightcontrol_object::level);
  return level >= 1 && level <= 5 ? completed_names[size_t(level)] : std::string_view{};
}

void vgnextlevel_object::on_end() {
  // A running point_taken_timer means the point is blinked off at this moment. Putting it back
  // makes the gain one point whichever phase the banner ends in.
  if (timer[point_taken_timer] > 0) {
    if (auto* gate = first<vggate_object>()) gate->wallstrength += 1;
  }
  getready = 1;
  auto* control = first<vgknightcontrol_object>();
  if (control) {
    // This brings level up to nextlevel again, which lets wave_over watch the new wave.
    control->level += 1;
    control->gametime = 99;
  }
  if (engine::Instance* start = first<vgknightstart_object>()) {
    engine::Instance* knight = world().change_kind(*start, engine::kind_id<vgknight_object>());
    // The sword is placed at the knight's present position, not at the starting one, since he may
    // have ended the wave on another lane.
    if (knight) create<vgknightsword_object>(knight->x, knight->y);
  }
  destroy();
}

// ---------------------------------------------------------------- the end of the game

void vgwin_object::on_start() {
  getready = 0;
  write(&control_object::vgknightwin, 1);
  stop_knight_sounds(*this);
  stop("wallhit_sound");
  // The swordsman's last beams and skulls must not reach the gate under the win.
  destroy_all<vgbeam_object>();
  destroy_all<vgskull_object>();
}

void vgwin_object::on_end() {
  destroy();
  world().goto_room(knight_ending_room);
}

void vgknightgameover_object::on_start() {
  getready = 0;
  // The result is 2 for a loss, where vgwin_object writes 1 for a win.
  write(&control_object::vgknightwin, 2);
  stop_knight_sounds(*this);
}

void vgknightgameover_object::on_end() {
  destroy();
  // A loss returns straight to the hall, without the ending room that a win goes to.
  back_to_hall(*this);
}

void vgcastleflag_object::on_create() {
  set_sprite("vgcastleflag_sprite");
  frame = 0;
  // Half a frame a step holds each picture of the flag for two steps.
  image_speed = 0.5;
}

}  // namespace coinville
