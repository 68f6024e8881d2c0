// The title and ending pictures: the game's logo in its own blocky letters, the end logo,
// and the night and dawn skies behind the scenes.
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "arcade/robot_flight/art.h"
#include "arcade/robot_flight/robot_flight.h"
#include "arcade/shared/block_letters.h"
#include "core/art/dice.h"

namespace coinville {

namespace robot_art {

namespace {

// "RAVOVIZ" over a band of light, with a crystal on either side.
void paint_logo(Sketch& k) {
  k.layer({.outline = false, .shade = false});
  k.rect(-300, 30, 300, 36, art::flat(palette::orange));
  k.rect(-260, 40, 260, 44, art::flat(palette::red));
  paint_block_word(k, "RAVOVIZ", 10, -40, material::yellow_cloth);
  for (double side : {-1.0, 1.0}) {
    const double cx = side * 262;
    k.layer();
    k.polygon({{cx, -22}, {cx + 14, -6}, {cx, 18}, {cx - 14, -6}}, material::glass);
    k.dot(cx - 5, -8, palette::cloud);
  }
}

engine::SpriteFrames logo() {
  return sketched_frames(1, 640, 120, 320, 60, [](Sketch& k, int) { paint_logo(k); });
}

engine::SpriteFrames end_logo() {
  return sketched_frames(1, 640, 180, 320, 60, [](Sketch& k, int) {
    paint_logo(k);
    paint_block_word(k, "THE END", 5, 64, material::light_blue);
  });
}

}  // namespace

void define_scene_pictures(engine::GameDef& def) {
  def.sprites.define("vgrobotlogo_sprite", logo);
  def.sprites.define("vgrobotlogoending_sprite", end_logo);
}

}  // namespace robot_art

namespace {

constexpr int horizon = 216;  // the robots of the scenes walk along it

// Sky bands down to the horizon with stars in them, far hills on the horizon, and a floor
// of glowing lines running off towards it, as cabinet games draw their ground.
void paint_scene(engine::Image& img, std::initializer_list<engine::Color> bands,
                 engine::Color hills, engine::Color floor, engine::Color lines, int stars) {
  const int band_h = horizon / int(bands.size());
  int y = 0;
  for (engine::Color c : bands) {
    img.fill_rect(0, y, img.width(), band_h + 1, c);
    y += band_h;
  }
  art::Dice dice(29);
  for (int i = 0; i < stars; ++i)
    img.put(dice.below(img.width()), dice.below(horizon - 40), i % 5 == 0 ? palette::sun : palette::cloud);
  for (int x = 0; x < img.width(); ++x) {
    const int top = horizon - 14 - int(10 * std::sin(x * 0.013) + 6 * std::sin(x * 0.041 + 1.3));
    for (int yy = top; yy < horizon; ++yy) img.put(x, yy, hills);
  }
  img.fill_rect(0, horizon, img.width(), img.height() - horizon, floor);
  // Rows closer together towards the horizon, and rays from its middle.
  for (int row = 2; row < 12; ++row) {
    const int ry = horizon + row * row * 2;
    if (ry < img.height()) img.fill_rect(0, ry, img.width(), 1, lines);
  }
  for (int ray = -10; ray <= 10; ++ray)
    for (int yy = horizon + 10; yy < img.height(); ++yy)
      img.put(int(400 + ray * 50.0 * (yy - horizon) / 60.0), yy, lines);
}

}  // namespace

void paint_robot_title_backdrop(engine::Image& img) {
  paint_scene(img, {palette::ink, palette::ink, palette::night}, palette::wine, palette::ink,
              palette::wine, 140);
}

// The dawn after the win.
void paint_robot_ending_backdrop(engine::Image& img) {
  paint_scene(img, {palette::night, palette::wine, palette::red, palette::orange}, palette::ink,
              palette::ink, palette::red, 40);
}

}  // namespace coinville
