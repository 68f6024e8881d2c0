#pragma once
#include "core/art/figure.h"
#include "engine/sprite.h"

namespace coinville::art {

// A figure staggering with stars round his head on the dojo's floor line, dripping when
// soaked (the dizzy pose's four frames): the dojo's hero and the city's trainee.
engine::SpritePainter dizzy_figure(FigureLook look, Facing facing, bool soaked);

}  // namespace coinville::art
