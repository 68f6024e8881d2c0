#include "core/art/dizzy_figure.h"

#include <vector>

#include "core/art/sketch.h"

namespace coinville::art {

namespace {

using engine::SpriteFrames;

// Figures shown on the dojo's floor line (y 260) stand 4 pixels higher in their picture.
constexpr double floor_lift = 4;

std::vector<FigureShot> dizzy_shots(Facing facing) {
  std::vector<FigureShot> shots;
  for (int f = 0; f < pose_frames(Pose::dizzy); ++f) shots.push_back({Pose::dizzy, facing, f, floor_lift});
  return shots;
}

// Little stars circling the head of a dizzy figure, on the frames where he sways, and drips
// running off him when he is soaked.
SpriteFrames with_stars(SpriteFrames figure, bool soaked) {
  for (size_t f = 1; f < figure.frames.size(); ++f) {
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    k.layer({.outline = false, .shade = false});
    const double turn = double(f) * 5;
    for (int s = 0; s < 3; ++s) {
      const double sx = -14 + s * 12 + (s == 1 ? turn - 5 : 0), sy = -50 + (s % 2) * 4;
      k.polygon(art::star_corners({sx, sy}, 3.5, 1.5), art::flat(palette::sun));
    }
    if (soaked) k.rect(-10, -20 + double(f) * 3, -8, -16 + double(f) * 3, art::flat(palette::sky));
    if (soaked) k.rect(8, -8 + double(f) * 4, 10, -4 + double(f) * 4, art::flat(palette::sky));
    figure.frames[f].blit(k.render(), 0, 0);
  }
  return figure;
}

}  // namespace

engine::SpritePainter dizzy_figure(FigureLook look, Facing facing, bool soaked) {
  return [look, facing, soaked] {
    return with_stars(figure_frames(look, dizzy_shots(facing))(), soaked);
  };
}

}  // namespace coinville::art
