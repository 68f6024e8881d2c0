// The contest's kinds, and zoo03 as the seal pool makes it.
#include "districts/zoo/seal_contest/seal_contest.h"

#include "core/kinds.h"
#include "districts/zoo/seal_contest/seal_art.h"

namespace coinville {

namespace {
constexpr double seal_x = 542, seal_y = 206;  // the tip of his nose, just under the ball
constexpr double ball_x = 542, ball_y = 198;
constexpr double keeper_x = 340, keeper_y = 256, keeper_zone_x = 300;
}  // namespace

void define_seal_contest(engine::GameDef& def) {
  add_kinds<zoo03control_object, womanzoo_object, womanzooend_object, seal_object,
            ballspin_object, ball_object, ballintro_object, ballspinend_object,
            sealherointro_object, sealintro_object, sealcontrol_object, sealbar1_object,
            sealbar2_object, sealend_object>(def.kinds);
  def.kinds.add<sealhero_object>().touch<ball_object>();
  seal_art::define_seal_art(def);
}

void dress_zoo03(engine::RoomDef& zoo03) {
  zoo03.background = [street = zoo03.background](engine::Image& img) {
    if (street) street(img);
    seal_art::paint_seal_pool(img);
  };
  zoo03.place<seal_object>(seal_x, seal_y);
  zoo03.place<ballspin_object>(ball_x, ball_y);
  zoo03.place<womanzoo_object>(keeper_x, keeper_y);
  zoo03.place<block2_object>(keeper_zone_x, 260);
}

}  // namespace coinville
