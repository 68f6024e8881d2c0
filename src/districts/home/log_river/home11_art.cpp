// home11's pictures: the toy-boat boy by the town's figure painter, the caterpillars on the
// river wall, and the room itself, where the street ends at the river.
#include "districts/home/art.h"
#include "core/frame_art.h"
#include "districts/home/log_river/art.h"

namespace coinville::river_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using engine::Image;
using engine::SpriteFrames;
using namespace palette;
namespace material = palette::material;

// ---------------------------------------------------------------- the boy

FigureLook boy_look() {
  FigureLook look;
  look.hair = art::Hair::spiky;
  look.hair_colour = material::blond;
  look.top = material::orange_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::blue;
  look.shoes = material::red_cloth;
  look.height = 56;
  return look;
}

Image boy_frame(Pose pose, Facing facing, int frame) {
  return figure_frame(boy_look(), pose, facing, frame);
}

engine::SpritePainter boy(Pose pose, Facing facing) {
  return art::figure_painter(boy_look(), pose, facing);
}

// Looking after his boat down the river, now and then calling after it.
SpriteFrames waiting_picture() {
  return tall_picture({boy_frame(Pose::stand, Facing::left, 0), boy_frame(Pose::talk, Facing::left, 0),
                          boy_frame(Pose::talk, Facing::left, 1)});
}

// Reaching out for his boat, then holding it.
SpriteFrames taking_picture() {
  return tall_picture({boy_frame(Pose::talk, Facing::right, 0),
                          figure_with_boat(boy_look(), Pose::stand, Facing::right, 0, boat_hold::both_hands)});
}

// ---------------------------------------------------------------- caterpillars

constexpr int crawler_w = 24, crawler_h = 10, crawler_origin_x = 12, crawler_origin_y = -6;
constexpr int segments = 5;

// Stretched out (frame 0) and humped (frame 1), the head in front (to the right; the left
// one is its mirror image). Its lowest row lies 15 px below its position, on the top of the
// embankment's edge.
void paint_crawler(art::Sketch& k, int frame, bool to_left) {
  k.set_mirrored(to_left);
  static constexpr double hump[segments] = {0, 2, 3.5, 2, 0};
  const double spacing = frame == 0 ? 4 : 3;
  for (int i = 0; i < segments; ++i) {
    const double sx = (i - segments / 2) * spacing - 2, sy = 6.5 - (frame == 0 ? 0 : hump[i]);
    k.ellipse(sx, sy, 2.5, 2.5, i % 2 ? material::leaves : material::green_cloth);
  }
  k.layer();
  const double head_x = (segments / 2) * spacing + 2.5;
  k.ellipse(head_x, 5.5, 3, 3, material::yellow_cloth);
  k.dot(head_x + 1, 4.5, ink);
  k.dots(head_x, 1, head_x + 1, 3, ink);  // a feeler
  k.set_mirrored(false);
}

engine::SpritePainter crawler(bool to_left) {
  return [to_left] {
    return sketched_frames(2, crawler_w, crawler_h, crawler_origin_x, crawler_origin_y,
                           [to_left](art::Sketch& k, int f) { paint_crawler(k, f, to_left); });
  };
}

// ---------------------------------------------------------------- the room

// The street's riverside goes on from home10 (the trees on the far bank, the water behind
// the railing); here, at the left end of the street, the river turns towards the viewer
// where the street would go on, and below the pavement a grassy bank with steps leads down
// to it, where the road comes to its end.
constexpr int river_top = 236, pavement_top = 296, pavement_bottom = 320;
constexpr int bend_right = 236, corner_right = 250;  // the water, and the stone corner
constexpr int steps_left = 380, steps_right = 420;   // where the hero goes down to the river
constexpr int road_end = 560;

void river_bend(Image& img) {
  img.fill_rect(0, river_top, bend_right, 400 - river_top, sky);
  for (int y = river_top + 4; y < 400; y += 6)
    for (int x = (y * 13) % 37; x < bend_right - 14; x += 37) img.fill_rect(x, y, 8 + (x + y) % 7, 1, (y / 6) % 2 ? sky_light : dusk);
  img.fill_rect(bend_right, 252, corner_right - bend_right, 400 - 252, grey2);  // the corner
  img.fill_rect(bend_right, 252, corner_right - bend_right, 2, grey1);
  img.fill_rect(bend_right, 252, 2, 400 - 252, grey1);
  img.fill_rect(corner_right - 2, 254, 2, 400 - 254, grey3);
}

void bank_and_steps(Image& img) {
  img.fill_rect(corner_right, pavement_bottom, road_end - corner_right, 400 - pavement_bottom, leaf);
  for (int y = pavement_bottom + 6; y < 400; y += 9)
    for (int x = corner_right + (y * 11) % 23; x < road_end - 2; x += 23) {
      img.put(x, y, leaf_light);
      img.put(x + 1, y - 1, leaf_light);
    }
  img.fill_rect(road_end - 4, pavement_bottom, 4, 400 - pavement_bottom, grey1);  // the kerb
  for (int y = pavement_bottom; y < 400; y += 10) {
    img.fill_rect(steps_left, y, steps_right - steps_left, 10, grey1);
    img.fill_rect(steps_left, y + 8, steps_right - steps_left, 2, grey2);
    img.fill_rect(steps_right - 3, y, 3, 10, grey2);
  }
}

}  // namespace

engine::BackgroundPainter home11_backdrop() {
  const engine::BackgroundPainter street = home_art::street_backdrop("home11", {});
  return [street](Image& img) {
    street(img);
    river_bend(img);
    bank_and_steps(img);
  };
}

void define_home11_art(engine::GameDef& def) {
  def.sprites.define("boyboatleft_sprite", waiting_picture);
  def.sprites.define("boyboatturn_sprite", boy(Pose::stand, Facing::down));
  def.sprites.define("boyboatright_sprite", boy(Pose::stand, Facing::right));
  def.sprites.define("boyboatwalkright_sprite", boy(Pose::walk, Facing::right));
  // At the pond of park07, where he plays with his boat: running to and fro and jumping for
  // joy as it comes in.
  def.sprites.define("boyboatwalkleft_sprite", boy(Pose::walk, Facing::left));
  def.sprites.define("boyboatjumpleft_sprite", [] { return tall_picture({boy_frame(Pose::cheer, Facing::down, 0)}); });
  def.sprites.define("boyboatjumpright_sprite", [] { return tall_picture({boy_frame(Pose::cheer, Facing::down, 1)}); });
  def.sprites.define("boyboattake_sprite", taking_picture);
  def.sprites.define("boyboatget_sprite", [] {
    return pose_with_boat(boy_look(), Pose::walk, Facing::right, boat_hold::both_hands);
  });
  def.sprites.define("caterpillarleft_sprite", crawler(true));
  def.sprites.define("caterpillarright_sprite", crawler(false));
}

}  // namespace coinville::river_art
