// The trainee's pictures: a boy in a white training suit with a black belt of hope, walking,
// standing, in his stance, kicking, leaping and dizzy after a bad landing.
#include "core/art/dizzy_figure.h"
#include "core/art/figure.h"
#include "districts/city/trainee/trainee.h"

namespace coinville {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
namespace material = palette::material;

constexpr FigureLook trainee{.skin = material::skin_light,
                             .hair = art::Hair::spiky,
                             .hair_colour = material::black_hair,
                             .top = material::white_cloth,
                             .sleeves = art::Sleeves::long_sleeves,
                             .bottom_colour = material::white_cloth,
                             .shoes = material::skin_light,
                             .apron = true,
                             .apron_colour = material::dark_cloth,
                             .height = 72};

}  // namespace

void define_trainee_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("dojomanwalk_sprite", art::figure_painter(trainee, Pose::walk, Facing::left));
  s.define("dojomanstand_sprite", art::figure_painter(trainee, Pose::stand, Facing::left));
  s.define("dojoman_sprite", art::figure_painter(trainee, Pose::fight_stance, Facing::left));
  s.define("dojomankick_sprite", art::figure_painter(trainee, Pose::kick_high, Facing::left));
  s.define("dojomankicklow_sprite", art::figure_painter(trainee, Pose::kick_low, Facing::left));
  s.define("dojomanjump_sprite", art::figure_painter(trainee, Pose::jump, Facing::right));
  s.define("dojomandizzy_sprite", art::dizzy_figure(trainee, Facing::left, false));
}

}  // namespace coinville
