// The caterpillars of home11: one at a time crawls along the river wall, from x 850 to the
// middle of the room and, a while later, back again.
#include "districts/home/log_river/home11.h"

#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double crawl_animation = 0.1;  // frames per step
constexpr double crawl_step = 8;         // px per turn of the picture
constexpr double middle_x = 400, far_x = 850;
constexpr int rest_least = 500, rest_most = 999;  // steps until the next one comes

}  // namespace

caterpillar::caterpillar(std::string_view picture, double crawl, int next_timer)
    : picture_(picture), crawl_(crawl), next_timer_(next_timer) {
  depth = 20;  // on the river wall, behind the people
}

void caterpillar::on_create() {
  set_sprite(picture_);
  frame = 0;
  image_speed = crawl_animation;
}

void caterpillar::on_animation_end() { x += crawl_; }

void caterpillar::on_step() {
  if (!done()) return;
  if (home11control_object* host = first<home11control_object>())
    host->timer[next_timer_] = random().integer(rest_least, rest_most);
  destroy();
}

caterpillarleft_object::caterpillarleft_object()
    : caterpillar("caterpillarleft_sprite", -crawl_step, 1) {}

bool caterpillarleft_object::done() const { return engine::below(x, middle_x); }

caterpillarright_object::caterpillarright_object()
    : caterpillar("caterpillarright_sprite", crawl_step, 0) {}

bool caterpillarright_object::done() const { return engine::above(x, far_x); }

}  // namespace coinville
