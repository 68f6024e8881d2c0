/*
 * Paints a figure's frames and makes each transparent from the waterline down.
 */
#include "districts/beach/art_kit.h"

#include "engine/color.h"

namespace coinville::beach_art {

using art::figure_origin_y;

engine::SpritePainter wading_figure(art::FigureLook look, art::Pose pose, art::Facing facing,
                                    int waterline) {
  // Captures by copy, because the painter runs after this call has returned and its parameters are
  // gone.
  return [=] {
    engine::SpriteFrames out = art::paint_figure(look, pose, facing);
    for (engine::Image& img : out.frames)
      for (int y = figure_origin_y + waterline; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y) = engine::transparent;
    return out;
  };
}

}  // namespace coinville::beach_art
