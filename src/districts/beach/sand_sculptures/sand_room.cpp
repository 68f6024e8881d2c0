// Room `sand`: the six layouts of the sculptor's row, the change he makes between the two
// visits (five sculptures moved around the one left in place, or that one altered), and
// the room's set-up on each visit.
#include <array>

#include "core/clouds.h"
#include "core/game_state.h"
#include "core/hero.h"
#include "core/talk.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"
#include "engine/numbers.h"

namespace coinville {

namespace sand_layouts {

// By sandorder 1 to 6, the sculptures on the spots at x 100, 200, 300, 500, 600 and 700.
const sculpture first_rows[6][spots] = {
    {bird, boat, car, fish, radio, snail},  {radio, bird, fish, car, snail, boat},
    {car, snail, bird, radio, fish, boat},  {boat, fish, snail, bird, car, radio},
    {fish, boat, radio, snail, bird, car},  {snail, radio, car, fish, boat, bird},
};

// The same rows after the five others have moved around the answer sculpture.
const sculpture changed_rows[6][spots] = {
    {bird, snail, radio, boat, fish, car},  {fish, radio, car, snail, bird, boat},
    {radio, snail, boat, fish, car, bird},  {fish, boat, bird, radio, car, snail},
    {car, bird, radio, boat, fish, snail},  {boat, car, bird, fish, radio, snail},
};

const sculpture answers[6] = {bird, boat, snail, car, radio, fish};

int answer_spot(int sandorder) {
  const int layout = sandorder - 1;
  for (int spot = 0; spot < spots; ++spot)
    if (first_rows[layout][spot] == answers[layout]) return spot;
  return 0;
}

// The hero's and the judge's spots stand 2 px right of the sculptures'.
double answer_hero_x(int sandorder) { return spot_x[answer_spot(sandorder)] + 2; }

}  // namespace sand_layouts

namespace {

using namespace sand_layouts;

constexpr double walker_x = 402, walker_y = 0;
constexpr double wave_x = 400, wave_y = 450;

// Each kind's y against the row's base line.
constexpr double kind_y_offset[] = {0, -10, 6, 4, 0, 0};  // bird, boat, car, fish, radio, snail

engine::Instance* sculpture_of(const engine::Instance& by, sculpture s) {
  switch (s) {
    case bird: return by.first<sandbird_object>();
    case boat: return by.first<sandboat_object>();
    case car: return by.first<sandcar_object>();
    case fish: return by.first<sandfish_object>();
    case radio: return by.first<sandradio_object>();
    case snail: return by.first<sandsnail_object>();
  }
  return nullptr;
}

void make_sculpture(const engine::Instance& by, sculpture s, double x, double y) {
  switch (s) {
    case bird: by.create<sandbird_object>(x, y); return;
    case boat: by.create<sandboat_object>(x, y); return;
    case car: by.create<sandcar_object>(x, y); return;
    case fish: by.create<sandfish_object>(x, y); return;
    case radio: by.create<sandradio_object>(x, y); return;
    case snail: by.create<sandsnail_object>(x, y); return;
  }
}

int layout_index(double sandorder) {
  const int order = engine::whole(sandorder);
  return order >= 1 && order <= 6 ? order - 1 : 0;
}

}  // namespace

void sandbegin_object::on_create() {
  depth = text_depth;
  arrive();
  sandcount = 0;
  sandlocation = 160;
  sandorder = random().integer(1, 6);
  const int layout = layout_index(sandorder);
  for (int spot = 0; spot < spots; ++spot) {
    const sculpture s = first_rows[layout][spot];
    make_sculpture(*this, s, spot_x[spot], sandlocation + kind_y_offset[s]);
  }
}

// The hero comes down to the row and the surf starts; nothing of the town comes along.
void sandbegin_object::arrive() {
  destroy_all<hero_object>();
  remove_clouds(*this);
  create<sandherostart_object>(walker_x, walker_y);
  create<wavewater_object>(wave_x, wave_y);
}

void sandbegin_object::on_step() {
  if (sandcount != 1) return;
  sandcount = 2;
  arrive();
  make_change();
}

void sandbegin_object::make_change() {
  const int layout = layout_index(sandorder);
  const sculpture answer = answers[layout];
  const double select = read(&control_object::sandselect);
  if (select == 1) {
    for (int spot = 0; spot < spots; ++spot) {
      const sculpture s = changed_rows[layout][spot];
      if (s == answer) continue;
      if (engine::Instance* moved = sculpture_of(*this, s)) moved->x = spot_x[spot];
    }
  }
  if (select == 2) {
    if (engine::Instance* altered = sculpture_of(*this, answer))
      altered->frame = engine::near(altered->frame, 0) ? 1 : 0;
  }
}

void sandbegin_object::on_draw(engine::Canvas& c) {
  if (exists<sandbar_object>()) draw_time_label(c, *this);
}

void sandbegin_object::bind(engine::VarVisitor& v) {
  v("sandcount", sandcount)("sandlocation", sandlocation)("sandorder", sandorder);
}

// ---------------------------------------------------------------- the sculptures

sand_sculpture::sand_sculpture(std::string_view picture) : picture_(picture) { depth = 20; }

void sand_sculpture::on_create() {
  set_sprite(picture_);
  frame = random().integer(0, 1);
  image_speed = 0;
}

}  // namespace coinville
