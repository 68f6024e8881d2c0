#pragma once
// Small pieces the beach's pictures share: figures of the town's painter in chosen poses,
// gathered into one picture, and figures cut off at a waterline.
#include <vector>

#include "core/art/figure.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace coinville::beach_art {

// One frame of a figure: a pose seen from a side, at a frame of that pose, raised by `lift`.
struct Shot {
  art::Pose pose;
  art::Facing facing;
  int frame = 0;
  double lift = 0;
};

// One frame of the painter's standard size and origin.
engine::Image figure_image(const art::FigureLook& look, Shot shot);
// A picture whose frames are these shots, painted on first use.
engine::SpritePainter figure_shots(art::FigureLook look, std::vector<Shot> shots);
// Every frame of a pose, each cut off below `waterline` px under the origin (wading).
engine::SpritePainter wading_figure(art::FigureLook look, art::Pose pose, art::Facing facing,
                                    int waterline);

// crab_sprite and crabpinch_sprite (beach05), crabsmall_sprite and crabhit_sprite (beach06).
void define_crab_pictures(engine::GameDef& def);

}  // namespace coinville::beach_art
