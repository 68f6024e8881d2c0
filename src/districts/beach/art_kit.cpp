#include "districts/beach/art_kit.h"

#include "core/art/sketch.h"
#include "engine/color.h"

namespace coinville::beach_art {

using art::figure_height;
using art::figure_origin_x;
using art::figure_origin_y;
using art::figure_width;

engine::Image figure_image(const art::FigureLook& look, Shot shot) {
  art::Sketch sketch(figure_width, figure_height, figure_origin_x, figure_origin_y);
  art::draw_figure(sketch, look, shot.pose, shot.facing, shot.frame, shot.lift);
  return sketch.render();
}

engine::SpritePainter figure_shots(art::FigureLook look, std::vector<Shot> shots) {
  return [look, shots] {
    engine::SpriteFrames out;
    out.origin_x = figure_origin_x;
    out.origin_y = figure_origin_y;
    for (const Shot& shot : shots) out.frames.push_back(figure_image(look, shot));
    return out;
  };
}

engine::SpritePainter wading_figure(art::FigureLook look, art::Pose pose, art::Facing facing,
                                    int waterline) {
  return [=] {
    engine::SpriteFrames out = art::paint_figure(look, pose, facing);
    for (engine::Image& img : out.frames)
      for (int y = figure_origin_y + waterline; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y) = engine::transparent;
    return out;
  };
}

}  // namespace coinville::beach_art
