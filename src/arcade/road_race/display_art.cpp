// The head-up display and the course markers, the start light, the winning driver, the
// title fonts and the backdrops of the rooms around the race.
#include <cmath>

#include "arcade/road_race/art.h"
#include "arcade/road_race/road_race.h"
#include "core/art/figure.h"
#include "core/art/fonts.h"

namespace coinville {

namespace race_art {

namespace {

using engine::Color;
using engine::Image;

// ---------------------------------------------------------------- fonts

// The town's letters blown up into chunky cabinet capitals, each with a drop shadow.
engine::Font title_font(int scale) {
  const engine::Font small = art::paint_game_font();
  engine::Font big = small;
  big.advance = small.advance * scale;
  big.line_height = small.line_height * scale;
  const int drop = std::max(1, scale / 2);
  for (size_t g = 0; g < small.glyphs.size(); ++g) {
    const Image& s = small.glyphs[g];
    if (s.empty()) continue;
    Image b(s.width() * scale + drop, s.height() * scale + drop);
    auto lit = [&](int x, int y) { return s.at(x / scale, y / scale) == engine::white; };
    for (int y = 0; y < s.height() * scale; ++y)
      for (int x = 0; x < s.width() * scale; ++x)
        if (lit(x, y))
          for (int d = 1; d <= drop; ++d) b.at(x + d, y + d) = palette::ink;
    for (int y = 0; y < s.height() * scale; ++y)
      for (int x = 0; x < s.width() * scale; ++x)
        if (lit(x, y)) b.at(x, y) = engine::white;
    big.glyphs[g] = b;
  }
  return big;
}

// ---------------------------------------------------------------- display

constexpr int gauge_cells = 12, cell_w = 14, cell_h = 12, gauge_w = 24 + gauge_cells * (cell_w + 2);

// Frame k shows 12 - k cells of fuel, green shading to red as it runs low.
engine::SpriteFrames paint_gauge() {
  std::vector<Image> frames;
  for (int k = 0; k <= gauge_cells; ++k) {
    Image img(gauge_w + 4, cell_h + 8, palette::ink);
    img.fill_rect(1, 1, gauge_w + 2, cell_h + 6, palette::grey3);
    // A fuel can at the left.
    img.fill_rect(5, 4, 12, cell_h + 1, palette::red);
    img.fill_rect(8, 2, 5, 3, palette::red);
    img.fill_rect(7, 7, 8, 2, palette::sun);
    const int full = gauge_cells - k;
    for (int c = 0; c < gauge_cells; ++c) {
      const Color on = c < 3 ? palette::red : c < 6 ? palette::sun : palette::leaf_light;
      img.fill_rect(24 + c * (cell_w + 2), 4, cell_w, cell_h, c < full ? on : palette::grey2);
    }
    frames.push_back(img);
  }
  return frames_of(std::move(frames), (gauge_w + 4) / 2, (cell_h + 8) / 2);
}

engine::SpriteFrames paint_icon() {
  Sketch k(16, 12, 0, 6);
  k.layer();
  k.rect(1, -3, 14, 3, material::red_cloth);
  k.rect(4, -5, 10, -3, material::glass);
  return frames_of({k.render()}, 0, 6);
}

constexpr int track_length = 736;

engine::SpriteFrames paint_track() {
  Image img(track_length + 10, 12);
  img.fill_rect(0, 4, track_length, 4, palette::ink);
  img.fill_rect(0, 5, track_length, 2, palette::grey1);
  for (int x = 0; x < track_length; x += 92) img.fill_rect(x, 3, 2, 6, palette::cloud);
  for (int y = 0; y < 12; y += 3)
    for (int x = 0; x < 10; x += 3)
      img.fill_rect(track_length + x, y, 3, 3, (x / 3 + y / 3) % 2 ? palette::ink : palette::cloud);
  return frames_of({img}, 0, 6);
}

// A chequered band across the whole width.
Image chequer_band(int height, int cell, Color a, Color b) {
  Image img(800, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 800; ++x) img.at(x, y) = ((x / cell + y / cell) % 2) ? a : b;
  return img;
}

engine::SpriteFrames paint_finish() {
  return frames_of({chequer_band(16, 8, palette::ink, palette::cloud)}, 400, 8);
}

// A yellow and black line, and a white board above it for the label.
engine::SpriteFrames paint_checkpoint() {
  Image img(800, 36);
  img.blit(chequer_band(8, 8, palette::ink, palette::sun), 0, 28);
  img.fill_rect(328, 0, 144, 26, palette::ink);
  img.fill_rect(330, 2, 140, 22, palette::cloud);
  img.fill_rect(344, 26, 4, 2, palette::grey2);
  img.fill_rect(452, 26, 4, 2, palette::grey2);
  return frames_of({img}, 400, 28);
}

// ---------------------------------------------------------------- start light and driver

// Three lamps on a gantry: none lit, one red, two red, then all three green.
engine::SpriteFrames paint_traffic_light() {
  std::vector<Image> frames;
  for (int f = 0; f < 4; ++f) {
    Sketch k(200, 70, 100, 35);
    k.layer({.shadow_width = 2});
    k.rect(-90, -30, 90, 30, material::dark_cloth);
    for (int lamp = 0; lamp < 3; ++lamp) {
      const bool lit = f == 3 || lamp < f;
      const palette::Shades on = f == 3 ? material::green_cloth : material::red_cloth;
      k.layer({.outline_color = palette::ink});
      k.ellipse(-56 + lamp * 56, 0, 20, 20, lit ? on : material::navy);
      if (lit) {
        k.layer({.outline = false, .shade = false});
        k.ellipse(-62 + lamp * 56, -7, 6, 5, art::flat(palette::cloud));
      }
    }
    frames.push_back(k.render());
  }
  return frames_of(std::move(frames), 100, 35);
}

art::FigureLook driver_look() {
  art::FigureLook look;
  look.headwear = art::Headwear::cap;
  look.headwear_colour = material::red_cloth;
  look.top = material::red_cloth;
  look.sleeves = art::Sleeves::long_sleeves;
  look.bottom_colour = material::white_cloth;
  look.shoes = material::dark_cloth;
  return look;
}

}  // namespace

void define_display_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("vgracebar_sprite", paint_gauge);
  s.define("vgicon_sprite", paint_icon);
  s.define("vgdistance_sprite", paint_track);
  s.define("vgfinish_sprite", paint_finish);
  s.define("vgcheckpoint_sprite", paint_checkpoint);
  s.define("vgtrafficlight_sprite", paint_traffic_light);
  s.define("vgdriver_sprite", art::figure_painter(driver_look(), art::Pose::cheer, art::Facing::down));
  def.fonts.define("vgracetitle1_font", [] { return title_font(6); });
  def.fonts.define("vgracetitle2_font", [] { return title_font(3); });
}

}  // namespace race_art

// ---------------------------------------------------------------- backdrops

// A night road running to the horizon between dark fields, its dashes rushing closer.
void paint_race_title_backdrop(engine::Image& img) {
  constexpr int horizon = 190;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 800; ++x) {
      engine::Color c = y < horizon ? (y < 90 ? palette::ink : palette::night) : palette::leaf_dark;
      if (y >= horizon) {
        const double t = double(y - horizon) / (400 - horizon);  // 0 far, 1 near
        const double half = 8 + t * 320, kerb = 2 + t * 14;
        const double dx = std::abs(x - 400.0);
        if (dx < half) c = dx > half - kerb ? ((int(std::sqrt(t) * 20) % 2) ? palette::red : palette::cloud)
                                            : palette::grey3;
        const bool under_the_prompt = y >= 304 && y < 326;  // keeps "PRESS  E  TO  START" clear
        if (dx < 1 + t * 5 && int(std::sqrt(t) * 24) % 2 == 0 && !under_the_prompt) c = palette::cloud;
      } else if ((x * 31 + y * 17) % 211 == 0) {
        c = palette::cloud;  // stars
      }
      img.at(x, y) = c;
    }
}

// The start: the opening stretch over the meadow, as the race room begins it.
void paint_race_lights_backdrop(engine::Image& img) {
  img.blit(race_art::grass_image(1), 0, -400);
  img.blit(race_art::intro_road_image(), 0, -120);
  img.blit(race_art::intro_lines_image(), 0, -120);
}

// A winner's podium under a chequered banner, before a cheering grandstand.
void paint_race_ending_backdrop(engine::Image& img) {
  img.fill(palette::night);
  for (int y = 110; y < 300; y += 10)
    for (int x = (y / 10) % 2 * 10; x < 800; x += 20) {
      const engine::Color crowd[] = {palette::red, palette::sun, palette::sky, palette::leaf_light};
      img.fill_rect(x + 2, y + 2, 6, 6, crowd[(x / 20 + y / 10) % 4]);
    }
  for (int y = 100; y < 108; y += 4)
    for (int x = 0; x < 800; x += 4)
      img.fill_rect(x, y, 4, 4, ((x / 4 + y / 4) % 2) ? palette::ink : palette::cloud);
  img.fill_rect(0, 296, 800, 104, palette::grey3);
  img.fill_rect(320, 290, 160, 110, palette::ink);
  img.fill_rect(322, 292, 156, 108, palette::sun);
  img.fill_rect(200, 320, 120, 80, palette::ink);
  img.fill_rect(202, 322, 116, 78, palette::grey1);
  img.fill_rect(480, 336, 120, 64, palette::ink);
  img.fill_rect(482, 338, 116, 62, palette::orange);
}

}  // namespace coinville
