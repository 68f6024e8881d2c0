// The dojo's pictures: the master in black, the hero's bow and his soaked stagger, the water
// balloons and their splash, the flames on their stands and the paper doors in the street.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/art/dizzy_figure.h"
#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/city_challenges/dojo/dojo.h"

namespace coinville::dojo_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::FigureShot;
using art::Pose;
using art::Sketch;
using engine::SpriteFrames;
namespace material = palette::material;

// The master: black from head to toe, a hood over his head, a red sash.
constexpr FigureLook master{.skin = material::skin_medium,
                            .hair = art::Hair::none,
                            .headwear = art::Headwear::beanie,
                            .headwear_colour = material::dark_cloth,
                            .top = material::dark_cloth,
                            .sleeves = art::Sleeves::long_sleeves,
                            .bottom_colour = material::dark_cloth,
                            .shoes = material::dark_cloth,
                            .apron = true,
                            .apron_colour = material::red_cloth};

// Figures shown on the dojo's floor line (y 260) stand 4 pixels higher in their picture.
constexpr double floor_lift = 4;

std::vector<FigureShot> frames_of(Pose pose, Facing facing, double lift = floor_lift) {
  std::vector<FigureShot> shots;
  for (int f = 0; f < art::pose_frames(pose); ++f) shots.push_back({pose, facing, f, lift});
  return shots;
}

// The back-flip: up with knees drawn in, over backwards, and down again.
engine::SpritePainter back_flip(FigureLook look) {
  return art::figure_frames(look, {{Pose::jump, Facing::right, 0, 0},
                                   {Pose::fall, Facing::right, 0, 0},
                                   {Pose::fall, Facing::right, 1, 0},
                                   {Pose::fall, Facing::right, 2, 0},
                                   {Pose::jump, Facing::right, 0, 0}});
}

// A water balloon in one of seven colours, knotted at the back.
SpriteFrames balloons() {
  static constexpr palette::Shades looks[] = {
      material::red_cloth, material::light_blue, material::green_cloth, material::yellow_cloth,
      material::purple_cloth, material::orange_cloth, material::teal_cloth};
  return sketched_frames(7, 24, 20, 12, 10, [](Sketch& k, int frame) {
    k.layer();
    k.ellipse(0, 0, 8, 7, looks[frame]);
    k.rect(7, -1, 10, 2, looks[frame]);  // the knot
    k.layer({.outline = false, .shade = false});
    k.ellipse(-3, -3, 2, 1.5, art::flat(palette::cloud));  // a glint
  });
}

// The burst: the skin torn away into a spray that spreads and thins.
SpriteFrames balloon_burst() {
  return sketched_frames(4, 40, 40, 20, 20, [](Sketch& k, int frame) {
    k.layer({.outline = false, .shade = false});
    const double spread = 6 + frame * 4, r = 3.0 - frame * 0.5;
    for (int i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 4;
      k.ellipse(std::cos(a) * spread, std::sin(a) * spread, r, r, art::flat(palette::sky_light));
    }
    if (frame < 2) k.ellipse(0, 0, 5 - frame * 2, 5 - frame * 2, art::flat(palette::cloud));
  });
}

SpriteFrames drop() {
  return sketched_frames(1, 6, 8, 3, 4, [](Sketch& k, int) {
    k.layer({.outline = false, .shade = false});
    k.ellipse(0, 1, 2, 2.5, art::flat(palette::sky));
    k.dot(-1, 0, palette::cloud);
  });
}

// A flame in an iron bowl on a tall stand, flickering over four frames.
SpriteFrames flame() {
  return sketched_frames(4, 24, 120, 12, 116, [](Sketch& k, int frame) {
    k.layer();
    k.rect(-2, -84, 2, 0, material::dark_cloth);
    k.rect(-8, -2, 8, 0, material::dark_cloth);
    k.ellipse(0, -88, 9, 5, material::dark_cloth);
    k.layer({.outline = false, .shade = false});
    static constexpr double sway[4] = {0, 2, -1, -2};
    static constexpr double height[4] = {22, 26, 20, 24};
    k.ellipse(sway[frame] * 0.5, -92 - height[frame] * 0.35, 7, height[frame] * 0.45,
              art::flat(palette::orange));
    k.ellipse(sway[frame], -92 - height[frame] * 0.3, 4, height[frame] * 0.3,
              art::flat(palette::sun));
  });
}

// The paper doors of the dojo in their dark frame, the bottom of the doorway at the origin:
// frames 0 to 8 slide them apart, 9 to 15 back together.
SpriteFrames paper_doors() {
  return sketched_frames(16, 100, 140, 50, 136, [](Sketch& k, int frame) {
    const int open = frame <= 8 ? frame : 16 - frame;  // 0 shut .. 8 open
    const double gap = open * 4.5;
    k.layer({.shadow_width = 2});
    k.rect(-46, -134, 46, -118, material::dark_brown);  // the lintel
    k.layer();
    for (double side : {-1.0, 1.0}) {
      const double inner = side * gap, outer = side * (40 + gap);
      k.rect(std::min(inner, outer), -118, std::max(inner, outer), 0, material::dark_brown);
      k.rect(std::min(inner, outer) + 3, -115, std::max(inner, outer) - 3, -3, material::white_cloth);
    }
    k.layer({.outline = false, .shade = false});
    for (double side : {-1.0, 1.0})
      for (double y = -96; y < 0; y += 24)
        k.rect(side > 0 ? gap + 3 : -40 - gap + 3, y, side > 0 ? 40 + gap - 3 : -gap - 3, y + 2,
               art::flat(palette::wood_dark));
  });
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  const FigureLook hero = art::hero_look();
  s.define("ninjaleft_sprite", art::figure_frames(master, {{Pose::stand, Facing::left, 0, floor_lift}}));
  s.define("ninjaright_sprite", art::figure_frames(master, {{Pose::stand, Facing::right, 0, floor_lift}}));
  s.define("ninjajumpleft_sprite", art::figure_frames(master, {{Pose::jump, Facing::left, 0, 0}}));
  s.define("ninjajumpright_sprite", art::figure_frames(master, {{Pose::jump, Facing::right, 0, 0}}));
  s.define("ninjajumpback_sprite", back_flip(master));
  s.define("ninjathrow_sprite", art::figure_frames(master, frames_of(Pose::toss, Facing::left)));
  s.define("ninjathrowlow_sprite", art::figure_frames(master, {{Pose::fight_stance, Facing::left, 0, 0},
                                                              {Pose::kick_low, Facing::left, 2, 0}}));
  s.define("ninjalow_sprite", art::figure_frames(master, {{Pose::fight_stance, Facing::left, 0, 0}}));
  s.define("ninjabow_sprite", art::figure_frames(master, frames_of(Pose::bow, Facing::left)));
  s.define("herodojobow_sprite", art::figure_frames(hero, frames_of(Pose::bow, Facing::right)));
  s.define("herodizzy_sprite", art::dizzy_figure(hero, Facing::right, true));
  s.define("ninjaorb_sprite", balloons);
  s.define("ninjaorbflash_sprite", balloon_burst);
  s.define("jumpfishdrop_sprite", drop);
  s.define("dojoflame_sprite", flame);
  s.define("dojodoors_sprite", paper_doors);
}

}  // namespace coinville::dojo_art
