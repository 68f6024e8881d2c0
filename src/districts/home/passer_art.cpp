// The two men of the home street, by the town's figure painter.
#include "core/art/figure.h"
#include "districts/home/art.h"

namespace coinville::home_art {

namespace {

using namespace art;
namespace material = palette::material;

// An older gentleman out for a stroll: grey hair and moustache under a brown hat, a green
// jacket, grey trousers.
FigureLook bridge_man() {
  FigureLook look;
  look.skin = material::skin_light;
  look.hair = Hair::short_cut;
  look.hair_colour = material::grey_hair;
  look.headwear = Headwear::hat;
  look.headwear_colour = material::brown;
  look.moustache = true;
  look.top = material::teal_cloth;
  look.sleeves = Sleeves::long_sleeves;
  look.bottom_colour = material::grey_cloth;
  look.shoes = material::dark_brown;
  return look;
}

// A hungry young man in a hurry: curly black hair, glasses, a sun-yellow shirt, dark
// trousers and red shoes.
FigureLook diner_man() {
  FigureLook look;
  look.skin = material::skin_dark;
  look.hair = Hair::curly;
  look.hair_colour = material::black_hair;
  look.glasses = true;
  look.top = material::yellow_cloth;
  look.bottom_colour = material::dark_cloth;
  look.shoes = material::red_cloth;
  return look;
}

}  // namespace

void define_passer_pictures(engine::GameDef& def) {
  def.sprites.define("manbridge_sprite", figure_painter(bridge_man(), Pose::walk, Facing::right));
  def.sprites.define("mandinerwalk_sprite", figure_painter(diner_man(), Pose::walk, Facing::left));
  def.sprites.define("mandinerstand_sprite", figure_painter(diner_man(), Pose::stand, Facing::left));
}

}  // namespace coinville::home_art
