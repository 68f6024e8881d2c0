#pragma once
// The town's hot-air balloon in parts: balloon_sprite shows it whole, and pictures that show
// it in pieces (an envelope that flashes when hit, a basket, the figure standing in it) draw
// the same parts. Every part is drawn on a sketch of the balloon's size and origin, so the
// parts put together make the whole balloon.
#include "core/art/figure.h"
#include "core/art/sketch.h"

namespace coinville::art::balloon {

inline constexpr int width = 100, height = 158, origin_x = 50, origin_y = 60;
inline constexpr double basket_top = 78, basket_bottom = 96;  // below the origin
inline constexpr double rider_drop = basket_top - 3;  // the rider's origin below the balloon's

Sketch sketch();
// The balloon woman who flies it.
FigureLook pilot_look();

// The envelope in red with sun-yellow gores, or in other cloths; `squash` presses it down as
// the basket touches the ground.
void envelope(Sketch& k, double squash = 0, const Shades& cloth = palette::material::red_cloth,
              const Shades& gores = palette::material::yellow_cloth);
void ropes(Sketch& k);
// A figure standing in the basket, seen from the front: the rim hides it from the waist down.
void rider(Sketch& k, const FigureLook& look, Pose pose = Pose::stand, int frame = 0);
void basket(Sketch& k);

}  // namespace coinville::art::balloon
