// The closing sequence's rooms and its crowd: an evening sky over the town behind the
// pictures, the cheering crowd under bunting, and the closing card.
#include "core/ending/ending_art.h"

#include <string_view>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/art/palette.h"
#include "core/ending/scene.h"

namespace coinville {

namespace {

namespace material = palette::material;
using engine::Color;
using engine::Image;

constexpr int room_w = 800, room_h = 400;

// Bands of colour from the top down, each until its y.
struct Band {
  int until;
  Color colour;
};

void paint_bands(Image& img, std::initializer_list<Band> bands) {
  int from = 0;
  for (const Band& b : bands) {
    img.fill_rect(0, from, img.width(), b.until - from, b.colour);
    from = b.until;
  }
}

// A few fixed stars over the top of the sky.
void stars(Image& img, int below) {
  for (int i = 0; i < 40; ++i) img.put((i * 211 + 37) % img.width(), (i * 89 + 11) % below, palette::sun);
}

// The town's roofs against the sky: low houses with pointed roofs among taller blocks, none
// higher than `tallest`.
void skyline(Image& img, int ground, int tallest, Color colour, Color windows) {
  int x = 0, i = 0;
  while (x < img.width()) {
    const int w = 40 + (i * 37) % 50, h = 20 + (i * 53) % (tallest - 19);
    img.fill_rect(x, ground - h, w, h, colour);
    if (i % 4 == 1)  // a pointed roof
      for (int r = 0; r < w / 4; ++r) img.fill_rect(x + 2 * r, ground - h - 1 - r, w - 4 * r, 1, colour);
    for (int wy = ground - h + 8; wy < ground - 10; wy += 14)
      for (int wx = x + 6; wx < x + w - 8; wx += 12)
        if ((wx * 7 + wy * 3) % 5 < 2) img.fill_rect(wx, wy, 4, 5, windows);
    x += w + 2;
    ++i;
  }
  img.fill_rect(0, ground, img.width(), img.height() - ground, colour);
}

// Strings of little flags across the top of the square.
void bunting(Image& img, int y, int sag) {
  const Color flags[] = {palette::red, palette::sun, palette::leaf, palette::sky, palette::orange};
  for (int x = 0; x < img.width(); ++x) {
    const double t = double(x % 200) / 200 - 0.5;
    const int line_y = y + int(sag * (1 - 4 * t * t));
    img.put(x, line_y, palette::ink);
    if (x % 20 == 4)
      for (int r = 0; r < 10; ++r) img.fill_rect(x + r / 2, line_y + 1 + r, 12 - r, 1, flags[(x / 20) % 5]);
  }
}

// The people of the crowd: the hero in the middle of his town.
art::FigureLook townsperson(int i) {
  const palette::Shades skins[] = {material::skin_light, material::skin_medium, material::skin_dark};
  const palette::Shades hairs[] = {material::brown, material::blond, material::black_hair,
                                   material::dark_brown, material::grey_hair};
  const palette::Shades tops[] = {material::green_cloth, material::orange_cloth, material::purple_cloth,
                                  material::yellow_cloth, material::red_cloth, material::teal_cloth,
                                  material::white_cloth};
  const palette::Shades bottoms[] = {material::blue, material::dark_cloth, material::grey_cloth,
                                     material::brown};
  const art::Hair styles[] = {art::Hair::short_cut, art::Hair::long_hair, art::Hair::bun,
                              art::Hair::spiky, art::Hair::ponytail, art::Hair::curly};
  art::FigureLook look;
  look.skin = skins[i % 3];
  look.hair = styles[(i * 5) % 6];
  look.hair_colour = hairs[(i * 3) % 5];
  look.top = tops[(i * 4) % 7];
  look.bottom = i % 5 == 2 ? art::Bottom::skirt : art::Bottom::trousers;
  look.bottom_colour = bottoms[(i * 3) % 4];
  look.headwear = i % 6 == 4 ? art::Headwear::hat : art::Headwear::none;
  look.glasses = i % 7 == 3;
  look.height = i % 4 == 3 ? 56 : 80;
  return look;
}

constexpr int crowd_w = room_w, crowd_h = 170;

// Two rows of cheering people; in each frame half of them have their arms up.
engine::SpriteFrames paint_crowd() {
  engine::SpriteFrames out;
  out.origin_x = crowd_w / 2;
  out.origin_y = crowd_h;
  for (int f = 0; f < 2; ++f) {
    scene::Scene s(crowd_w, crowd_h);
    s.fill(0, 0, crowd_w, crowd_h, engine::transparent);
    for (int row = 0; row < 2; ++row) {
      const int ground = row == 0 ? 110 : 168, count = row == 0 ? 14 : 12;
      const int spacing = crowd_w / count;
      for (int i = 0; i < count; ++i) {
        const int x = spacing / 2 + i * spacing + (row == 0 ? 0 : spacing / 2) - (row == 0 ? 0 : spacing / 4);
        const bool hero = row == 1 && i == count / 2;
        const art::FigureLook look = hero ? art::hero_look() : townsperson(i * 2 + row);
        const int frame = (i + row + f) % 2;
        s.figure(look, art::Pose::cheer, art::Facing::down, frame, x, scene::standing_on(ground));
      }
    }
    out.frames.push_back(s.image());
  }
  return out;
}

// A text of game_font blown up `scale` times, centred on (cx, top): the letters in
// `colour`, the font's shadow in ink.
void big_text(Image& img, const engine::Font& font, std::string_view text, int cx, int top, int scale,
              Color colour) {
  const int left = cx - font.text_width(text) * scale / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    const Image& glyph = font.glyphs[size_t(static_cast<unsigned char>(text[i]) & 127)];
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x) {
        const Color c = glyph.at(x, y);
        if (c.a == 0) continue;
        const Color paint = c == engine::white ? colour : palette::ink;
        img.fill_rect(left + (int(i) * font.advance + x) * scale, top + y * scale, scale, scale, paint);
      }
  }
}

}  // namespace

void paint_show_backdrop(Image& room) {
  paint_bands(room, {{50, palette::night}, {100, palette::dusk}, {150, palette::wine},
                     {220, palette::red}, {280, palette::orange}, {room_h, palette::sun}});
  stars(room, 50);
  skyline(room, 370, 100, palette::wine, palette::sun);
}

void paint_crowd_backdrop(Image& room) {
  paint_bands(room, {{80, palette::sky}, {170, palette::sky_light}, {room_h, palette::grey1}});
  skyline(room, 250, 100, palette::grey2, palette::sky_light);
  room.fill_rect(0, 250, room_w, 2, palette::cloud);
  bunting(room, 16, 30);
  bunting(room, 60, 24);
  // Confetti in the air.
  const Color bits[] = {palette::red, palette::sun, palette::leaf_light, palette::cloud, palette::orange};
  for (int i = 0; i < 90; ++i) room.fill_rect((i * 173 + 29) % room_w, 40 + (i * 61) % 190, 3, 2, bits[i % 5]);
}

engine::BackgroundPainter closing_card(engine::GameDef& def) {
  return [&def](Image& room) {
    paint_bands(room, {{160, palette::dusk}, {215, palette::wine}, {255, palette::red},
                       {295, palette::orange}, {room_h, palette::sun}});
    stars(room, 150);
    // The sun going down behind the town.
    for (int y = -56; y <= 0; ++y)
      for (int x = -56; x <= 56; ++x)
        if (x * x + y * y <= 56 * 56) room.put(400 + x, 320 + y, palette::cloud);
    skyline(room, 340, 60, palette::wine, palette::sun);
    const engine::FontId font = def.fonts.resolve("game_font");
    if (font != engine::no_font) big_text(room, def.fonts.get(font), "THE  END", 400, 44, 7, palette::sun);
  };
}

void define_ending_art(engine::GameDef& def) {
  def.sprites.define("endingpictures_sprite", paint_closing_pictures);
  def.sprites.define("endingcrowd_sprite", paint_crowd);
}

}  // namespace coinville
