// The carnival's walkers: the family of four and the dinghy family, walking right through
// their rooms, and the old couple shuffling towards the pier.
#include "core/game_state.h"
#include "core/hero.h"
#include "districts/carnival/streets/streets.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double stroll_step = 4;  // px per shuffle
constexpr double stroll_gone_past = 850;

walkin_gait walking_right(std::string_view walk, std::string_view stand,
                          std::string_view footstep = {}, bool leads = false, double phase = 0) {
  return {.speed = 2, .walk = walk, .stand = stand, .leave_x = 900, .footstep = footstep,
          .phase = phase, .leads = leads};
}

}  // namespace

// ---------------------------------------------------------------- the family of four

carnivalman_object::carnivalman_object()
    : carnival_family(walking_right("carnivalmanwalk_sprite", "carnivalman_sprite",
                                    "footstep1_sound", true)) {}

carnivalwoman_object::carnivalwoman_object()
    : carnival_family(walking_right("carnivalwomanwalk_sprite", "carnivalwoman_sprite",
                                    "footstep2_sound", false, 2)) {}

carnivalgirl_object::carnivalgirl_object()
    : carnival_family(walking_right("carnivalgirlwalk_sprite", "carnivalgirl_sprite")) {}

carnivalboy_object::carnivalboy_object()
    : carnival_family(walking_right("carnivalboywalk_sprite", "carnivalboy_sprite")) {}

// ---------------------------------------------------------------- the dinghy family

oldmancarnival_object::oldmancarnival_object()
    : dinghy_family(walking_right("oldmanwalkright_sprite", "oldmanstand_sprite",
                                  "footstep1_sound", true)) {}

boycarnival_object::boycarnival_object()
    : dinghy_family(walking_right("boybeachwalkright_sprite", "boybeach_sprite")) {}

girlcarnival_object::girlcarnival_object()
    : dinghy_family(walking_right("girlbeachwalkright_sprite", "girlbeach_sprite",
                                  "footstep1_sound")) {}

// ---------------------------------------------------------------- the old couple

pier_stroller::pier_stroller(std::string_view picture, bool leads, double wait0, double wait1,
                             double timer0_frame)
    : picture_(picture), leads_(leads), wait0_(wait0), wait1_(wait1), timer0_frame_(timer0_frame) {}

void pier_stroller::shuffle() {
  x += stroll_step;
  if (leads_) each<block2_object>([](block2_object& zone) { zone.x += stroll_step; });
}

// Timer 0 shows one picture of the step, with the footfall, and sets timer 1; timer 1 shows
// the other and sets timer 0. A step due while the hero is held in a talk is not taken.
void pier_stroller::on_timer(int n) {
  if (n > 1 || read(&hero_object::freeze) == 1) return;
  shuffle();
  if (n == 0) {
    frame = timer0_frame_;
    play("footstep2_sound");
    timer[1] = wait1_;
  } else {
    frame = 1 - timer0_frame_;
    timer[0] = wait0_;
  }
}

void pier_stroller::on_step() {
  if (!engine::above(x, stroll_gone_past)) return;
  if (leads_) destroy_all<block2_object>();
  destroy();
}

piergrandpa_object::piergrandpa_object() : pier_stroller("piergrandpa_sprite", true, 10, 25, 0) {}

void piergrandpa_object::on_create() {
  set_sprite(picture_);
  image_speed = 0;
  stroll_on();
}

void piergrandpa_object::stroll_on() {
  frame = 1;
  shuffle();
  timer[0] = wait0_;
}

piergranny_object::piergranny_object() : pier_stroller("piergranny_sprite", false, 25, 10, 1) {}

void piergranny_object::on_create() {
  set_sprite(picture_);
  image_speed = 0;
  frame = 0;
  timer[0] = wait0_;
}

void piergranny_object::stroll_on() {
  frame = 1;
  timer[0] = wait0_;
}

}  // namespace coinville
