#include "core/art/skateboard.h"

namespace coinville::art {

namespace {

namespace material = palette::material;

constexpr int wheels_row = feet_row - 4;        // the ink under the wheels
constexpr double rider_lift = feet_row - (wheels_row - 6);  // soles on the deck

}  // namespace

void draw_skateboard(Sketch& k, Facing facing, BoardTilt tilt, double lift) {
  const double deck = wheels_row - 3.5 - lift;  // the deck's middle row
  k.layer();
  if (facing == Facing::up || facing == Facing::down) {
    // End-on: a short deck with a wheel showing on either side.
    k.rect(-8, deck - 1, 8, deck + 1, material::dark_brown);
    k.layer();
    for (double x : {-9.0, 9.0}) k.ellipse(x, deck + 2.5, 1.8, 1.8, material::grey_cloth);
    return;
  }
  // Side-on: the nose is the end the rider faces; a tilt lifts one end 2 pixels.
  const double ahead = facing == Facing::right ? 1 : -1;
  const double rise = tilt == BoardTilt::nose_up ? -2 : tilt == BoardTilt::nose_down ? 2 : 0;
  const double nose_y = deck + rise / 2, tail_y = deck - rise / 2;
  k.polygon({{-17 * ahead, tail_y - 1}, {17 * ahead, nose_y - 1}, {17 * ahead, nose_y + 1},
             {-17 * ahead, tail_y + 1}},
            material::dark_brown);
  k.rect(17 * ahead - 1.5, nose_y - 2, 17 * ahead + 1.5, nose_y, material::dark_brown);
  k.rect(-17 * ahead - 1.5, tail_y - 2, -17 * ahead + 1.5, tail_y, material::dark_brown);
  k.layer();
  for (double x : {-11.0, 11.0}) {
    const double y = deck + 2 + rise * x * ahead / 34;
    k.ellipse(x, y, 1.8, 1.8, material::grey_cloth);
  }
}

engine::SpritePainter board_rider_painter(FigureLook look, Pose pose, Facing facing, BoardTilt tilt,
                                          double lift) {
  return [=] {
    engine::SpriteFrames out;
    for (int frame = 0; frame < pose_frames(pose); ++frame) {
      Sketch k(figure_width, figure_height, figure_origin_x, figure_origin_y);
      draw_skateboard(k, facing, tilt, lift);
      draw_figure(k, look, pose, facing, frame, rider_lift + lift);
      out.frames.push_back(k.render());
    }
    out.origin_x = figure_origin_x;
    out.origin_y = figure_origin_y;
    return out;
  };
}

}  // namespace coinville::art
