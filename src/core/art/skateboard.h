#pragma once
// A figure riding a skateboard, for every rider of the town (the hero, the mailman): the
// board under the figure's feet, its wheels 4 pixels above a walker's soles, so that a rider
// shown 4 pixels lower than a walker rolls on the same ground.
#include "core/art/figure.h"
#include "engine/sprite.h"

namespace coinville::art {

// How the board lies: level, or with its nose (the end the rider faces) tipped up or down.
enum class BoardTilt { level, nose_up, nose_down };

// The board alone, drawn into a figure's sketch: side-on for a rider facing left or right,
// end-on for one riding up or down the picture.
void draw_skateboard(Sketch& sketch, Facing facing, BoardTilt tilt = BoardTilt::level, double lift = 0);

// Every frame of `pose` on a board, `lift` raising the whole picture (a jump).
engine::SpritePainter board_rider_painter(FigureLook look, Pose pose, Facing facing,
                                          BoardTilt tilt = BoardTilt::level, double lift = 0);

}  // namespace coinville::art
