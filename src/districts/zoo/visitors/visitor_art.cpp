/*
 * Builds the pictures of the zoo's visitors out of the shared figure painter and registers them by
 * name. A look is put together from skin, hair, clothes and height, then turned either into a pair
 * of sprites, one walking and one standing, or into a single sprite of three still frames. The
 * visitor classes ask for these sprites by the same strings, so a name changed here must be
 * changed there too.
 */
#include "districts/zoo/visitors/visitor_art.h"

#include <initializer_list>
#include <string>

#include "core/art/figure.h"

namespace coinville::zoo_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
namespace material = coinville::palette::material;

// The default height of 80 serves the woman and two of the zoo02 visitors; the girls pass 56 and
// the third visitor 60.
FigureLook person(art::Shades skin, art::Hair hair, art::Shades hair_colour, art::Shades top,
                  art::Bottom bottom, art::Shades bottom_colour, int height = 80) {
  FigureLook look;
  look.skin = skin;
  look.hair = hair;
  look.hair_colour = hair_colour;
  look.top = top;
  look.bottom = bottom;
  look.bottom_colour = bottom_colour;
  look.height = height;
  return look;
}

// A visitor's three poses: watching to the right (0), resting facing us (1), watching to
// the left (2).
engine::SpritePainter watching(FigureLook look) {
  // The order of the frames must agree with watches_right, rests and watches_left in zoo_visitor,
  // which are written straight into frame.
  return art::figure_frames(look, {{Pose::stand, Facing::right},
                                  {Pose::stand, Facing::down},
                                  {Pose::stand, Facing::left}});
}

// The name is a stem: "zoowoman" gives "zoowomanwalk_sprite" and "zoowomanstand_sprite". The walk
// faces right and the stand faces left, so a walker who stops also turns round.
void walker(engine::GameDef& def, const std::string& name, const FigureLook& look) {
  def.sprites.define(name + "walk_sprite", art::figure_painter(look, Pose::walk, Facing::right));
  def.sprites.define(name + "stand_sprite", art::figure_painter(look, Pose::stand, Facing::left));
}

}  // namespace

void define_visitor_art(engine::GameDef& def) {
  walker(def, "zoowoman", person(material::skin_medium, art::Hair::long_hair, material::dark_brown,
                                 material::purple_cloth, art::Bottom::skirt, material::navy));
  walker(def, "zoogirlyellow", person(material::skin_medium, art::Hair::ponytail, material::dark_brown,
                                      material::yellow_cloth, art::Bottom::shorts, material::blue, 56));
  walker(def, "zoogirlorange", person(material::skin_medium, art::Hair::bun, material::dark_brown,
                                      material::orange_cloth, art::Bottom::skirt, material::green_cloth, 56));
  def.sprites.define("zoovisitor1_sprite",
                     watching(person(material::skin_light, art::Hair::short_cut, material::blond,
                                     material::green_cloth, art::Bottom::trousers, material::dark_brown)));
  def.sprites.define("zoovisitor2_sprite",
                     watching(person(material::skin_dark, art::Hair::curly, material::black_hair,
                                     material::red_cloth, art::Bottom::skirt, material::navy)));
  def.sprites.define("zoovisitor3_sprite",
                     watching(person(material::skin_medium, art::Hair::spiky, material::dark_brown,
                                     material::light_blue, art::Bottom::shorts, material::grey_cloth, 60)));
}

}  // namespace coinville::zoo_art
