#pragma once
// Small pieces the beach's pictures share: figures cut off at a waterline, and the crabs.
#include "core/art/figure.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace coinville::beach_art {

// Every frame of a pose, each cut off below `waterline` px under the origin (wading).
engine::SpritePainter wading_figure(art::FigureLook look, art::Pose pose, art::Facing facing,
                                    int waterline);

// crab_sprite and crabpinch_sprite (beach05), crabsmall_sprite and crabhit_sprite (beach06).
void define_crab_pictures(engine::GameDef& def);

}  // namespace coinville::beach_art
