/*
 * Builds the table of the hero's pictures by pairing a sprite name with a painter made from one
 * look, one pose and one facing. The plain look comes from a single function, and the waiter's is
 * derived from it, so a change of hair or clothes there reaches both sets. Nothing is drawn by
 * hand here: the figure and skateboard painters do that work.
 */
#include "core/art/hero.h"

#include <string>

#include "core/art/skateboard.h"

namespace coinville::art {
namespace {

namespace material = palette::material;

// Starts from the hero's look and changes only the apron, so the waiter stays recognisably the
// same person.
FigureLook waiter_look() {
  FigureLook look = hero_look();
  look.apron = true;
  return look;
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
  // The facing's name is spliced into the middle of the sprite's name: "right" gives
  // herowalkright_sprite and dinerheroright_sprite. Changing a string in the table therefore
  // renames two sprites.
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
  def.sprites.define("herojumpright_sprite", figure_painter(hero, Pose::jump, Facing::right));
  def.sprites.define("herojumpleft_sprite", figure_painter(hero, Pose::jump, Facing::left));
  def.sprites.define("heroarcade3_sprite", figure_painter(hero, Pose::arcade, Facing::up));
  def.sprites.define("herosit1_sprite", figure_painter(hero, Pose::sit_down, Facing::down));
  def.sprites.define("herosit2_sprite", figure_painter(hero, Pose::stand_up, Facing::down));
  def.sprites.define("heroclimbleft_sprite", figure_painter(hero, Pose::climb, Facing::left));
  // The stance's picture carries the name the dojo gives it.
  def.sprites.define("herodojo_object", figure_painter(hero, Pose::fight_stance, Facing::right));
  def.sprites.define("herodojokick_sprite", figure_painter(hero, Pose::kick, Facing::right));
  def.sprites.define("herodojokicklow_sprite", figure_painter(hero, Pose::kick_low, Facing::right));
  def.sprites.define("herodojokickhigh_sprite", figure_painter(hero, Pose::kick_high, Facing::right));
  // The board's painter draws the board first and then the figure over it, raised 10 pixels here
  // so that the soles meet the deck.
  def.sprites.define("heroskateleft_sprite", board_rider_painter(hero, Pose::skate, Facing::left));
}

}  // namespace coinville::art
