// The park's props: the benches, the fountain of park07 and its drops, the pieces of AMY's
// pie and the toy boat on the fountain's pond.
#include "core/art/palette.h"
#include "core/art/toy_boat.h"
#include "core/frame_art.h"
#include "districts/park/art.h"

namespace coinville::park_art {

namespace {

using art::Sketch;
using palette::Shades;
namespace material = palette::material;

constexpr Shades bench_wood{palette::orange, palette::wood, palette::wood_dark};
constexpr Shades iron{palette::grey2, palette::grey3, palette::ink};
constexpr Shades rim_stone{palette::cloud, palette::grey1, palette::grey2};
constexpr Shades water{palette::sky_light, palette::sky, palette::dusk};
constexpr Shades crust{palette::sun, palette::orange, palette::wood};
constexpr Shades filling{palette::orange, palette::red, palette::wine};

// A park bench seen from the front, its feet on the pavement line 40 px below its origin.
void bench(Sketch& k, int) {
  k.layer();
  for (double x : {-28.0, 24.0}) k.rect(x, 6, x + 4, 40, iron);  // the legs
  k.layer();
  for (double y : {-22.0, -14.0}) k.rect(-34, y, 34, y + 5, bench_wood);  // the back rails
  for (double x : {-26.0, 22.0}) k.rect(x, -22, x + 4, 6, iron);          // the back's posts
  k.layer();
  k.rect(-36, 4, 36, 10, bench_wood);  // the seat
  k.layer();
  for (double x : {-38.0, 33.0}) k.rect(x, -2, x + 5, 6, iron);  // the armrests
}

// The fountain of park07: a wide stone basin whose water is the pond, a column in its middle
// and two arms up top ending in the spouts at 54 px either side of the middle (x 344 and 452
// where it stands, at x 398) and 160 px above its origin. The origin is on the pavement line.
constexpr double spout_height = 200;

void fountain(Sketch& k, int frame) {
  k.layer(art::unringed_layer(2));  // the water of the basin, behind its front wall
  k.ellipse(0, -58, 186, 24, water);
  k.layer(art::plain_layer());
  for (double x = -150 + frame * 6; x < 150; x += 28)
    k.dots(x, -70 + (int(x) % 5) * 4, x + 9, -69 + (int(x) % 5) * 4, palette::sky_light);
  k.layer();  // the column and its bowl
  k.rect(-7, -spout_height + 4, 7, -56, rim_stone);
  k.ellipse(0, -118, 30, 6, rim_stone);
  k.layer();  // the arms and the spouts
  k.capsule({-6, -spout_height + 12}, {-51, -spout_height + 8}, 3, rim_stone);
  k.capsule({6, -spout_height + 12}, {51, -spout_height + 8}, 3, rim_stone);
  for (double side : {-1.0, 1.0}) k.ellipse(side * 54, -spout_height + 6, 4, 3.5, rim_stone);
  k.ellipse(0, -spout_height + 2, 8, 6, rim_stone);
  k.layer();  // the front wall of the basin, its rim at seat height
  k.rect(-190, -34, 190, 0, rim_stone);
  k.layer(art::plain_layer());
  for (double x = -180; x < 190; x += 36) k.dots(x, -28, x + 1, -2, palette::grey2);  // the stones' joints
  k.dots(-190, -35, 190, -32, palette::cloud);
}

void drop(Sketch& k, int) {
  k.layer({.outline = true, .outline_color = palette::dusk});
  k.ellipse(0, 0, 1.5, 2, {palette::cloud, palette::sky_light, palette::sky});
}

// A slice of apple pie on a little plate, on the picnic blanket.
void pie_piece(Sketch& k, int) {
  k.layer();
  k.ellipse(0, 2, 8, 2.5, material::white_cloth);
  k.layer();
  k.polygon({{-6, 1}, {6, 1}, {4, -4}, {-4, -4}}, filling);
  k.layer();
  k.rect(-5, -6, 5, -3, crust);
}

}  // namespace

engine::SpriteFrames touch_box(int width, int height, int origin_x, int origin_y) {
  return one_frame(engine::Image(width, height, engine::white), origin_x, origin_y);
}

void define_prop_pictures(engine::GameDef& def) {
  def.sprites.define("bench_sprite", [] { return sketched_frames(1, 84, 66, 42, 26, bench); });
  def.sprites.define("fountain_sprite", [] { return sketched_frames(2, 390, 212, 195, 208, fountain); });
  def.sprites.define("fountaindrop_sprite", [] { return sketched_frames(1, 6, 8, 3, 4, drop); });
  def.sprites.define("piesmall_sprite", [] { return sketched_frames(1, 20, 12, 10, 7, pie_piece); });
  for (bool left : {false, true})
    def.sprites.define(left ? "parkboatleft_sprite" : "parkboatright_sprite", [left] {
      return sketched_frames(4, 40, 34, 20, 29, [left](Sketch& k, int f) {
        k.set_mirrored(left);
        art::draw_toy_boat(k, 0, f == 1 || f == 2 ? 1 : 0, f);
      });
    });
  // What touches in the toy boat's game: the hull on the water, and the boy's body, whose
  // jump reaches over the hull where it stops beside him.
  def.sprites.define("parkboatmask_sprite", [] { return touch_box(48, 24, 24, 22); });
  def.sprites.define("parkboymask_sprite", [] { return touch_box(16, 56, 8, 17); });
}

}  // namespace coinville::park_art
