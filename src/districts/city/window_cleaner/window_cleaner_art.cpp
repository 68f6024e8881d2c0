// The window cleaner's pictures: the man in blue overalls cleaning, turning and standing, his
// hanging platform with its cables, and the office block's front he works on.
#include <initializer_list>

#include "core/art/figure.h"
#include "core/frame_art.h"
#include "districts/city/window_cleaner/window_cleaner.h"

namespace coinville {

namespace {

using art::Facing;
using art::FigureLook;
using art::FigureShot;
using art::Pose;
using art::Sketch;
namespace material = palette::material;

constexpr FigureLook cleaner{.skin = material::skin_medium,
                             .hair = art::Hair::short_cut,
                             .headwear = art::Headwear::cap,
                             .headwear_colour = material::yellow_cloth,
                             .top = material::yellow_cloth,
                             .bottom_colour = material::blue,
                             .shoes = material::dark_brown,
                             .apron = true,
                             .apron_colour = material::blue};

// The office block: its three columns of windows stand 184 px apart around the platform's
// places, in rows at the heights where he cleans.
constexpr double first_column = 216, column_step = 184, top_floor = 130;
constexpr double block_left = 116, block_right = 684, block_top = 14;

// The platform hangs from two cables, a rail behind him at waist height; travelling, the
// winch on the rail shows its lamp.
engine::SpriteFrames platform() {
  return sketched_frames(2, 104, 460, 52, 452, [](Sketch& k, int frame) {
    k.layer({.outline = false, .shade = false});
    for (double side : {-44.0, 43.0}) k.rect(side, -452, side + 1, -40, art::flat(palette::ink));
    k.layer();
    k.rect(-48, -44, 48, -40, material::metal);
    for (double side : {-48.0, 44.0}) k.rect(side, -44, side + 4, 0, material::metal);
    k.rect(-10, -52, 10, -44, material::dark_cloth);  // the winch
    k.layer({.outline = false, .shade = false});
    k.rect(-3, -50, 3, -46, art::flat(frame == 1 ? palette::orange : palette::grey3));
  });
}

// The floor and the front rail with its kick plate, over the cleaner's feet.
engine::SpriteFrames platform_floor() {
  return sketched_frames(1, 104, 40, 52, 30, [](Sketch& k, int) {
    k.layer();
    k.rect(-50, -14, 50, 6, material::grey_cloth);
    k.rect(-50, -24, 50, -21, material::metal);
    for (double side : {-50.0, 47.0}) k.rect(side, -24, side + 3, -14, material::metal);
  });
}

std::vector<FigureShot> turning() {
  return {{Pose::stand, Facing::right}, {Pose::stand, Facing::down}, {Pose::stand, Facing::left},
          {Pose::stand, Facing::up}};
}

}  // namespace

void define_window_cleaner_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("windowcleanerright_sprite", art::figure_painter(cleaner, Pose::toss, Facing::right));
  s.define("windowcleanerleft_sprite", art::figure_painter(cleaner, Pose::toss, Facing::left));
  s.define("windowcleanerstandright_sprite", art::figure_painter(cleaner, Pose::stand, Facing::right));
  s.define("windowcleanerstandleft_sprite", art::figure_painter(cleaner, Pose::stand, Facing::left));
  s.define("windowcleanerturn_sprite", art::figure_frames(cleaner, turning()));
  s.define("windowelevator_sprite", platform);
  s.define("windowelevatorfloor_sprite", platform_floor);
}

void paint_office_block(engine::Image& img) {
  Sketch k(800, 400, 0, 0);
  k.layer({.shadow_width = 3});
  k.rect(block_left, block_top, block_right, 296, material::stone);
  k.layer({.outline = false, .shade = false});
  k.rect(block_left, block_top, block_right, block_top + 10, art::flat(palette::grey3));
  for (int column = 0; column < 3; ++column) {
    const double cx = first_column + column_step * column;
    for (double top : {top_floor - 76, top_floor - 6, top_floor + 58})
      for (double side : {-1.0, 1.0}) {
        const double x0 = side < 0 ? cx - 62 : cx + 8;
        k.rect(x0, top, x0 + 54, top + 56, art::flat(palette::grey3));
        k.rect(x0 + 3, top + 3, x0 + 51, top + 53, material::glass);
        k.rect(x0 + 26, top + 3, x0 + 28, top + 53, art::flat(palette::grey2));
      }
  }
  k.rect(360, 250, 440, 296, art::flat(palette::night));  // the entrance
  img.blit(k.render(), 0, 0);
}

}  // namespace coinville
