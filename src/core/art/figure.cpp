/*
 * Turns a look and a pose into frames of one standard size. draw_figure does the drawing for both
 * routes: body_of gives the proportions, pose_skeleton places the joints and draw_skeleton dresses
 * them. paint_figure runs it over every frame of one pose, while figure_frames goes through
 * figure_image for a list of shots. The returned painters hold copies of their arguments and draw
 * nothing until called.
 */
#include "core/art/figure.h"

#include <algorithm>
#include <cmath>

#include "core/art/figure_rig.h"

namespace coinville::art {

int pose_frames(Pose pose) {
  switch (pose) {
    case Pose::run:
      return 10;
    case Pose::walk:
    case Pose::carry_tray:
    case Pose::carry_basket:
      return 6;
    case Pose::sit_down:
    case Pose::stand_up:
      return 7;
    case Pose::climb:
      return 4;
    case Pose::fall:
    case Pose::throw_up:
    case Pose::bow:
      return 3;
    case Pose::dizzy:
      return 4;
    case Pose::kick:
    case Pose::kick_low:
    case Pose::kick_high:
      return 3;
    case Pose::talk:
    case Pose::cheer:
    case Pose::toss:
    case Pose::scratch_head:
      return 2;
    case Pose::swing:
      return 7;
    case Pose::stand:
    case Pose::fight_stance:
    case Pose::slide:
    case Pose::skate:
    case Pose::arcade:
    case Pose::jump:
      return 1;
  }
  return 1;
}

void draw_figure(Sketch& sketch, const FigureLook& look, Pose pose, Facing facing, int frame,
                 double lift) {
  const Body body = body_of(look);
  Skeleton s = pose_skeleton(body, pose, facing, frame);
  // y grows downwards, so lifting subtracts. This must follow pose_skeleton, which puts the feet
  // on the ground line itself.
  s.move(0, -lift);
  // Side poses are built facing right, and left is their mirror image. The flag is cleared below
  // so that the caller's later drawing is not flipped.
  sketch.set_mirrored(facing == Facing::left);
  draw_skeleton(sketch, look, body, s);
  sketch.set_mirrored(false);
}

engine::SpriteFrames paint_figure(const FigureLook& look, Pose pose, Facing facing) {
  engine::SpriteFrames out;
  out.origin_x = figure_origin_x;
  out.origin_y = figure_origin_y;
  for (int f = 0; f < pose_frames(pose); ++f) {
    Sketch sketch(figure_width, figure_height, figure_origin_x, figure_origin_y);
    draw_figure(sketch, look, pose, facing, f);
    out.frames.push_back(sketch.render());
  }
  return out;
}

// Only records the standard origin, so the images must already be painted around it.
engine::SpriteFrames figure_picture(std::vector<engine::Image> frames) {
  engine::SpriteFrames out;
  out.frames = std::move(frames);
  out.origin_x = figure_origin_x;
  out.origin_y = figure_origin_y;
  return out;
}

engine::Image figure_image(const FigureLook& look, FigureShot shot) {
  Sketch sketch(figure_width, figure_height, figure_origin_x, figure_origin_y);
  draw_figure(sketch, look, shot.pose, shot.facing, shot.frame, shot.lift);
  return sketch.render();
}

engine::SpritePainter figure_frames(FigureLook look, std::vector<FigureShot> shots) {
  return [look, shots] {
    std::vector<engine::Image> frames;
    for (const FigureShot& shot : shots) frames.push_back(figure_image(look, shot));
    return figure_picture(std::move(frames));
  };
}

engine::SpritePainter figure_painter(FigureLook look, Pose pose, Facing facing) {
  return [look, pose, facing] { return paint_figure(look, pose, facing); };
}

}  // namespace coinville::art
