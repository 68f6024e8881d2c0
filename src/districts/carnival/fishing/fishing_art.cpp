// The river clean-up's pictures: the river seen from the pier end with the fisherman's rod
// reaching in from the left, the line and its hook at every depth, the cans and bottles, the
// ripples and the row of missed cans.
#include <cmath>

#include "core/art/dice.h"
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/carnival/fishing/fishing.h"

namespace coinville {

namespace {

using namespace palette;
namespace material = palette::material;
using art::Sketch;
using art::flat;

constexpr int tackle_frames = 47;  // 25 depths, then the reel up out of the water to 46
constexpr double rod_tip_y = 30;
constexpr double water_top = 214;

// Where the hook hangs at a frame of the line: 7 px higher for each frame, so that its 25
// depths sweep the four lanes and the reel takes it out over the top of the picture.
double hook_y(int frame) { return 372 - 7.0 * frame; }

constexpr int tackle_w = 16, tackle_h = 400;

engine::SpriteFrames line_picture() {
  return sketched_frames(tackle_frames, tackle_w, tackle_h, tackle_w / 2, 0,
                         [](Sketch& k, int f) {
                           k.layer({.outline = false, .shade = false});
                           const double bottom = hook_y(f) - 6;
                           if (bottom > rod_tip_y) k.rect(0, rod_tip_y, 1, bottom, flat(cloud));
                         });
}

// A steel hook with a red and white float above it; only its own pixels touch the trash.
engine::SpriteFrames hook_picture() {
  engine::SpriteFrames out =
      sketched_frames(tackle_frames, tackle_w, tackle_h, tackle_w / 2, 0, [](Sketch& k, int f) {
        const double y = hook_y(f);
        k.layer();
        k.ellipse(0.5, y - 12, 3, 4, material::red_cloth);
        k.rect(-2, y - 12, 3, y - 10, material::white_cloth);
        k.layer();
        k.rect(0, y - 7, 2, y + 3, material::metal);
        k.capsule({-3, y + 3}, {1, y + 4}, 1.2, material::metal);
        k.rect(-4, y, -2, y + 3, material::metal);
      });
  out.precise = true;
  return out;
}

// A can lying on the water, rolling gently from frame to frame.
engine::SpriteFrames can_picture() {
  return sketched_frames(4, 28, 20, 14, 10, [](Sketch& k, int f) {
    const double bob = f == 1 ? -1 : f == 3 ? 1 : 0;
    k.layer();
    k.rect(-9, -5 + bob, 9, 5 + bob, material::red_cloth);
    k.rect(-11, -5 + bob, -9, 5 + bob, material::metal);
    k.rect(9, -5 + bob, 11, 5 + bob, material::metal);
    k.layer({.outline = false, .shade = false});
    k.rect(-5, -2 + bob, 5, 2 + bob, material::white_cloth);
    k.dots(-3, -4 + bob, 3, -3 + bob, orange);
  });
}

// A green glass bottle lying on the water, its neck to the left.
engine::SpriteFrames bottle_picture() {
  return sketched_frames(4, 34, 18, 17, 9, [](Sketch& k, int f) {
    const double bob = f == 1 ? -1 : f == 3 ? 1 : 0;
    k.layer();
    k.capsule({-2, bob}, {10, bob}, 4.5, material::green_cloth);
    k.rect(-13, -2 + bob, -3, 2 + bob, material::green_cloth);
    k.rect(-15, -2 + bob, -13, 2 + bob, material::brown);
    k.layer({.outline = false, .shade = false});
    k.dots(0, -3 + bob, 8, -2 + bob, leaf_light);
    k.rect(2, -1 + bob, 7, 2 + bob, flat(cloud));
  });
}

// Five cans in a row; frame n shows the first n crossed out in red.
engine::SpriteFrames missed_picture() {
  constexpr int cans = 5, gap = 24;
  return sketched_frames(cans + 1, cans * gap + 8, 24, (cans * gap + 8) / 2, 12,
                         [](Sketch& k, int f) {
                           for (int i = 0; i < cans; ++i) {
                             const double cx = (i - 2) * gap;
                             k.layer();
                             k.rect(cx - 5, -8, cx + 5, 8, i < f ? material::red_cloth : material::metal);
                             k.rect(cx - 5, -9, cx + 5, -7, material::metal);
                             if (i >= f) continue;
                             k.layer({.outline_color = ink});
                             k.capsule({cx - 8, -8}, {cx + 8, 8}, 1.2, flat(cloud));
                             k.capsule({cx - 8, 8}, {cx + 8, -8}, 1.2, flat(cloud));
                           }
                         });
}

// A 1600 px strip of light ripples, seamless end to end.
engine::SpritePainter ripple_strip(uint32_t seed, engine::Color colour) {
  return [seed, colour] {
    constexpr int w = 1600, h = 6;
    engine::Image img(w, h);
    art::Dice dice(seed);
    for (int x = 0; x < w - 40; x += 30 + dice.below(50)) {
      const int length = 8 + dice.below(16), row = dice.below(h - 1);
      img.fill_rect(x, row, length, 1, colour);
      img.fill_rect(x + 3, row + 1, length - 6, 1, sky_light);
    }
    return one_frame(std::move(img), 0, 0);
  };
}

// Deep water, a row of darker ripples along each lane.
void paint_water(engine::Image& img) {
  for (int y = int(water_top); y < 400; ++y) {
    const engine::Color c = y < water_top + 10 ? sky_light : y < 300 ? sky : dusk;
    img.fill_rect(0, y, 800, 1, c);
  }
  art::Dice dice(3);
  for (const fishing::lane& lane : fishing::lanes)
    for (int x = dice.below(40); x < 800; x += 40 + dice.below(40))
      img.fill_rect(x, int(lane.y) + 10, 12 + dice.below(12), 1, lane.y < 300 ? dusk : night);
}

// The far bank: the carnival's tents and its wheel against the sky, over a green shore.
void paint_far_bank(engine::Image& img) {
  img.fill_rect(0, 190, 800, int(water_top) - 190, leaf_dark);
  for (int x = 0; x < 800; ++x) {
    const int h = 4 + int(3 * std::sin(x / 23.0) + 2 * std::sin(x / 7.0));
    img.fill_rect(x, 190 - h, 1, h, leaf_dark);
  }
  const int wheel_x = 560, wheel_y = 120, r = 60;
  for (int a = 0; a < 360; a += 2) {
    const double rad = a * 3.14159265 / 180;
    img.put(wheel_x + int(r * std::cos(rad)), wheel_y + int(r * std::sin(rad)), grey2);
    if (a % 30 == 0)
      for (int t = 0; t < r; t += 2)
        img.put(wheel_x + int(t * std::cos(rad)), wheel_y + int(t * std::sin(rad)), grey1);
  }
  for (int t = 0; t < 70; ++t) {  // the stand
    img.put(wheel_x - t / 2, wheel_y + t, grey2);
    img.put(wheel_x + t / 2, wheel_y + t, grey2);
  }
  for (int left : {260, 380, 660}) {
    for (int row = 0; row < 36; ++row)
      for (int x = left - row; x < left + row; ++x)
        img.put(x, 150 + row + 4, ((x - left + 64) / 8) % 2 ? red : cloud);
  }
}

// The end of the pier at the left edge, where the fisherman stands out of sight, and his rod
// reaching out over the water to the tip above the line.
void paint_pier_and_rod(engine::Image& img) {
  img.fill_rect(0, 170, 96, 20, wood);
  for (int x = 0; x < 96; x += 16) img.fill_rect(x, 170, 1, 20, wood_dark);
  img.fill_rect(0, 188, 96, 2, wood_dark);
  for (int x : {8, 56}) img.fill_rect(x, 190, 10, 210, wood_dark);
  for (int x : {8, 56}) img.fill_rect(x, 190, 3, 210, wood);
  for (int t = 0; t <= 100; ++t) {
    const double px = -10 + (fishing::line_x + 10) * t / 100.0;
    const double py = 150 + (rod_tip_y - 150) * t / 100.0 + 18 * std::sin(t * 3.14159265 / 100);
    img.fill_rect(int(px), int(py), 2, t < 60 ? 3 : 2, t < 20 ? wood_dark : wood);
  }
}

}  // namespace

void paint_fishing_river(engine::Image& img) {
  const engine::Color bands[] = {sky, sky, sky_light, sky_light};
  for (int b = 0; b < 4; ++b) img.fill_rect(0, b * 50, 800, 50, bands[b]);
  paint_far_bank(img);
  paint_water(img);
  paint_pier_and_rod(img);
}

void define_fishing_art(engine::GameDef& def) {
  def.sprites.define("fishingline_sprite", line_picture);
  def.sprites.define("fishinghook_sprite", hook_picture);
  def.sprites.define("can_sprite", can_picture);
  def.sprites.define("bottle_sprite", bottle_picture);
  def.sprites.define("fishingmissed_sprite", missed_picture);
  def.sprites.define("water1_sprite", ripple_strip(1, cloud));
  def.sprites.define("water2_sprite", ripple_strip(2, cloud));
  def.sprites.define("water3_sprite", ripple_strip(3, sky_light));
}

}  // namespace coinville
