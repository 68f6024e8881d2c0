#include "core/art/hero.h"

#include <string>

#include "core/frame_art.h"

namespace coinville::art {
namespace {

namespace material = palette::material;

FigureLook waiter_look() {
  FigureLook look = hero_look();
  look.apron = true;
  return look;
}

// The hero riding a skateboard to the left; the wheels stand 4 pixels higher than a walker's
// shoes, as the rider is shown 4 pixels lower.
engine::SpriteFrames skater() {
  Sketch k(figure_width, figure_height, figure_origin_x, figure_origin_y);
  const int wheels = feet_row - 4;  // the ink under the wheels
  k.layer();
  k.rect(-17, wheels - 4.5, 17, wheels - 2.5, material::dark_brown);
  k.rect(-19, wheels - 5.5, -16, wheels - 3.5, material::dark_brown);
  k.rect(16, wheels - 5.5, 19, wheels - 3.5, material::dark_brown);
  k.layer();
  for (double x : {-11.0, 11.0}) k.ellipse(x, wheels - 1.5, 1.8, 1.8, material::grey_cloth);
  draw_figure(k, hero_look(), Pose::skate, Facing::left, 0, feet_row - (wheels - 6));
  return one_frame(k.render(), figure_origin_x, figure_origin_y);
}

}  // namespace

FigureLook hero_look() {
  FigureLook look;
  look.hair = Hair::short_cut;
  look.hair_colour = material::brown;
  look.headwear = Headwear::cap;
  look.headwear_colour = material::red_cloth;
  look.top = material::light_blue;
  look.bottom_colour = material::blue;
  look.shoes = material::white_cloth;
  return look;
}

void define_hero_sprites(engine::GameDef& def) {
  const FigureLook hero = hero_look();
  struct Facings {
    const char* name;
    Facing facing;
  };
  static constexpr Facings all[] = {
      {"right", Facing::right}, {"left", Facing::left}, {"up", Facing::up}, {"down", Facing::down}};
  for (const Facings& f : all) {
    def.sprites.define(std::string("herowalk") + f.name + "_sprite",
                       figure_painter(hero, Pose::walk, f.facing));
    def.sprites.define(std::string("dinerhero") + f.name + "_sprite",
                       figure_painter(waiter_look(), Pose::carry_tray, f.facing));
  }
  def.sprites.define("herostandright_sprite", figure_painter(hero, Pose::stand, Facing::right));
  def.sprites.define("herostandleft_sprite", figure_painter(hero, Pose::stand, Facing::left));
  def.sprites.define("herowin_sprite", figure_painter(hero, Pose::cheer, Facing::down));
  def.sprites.define("herorunright_sprite", figure_painter(hero, Pose::run, Facing::right));
  def.sprites.define("heroslideright_sprite", figure_painter(hero, Pose::slide, Facing::right));
  def.sprites.define("heroarcade3_sprite", figure_painter(hero, Pose::arcade, Facing::up));
  def.sprites.define("herosit1_sprite", figure_painter(hero, Pose::sit_down, Facing::down));
  def.sprites.define("herosit2_sprite", figure_painter(hero, Pose::stand_up, Facing::down));
  def.sprites.define("heroclimbleft_sprite", figure_painter(hero, Pose::climb, Facing::left));
  // The stance's picture carries the name the dojo gives it.
  def.sprites.define("herodojo_object", figure_painter(hero, Pose::fight_stance, Facing::right));
  def.sprites.define("herodojokick_sprite", figure_painter(hero, Pose::kick, Facing::right));
  def.sprites.define("herodojokicklow_sprite", figure_painter(hero, Pose::kick_low, Facing::right));
  def.sprites.define("herodojokickhigh_sprite", figure_painter(hero, Pose::kick_high, Facing::right));
  def.sprites.define("heroskateleft_sprite", skater);
}

}  // namespace coinville::art
