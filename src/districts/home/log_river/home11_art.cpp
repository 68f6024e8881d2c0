// home11's pictures: the toy-boat boy by the town's figure painter, the caterpillars on the
// river wall, and the room itself, where the street ends at the river.
#include "core/art/backdrops.h"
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
  return [pose, facing] { return art::paint_figure(boy_look(), pose, facing); };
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

constexpr int crawler_w = 24, crawler_h = 10, crawler_origin_x = 12, crawler_origin_y = 0;
constexpr int segments = 5;

// Stretched out (frame 0) and humped (frame 1), the head in front (to the right; the left
// one is its mirror image). Its lowest row lies 9 px below its position, on the wall's top.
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

constexpr int far_bank_top = 226, river_top = 232, wall_top = 282, pavement_top = 296;
constexpr int bend_right = 236;    // the river turns towards the viewer left of this
constexpr int steps_left = 380, steps_right = 420;  // the steps down to the river

// The river behind the street: the far bank under the houses, the water with the light
// on it, and the stone wall along the pavement.
void river_behind(Image& img) {
  img.fill_rect(0, far_bank_top, 800, river_top - far_bank_top, leaf);
  img.fill_rect(0, far_bank_top, 800, 1, leaf_light);
  img.fill_rect(0, river_top, 800, wall_top - river_top, sky);
  img.fill_rect(0, river_top, 800, 2, dusk);
  for (int y = river_top + 6; y < wall_top - 3; y += 7)
    for (int x = (y * 13) % 50; x < 800; x += 50) img.fill_rect(x, y, 10 + (x + y) % 9, 1, sky_light);
  img.fill_rect(0, wall_top, 800, pavement_top - wall_top, grey2);
  img.fill_rect(0, wall_top, 800, 2, grey1);
  for (int y = wall_top + 6; y < pavement_top; y += 6) img.fill_rect(0, y, 800, 1, grey3);
  for (int x = 0; x < 800; x += 20) img.fill_rect(x + (x / 20 % 2) * 10, wall_top + 2, 1, 12, grey3);
}

// At the left end the river turns towards the viewer through where the street would go on,
// behind a stone edge: the street ends here.
void river_bend(Image& img) {
  img.fill_rect(0, wall_top, bend_right, 400 - wall_top, sky);
  for (int y = wall_top + 5; y < 400; y += 8)
    for (int x = (y * 13) % 40; x < bend_right - 14; x += 40) img.fill_rect(x, y, 12 + (x + y) % 7, 1, sky_light);
  img.fill_rect(bend_right, wall_top, 10, 400 - wall_top, grey2);
  img.fill_rect(bend_right, wall_top, 3, 400 - wall_top, grey1);
  img.fill_rect(bend_right - 2, wall_top, 2, 400 - wall_top, dusk);
}

// Below the pavement a grassy embankment goes down to the river's near side, with steps
// where the hero goes down.
void embankment(Image& img) {
  const int left = bend_right + 10;
  img.fill_rect(left, pavement_top + 24, 800 - left, 400 - pavement_top - 24, leaf);
  img.fill_rect(left, pavement_top + 24, 800 - left, 2, leaf_dark);
  for (int y = pavement_top + 30; y < 400; y += 9)
    for (int x = left + (y * 11) % 23; x < 800; x += 23) {
      img.put(x, y, leaf_light);
      img.put(x + 1, y - 1, leaf_light);
    }
  for (int y = pavement_top + 24; y < 400; y += 10) {
    img.fill_rect(steps_left, y, steps_right - steps_left, 10, grey1);
    img.fill_rect(steps_left, y + 8, steps_right - steps_left, 2, grey2);
    img.fill_rect(steps_right - 3, y, 3, 10, grey2);
  }
}

}  // namespace

engine::BackgroundPainter home11_backdrop() {
  const engine::BackgroundPainter street = street_backdrop(Scenery::home, 11, {});
  return [street](Image& img) {
    street(img);
    river_behind(img);
    river_bend(img);
    embankment(img);
  };
}

void define_home11_art(engine::GameDef& def) {
  def.sprites.define("boyboatleft_sprite", waiting_picture);
  def.sprites.define("boyboatturn_sprite", boy(Pose::stand, Facing::down));
  def.sprites.define("boyboatright_sprite", boy(Pose::stand, Facing::right));
  def.sprites.define("boyboatwalkright_sprite", boy(Pose::walk, Facing::right));
  def.sprites.define("boyboattake_sprite", taking_picture);
  def.sprites.define("boyboatget_sprite", [] {
    return pose_with_boat(boy_look(), Pose::walk, Facing::right, boat_hold::both_hands);
  });
  def.sprites.define("caterpillarleft_sprite", crawler(true));
  def.sprites.define("caterpillarright_sprite", crawler(false));
}

}  // namespace coinville::river_art
