// carnival03, the pier: the man who saw a seagull with a coin, and that seagull 1000 steps
// after he has gone; the flocks; the pier couple's walk-on next door is opened here.
#include "core/var_names.h"
#include "core/walkin.h"
#include "districts/carnival/pier/pier.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum carnival03_timer { man_timer = 0, flock_timer = 1 };
constexpr double man_comes_after = 50, first_flock_after = 10;
constexpr double coin_seagull_after = 1000;  // steps after the man has left
constexpr double coin_seagull_x = 900, coin_seagull_y = 150;

const talk_lines pier_man_lines = {
    {0, "I  THINK  A  SEAGULL  JUST  FLEW  PAST  HERE..."},
    {1, "...AND  IT  WAS  CARRYING  A  COIN!"},
    {2, {}, &walkin_host<manpier_object>::walk_on},
};

}  // namespace

void manpier_object::on_step() {
  if (engine::below(x, -100))
    each<carnival03control_object>([](carnival03control_object& host) {
      host.timer[carnival03control_object::coin_seagull_timer] = coin_seagull_after;
    });
  npc_walkin::on_step();
}

carnival03control_object::carnival03control_object()
    : walkin_host({.zone_x = 830, .person_x = 900, .person_y = 256,
                   .hero_faces = "herostandright_sprite", .resume_frame = 0}) {}

void carnival03control_object::on_create() {
  talk = 0;
  talkarrow = 0;
  arm_appear_chain(*this, &control_object::pierappear);
  timer[man_timer] = man_comes_after;
  timer[flock_timer] = first_flock_after;
}

void carnival03control_object::on_timer(int n) {
  switch (n) {
    case man_timer: bring_on(); return;
    case flock_timer:
      seagullcreate = send_flock(*this);
      timer[flock_timer] = next_flock_wait(*this);
      return;
    case coin_seagull_timer: create<seagullcoin_object>(coin_seagull_x, coin_seagull_y); return;
    default: return;
  }
}

const talk_lines& carnival03control_object::lines() const { return pier_man_lines; }

void carnival03control_object::bind(engine::VarVisitor& v) {
  walkin_host::bind(v);
  v(NAMED(seagullcreate));
}

}  // namespace coinville
