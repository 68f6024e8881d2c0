// The start of a run in the lobby, the run's floor counter with the ride's captions, and
// the end of the run.
#include "core/clouds.h"
#include "core/still_picture.h"
#include "core/text.h"
#include "districts/city/security/security.h"

namespace coinville {

namespace {

// 41 on the timer: it fires before the 41st step's move, after 40 steps of walking.
constexpr double walk_in_x = -56, walk_in_steps = 41;
constexpr double lone_wait = 100;
constexpr double caption_x = 400, caption_y = 156;

const char* const captions[] = {"1ST  FLOOR", "2ND  FLOOR", "3RD  FLOOR", "4TH  FLOOR",
                                "5TH  FLOOR", "6TH  FLOOR", "7TH  FLOOR", "8TH  FLOOR",
                                "9TH  FLOOR", "10TH  FLOOR"};

}  // namespace

void elevatorbegin_object::on_create() {
  destroy_all<hero_object>();
  remove_clouds(*this);
  create<elevatorherobegin_object>(walk_in_x, 256);
  destroy();
}

void elevatorherobegin_object::on_create() {
  walk(heading::right);
  timer[0] = walk_in_steps;
}

void elevatorherobegin_object::on_timer(int n) {
  if (n != 0) return;
  create<elevatorintro_object>(0, 0);
  create<elevatorherostart_object>(x, y);
  destroy();
}

void elevatorherostart_object::on_create() {
  show_still(*this, "herostandright_sprite");
  if (!exists<elevatorintro_object>()) timer[0] = lone_wait;
}

void elevatorherostart_object::on_timer(int n) {
  if (n != 0) return;
  create<elevatorhero_object>(x, y);
  destroy();
}

void elevatorintro_object::start_challenge() {
  create<elevatorcontrol_object>(0, 0);
  for (engine::Instance* waiting : world().all(engine::kind_id<elevatorherostart_object>()))
    world().change_kind(*waiting, engine::kind_id<elevatorhero_object>());
}

// A ride shows the floor it goes to: from an even floor by the right lift, from an odd one
// by the left.
void elevatorcontrol_object::on_draw(engine::Canvas& c) {
  const int k = engine::whole(floors);
  if (k < 0 || k > 9) return;
  const bool by_right = k % 2 == 0;
  const bool riding = by_right ? exactly_one<elevatorintermissionbordersright_object>()
                               : exactly_one<elevatorintermissionbordersleft_object>();
  if (riding)
    draw_text_in(c, *this, "elevator_font", caption_x, caption_y, captions[k], engine::white,
                 engine::Align::center);
}

void elevatorcontrol_object::bind(engine::VarVisitor& v) {
  v("floors", floors)("caughtposition", caughtposition);
}

void elevatorborders_object::on_create() { show_still(*this, "elevatorborders_sprite"); }

// The counter goes, so that the next run starts in the lobby again.
void elevatorend_object::finish() {
  destroy_all<elevatorcontrol_object>();
  destroy_all<elevatorborders_object>();
  destroy_all<smallcloud1_object>();
  destroy_all<smallcloud2_object>();
  back_to("city06");
}

}  // namespace coinville
