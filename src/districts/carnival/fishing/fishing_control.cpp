// The clean-up's control, its "GET  READY", the miss display and the result.
#include <algorithm>

#include "core/hero.h"
#include "core/var_names.h"
#include "districts/carnival/fishing/fishing.h"
#include "districts/carnival/fishing/spawn_schedule.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double missed_x = 400, missed_y = 90;

// The kinds of each lane, can and bottle.
template <class Can, class Bottle>
void release_on(const engine::Instance& by, fishing::trash what, int lane) {
  // The lane index counts from 0 here, while the kinds number their lanes 1 to 4. The two bits of
  // what are tested separately, so one entry can release both, the bottle 150 px behind the can.
  const double y = fishing::lanes[lane].y;
  if (what & fishing::can) by.create<Can>(fishing::can_start_x, y);
  if (what & fishing::bottle) by.create<Bottle>(fishing::bottle_start_x, y);
}

}  // namespace

// ---------------------------------------------------------------- control

void fishingcontrol_object::on_create() {
  fishingtime = challenge_time;
  fishingpoints = 0;
  objectcreate = 0;
  fishingend = 0;
  create<fishingmissed_object>(missed_x, missed_y);
  make_timebar<fishingbar_object>(*this);
}

void fishingcontrol_object::on_step() {
  fishingtime -= fishing::time_per_step;
  // Counted before the release, so the first step looks up count 1.
  objectcreate += 1;
  // Trash left over after a win still drifts and adds misses, but the result can't be decided
  // again.
  if (fishingend == 1) return;
  release(engine::whole(objectcreate));
  if (engine::at_least(fishingpoints, fishing::misses_to_lose)) {
    destroy_all<floating_trash>();  // what is being reeled in finishes its way up
    fishingtime = 0;
    finish(2);
  }
  // A fifth miss in the step when the time runs out counts as a loss, since finish(2) has already
  // set fishingend.
  if (engine::below(fishingtime, 0) && fishingend == 0) finish(1);
}

void fishingcontrol_object::release(int count) const {
  for (const fishing::spawn_entry& entry : fishing::spawn_schedule) {
    // The scan goes on after a match, so entries sharing a count are all released.
    if (entry.count != count) continue;
    release_on<can1_object, bottle1_object>(*this, entry.lanes[0], 0);
    release_on<can2_object, bottle2_object>(*this, entry.lanes[1], 1);
    release_on<can3_object, bottle3_object>(*this, entry.lanes[2], 2);
    release_on<can4_object, bottle4_object>(*this, entry.lanes[3], 3);
  }
}

// A result of 1 is a win and 2 a loss. It is written before fishingend_object is created, because
// that object is tied to gamefishing; its existence also stops the line and hook from moving.
void fishingcontrol_object::finish(double result) {
  write(&control_object::fishingplay, 1);
  write(&control_object::gamefishing, result);
  create<fishingend_object>(0, 0);
  fishingend = 1;
}

void fishingcontrol_object::on_draw(engine::Canvas& c) { draw_time_label(c, *this); }

void fishingcontrol_object::bind(engine::VarVisitor& v) {
  v(NAMED(fishingtime))(NAMED(fishingpoints))(NAMED(objectcreate))(NAMED(fishingend));
}

// ---------------------------------------------------------------- intro, misses, result

void fishingintro_object::on_create() {
  challenge_intro::on_create();
  destroy_all<hero_object>();
}

void fishingmissed_object::on_create() {
  set_sprite("fishingmissed_sprite");
  frame = 0;
  image_speed = 0;
}

void fishingmissed_object::on_step() {
  // Two misses in one step can take the count from 4 to 6, but the picture's last frame is 5.
  frame = std::clamp(read(&fishingcontrol_object::fishingpoints), 0.0, fishing::misses_to_lose);
}

void fishingend_object::finish() {
  if (outcome() == 1) back_to("carnival04");
  else lose_to("carnival03");
}

}  // namespace coinville
