// The volcano dive's pictures and sounds: the museum woman, the big helicopter and its
// pilot, the hero on his rope with the flashlight, the bats and lizards, the finds, and the
// rooms: beach03 with the volcano beyond the bay, the crater seen from the sky, the shaft
// and the treasure room at its bottom.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/art/backdrops.h"
#include "core/art/hero.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "districts/beach/art_kit.h"
#include "districts/beach/volcano_dive/volcano_dive.h"
#include "engine/sound.h"

namespace coinville::dive_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;
using art::flat;
using art::figure_image;
using engine::Image;
using engine::SpriteFrames;
using namespace palette;
namespace material = palette::material;

// ---------------------------------------------------------------- the woman

FigureLook woman_look() {
  FigureLook look;
  look.skin = material::skin_dark;
  look.hair = art::Hair::bun;
  look.hair_colour = material::black_hair;
  look.top = material::green_cloth;
  look.sleeves = art::Sleeves::long_sleeves;
  look.bottom = art::Bottom::skirt;
  look.bottom_colour = material::dark_brown;
  look.shoes = material::dark_brown;
  look.glasses = true;
  return look;
}

// ---------------------------------------------------------------- the hero on his rope

// The hanging hero's position is the rope's end, his hands; his figure hangs below it.
constexpr int hands_below = 100, figure_origin_below = 140;
constexpr int hanging_origin_y = art::figure_origin_y - figure_origin_below;

SpriteFrames hanging(std::vector<Image> frames) {
  SpriteFrames out;
  out.frames = std::move(frames);
  out.origin_x = art::figure_origin_x;
  out.origin_y = hanging_origin_y;
  return out;
}

// The flashlight, held at his waist and pointing to `side`.
void torch(Image& img, int side) {
  Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  k.layer();
  k.rect(side > 0 ? 6 : -16, 4, side > 0 ? 16 : -6, 8, material::grey_cloth);
  k.rect(side > 0 ? 16 : -19, 3, side > 0 ? 19 : -16, 9, material::yellow_cloth);
  img.blit(k.render(), 0, 0);
}

Image hanging_hero(Facing facing, int frame, bool with_torch) {
  Image img = figure_image(art::hero_look(), {Pose::cheer, Facing::down, frame});
  if (with_torch) torch(img, facing == Facing::right ? 1 : -1);
  return img;
}

void define_hero(engine::GameDef& def) {
  for (const auto& [side, facing] : {std::pair{"right", Facing::right}, std::pair{"left", Facing::left}}) {
    const std::string s = side;
    def.sprites.define("herodive" + s + "_sprite", [facing] { return hanging({hanging_hero(facing, 0, true)}); });
    def.sprites.define("herodiveend" + s + "_sprite", [facing] { return hanging({hanging_hero(facing, 0, false)}); });
    def.sprites.define("herodivewave" + s + "_sprite",
                       [facing] { return hanging({hanging_hero(facing, 0, false), hanging_hero(facing, 1, false)}); });
  }
  def.sprites.define("herodivestart_sprite", [] { return hanging({hanging_hero(Facing::right, 0, true)}); });
}

// ---------------------------------------------------------------- light, ropes, cover

constexpr int light_w = 240, light_h = 120;

// A cone of light from the hero's hand (at the picture's narrow end) out to one side.
SpriteFrames light_picture(int side) {
  SpriteFrames out;
  Image img(light_w, light_h);
  for (int x = 0; x < light_w; ++x) {
    const int from_hand = side > 0 ? x : light_w - 1 - x;
    const int half = 6 + from_hand * (light_h / 2 - 6) / light_w;
    img.fill_rect(x, light_h / 2 - half, 1, 2 * half, engine::white);
  }
  out.frames.push_back(std::move(img));
  out.origin_x = light_w / 2;
  out.origin_y = light_h / 2;
  return out;
}

SpriteFrames rope_picture(int above, int below) {
  SpriteFrames out;
  Image img(3, above + below);
  img.fill_rect(0, 0, 3, above + below, wood);
  for (int y = 0; y < above + below; y += 4) img.put(1, y, wood_dark);
  out.frames.push_back(std::move(img));
  out.origin_x = 1;
  out.origin_y = above;
  return out;
}

SpriteFrames black_cover() { return one_frame(Image(800, 400, ink), 400, 200); }

// The flashlight tumbling down the shaft, its beam turning.
SpriteFrames falling_torch(int side) {
  return sketched_frames(4, 24, 24, 12, 12, [side](Sketch& k, int f) {
    k.layer();
    const double a = (f * 90 + (side > 0 ? 0 : 45)) * 3.14159265 / 180;
    const double dx = 8 * std::cos(a), dy = 8 * std::sin(a);
    k.capsule({-dx, -dy}, {dx, dy}, 2.5, material::grey_cloth);
    k.ellipse(dx, dy, 3, 3, material::yellow_cloth);
  });
}

// ---------------------------------------------------------------- creatures

SpriteFrames bat_picture() {
  return sketched_frames(4, 36, 22, 18, 11, [](Sketch& k, int f) {
    static constexpr double lift[] = {-8, -2, 4, -2};
    k.layer();
    for (double side : {-1.0, 1.0})
      k.polygon({{side * 3, -2}, {side * 16, lift[f] - 2}, {side * 12, lift[f] + 4}, {side * 3, 3}},
                material::purple_cloth);
    k.layer();
    k.ellipse(0, 0, 4, 5, material::purple_cloth);
    k.dot(-2, -2, sun);
    k.dot(1, -2, sun);
  });
}

constexpr Shades lizard_skin{leaf_light, leaf, leaf_dark};

// A lizard on a wall, head up (facing the shaft on its side), legs in a crawl.
SpriteFrames lizard_picture(int side) {
  return sketched_frames(4, 28, 44, 14, 22, [side](Sketch& k, int f) {
    k.set_mirrored(side < 0);
    k.layer();
    const double sway = f % 2 ? 2 : -2;
    k.capsule({0, 4}, {sway, 20}, 2, lizard_skin);  // the tail
    for (double ly : {-8.0, 6.0})
      for (double lx : {-1.0, 1.0}) k.capsule({0, ly}, {lx * 8, ly + ((f + int(ly)) % 2 ? -3 : 3)}, 1.5, lizard_skin);
    k.layer();
    k.ellipse(0, 0, 4, 11, lizard_skin);
    k.ellipse(0, -13, 4, 5, lizard_skin);
    k.dot(-2, -15, ink);
    k.dot(1, -15, ink);
    k.set_mirrored(false);
  });
}

// Leaping across the shaft: crouched, stretched out, and flying with its legs spread.
SpriteFrames lizard_leap_picture(int side) {
  return sketched_frames(3, 48, 28, 24, 14, [side](Sketch& k, int f) {
    k.set_mirrored(side < 0);
    k.layer();
    const double stretch = 8 + f * 4;
    k.capsule({-stretch, 2}, {-stretch - 10, 6}, 2, lizard_skin);
    for (double lx : {-6.0, 6.0})
      for (double ly : {-1.0, 1.0}) k.capsule({lx, 0}, {lx + (f == 2 ? 3 : 0), ly * (4 + f * 2)}, 1.5, lizard_skin);
    k.layer();
    k.ellipse(0, 0, stretch, 4, lizard_skin);
    k.ellipse(stretch + 3, -1, 5, 4, lizard_skin);
    k.dot(stretch + 4, -3, ink);
    k.set_mirrored(false);
  });
}

// ---------------------------------------------------------------- the helicopters

constexpr Shades heli_body{orange, red, wine};

// The big helicopter seen from the side, nose to the right, its cabin door open; the rotor
// turns (two frames). Its picture leaves the cabin window to the pilot.
void paint_big_helicopter(Sketch& k, int f) {
  k.layer();
  k.rect(-80, -8, -20, 0, heli_body);  // the tail boom
  k.polygon({{-84, -22}, {-74, -22}, {-70, -4}, {-84, -4}}, heli_body);
  k.layer();
  k.ellipse(10, 0, 40, 24, heli_body);
  k.rect(-12, 24, 36, 28, material::dark_cloth);  // the skids
  k.rect(-6, 20, -3, 26, material::dark_cloth);
  k.rect(26, 20, 29, 26, material::dark_cloth);
  k.layer({.shade = false});
  k.ellipse(30, -6, 14, 10, material::glass);  // the window
  k.rect(-16, -10, 4, 16, flat(ink));            // the open door
  k.layer();
  k.rect(4, -30, 16, -24, material::dark_cloth);  // the mast and rotor
  const double blade = f == 0 ? 70 : 40;
  k.rect(10 - blade, -33, 10 + blade, -30, material::grey_cloth);
  k.ellipse(-82, -14, 3, f == 0 ? 8 : 3, material::grey_cloth);
}

SpriteFrames big_helicopter() {
  return sketched_frames(2, 180, 80, 90, 40, paint_big_helicopter);
}

// The pilot's head in the window: looking ahead (0), turned to the hero (1), and looking up
// as he climbs (2).
SpriteFrames pilot_picture() {
  return sketched_frames(3, 180, 80, 90, 40, [](Sketch& k, int f) {
    k.layer();
    const double hx = 30 + (f == 1 ? -3 : 0), hy = -6 + (f == 2 ? -2 : 0);
    k.ellipse(hx, hy, 5, 6, material::skin_light);
    k.rect(hx - 6, hy - 8, hx + 6, hy - 4, material::navy);  // his cap
    k.dot(f == 1 ? hx - 3 : hx + 2, hy - 1, ink);
  });
}

// ---------------------------------------------------------------- the finds

void vase(Sketch& k) {
  k.layer();
  k.polygon({{-6, -14}, {6, -14}, {4, -10}, {10, 0}, {6, 12}, {-6, 12}, {-10, 0}, {-4, -10}},
            material::orange_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(-8, -2, 8, 1, flat(wine));
}
void lamp(Sketch& k) {
  k.layer();
  k.ellipse(0, 4, 12, 5, material::yellow_cloth);
  k.polygon({{10, 2}, {20, -2}, {18, 2}, {10, 6}}, material::yellow_cloth);
  k.ellipse(-2, -1, 4, 3, material::yellow_cloth);
}
void harp(Sketch& k) {
  k.layer();
  k.polygon({{-10, 12}, {-10, -14}, {10, -8}, {6, 12}}, material::yellow_cloth);
  k.layer({.outline = false, .shade = false});
  for (int s = -6; s <= 4; s += 3) k.rect(s, -10 + (s + 10) / 3, s + 1, 11, flat(cloud));
}
void hourglass(Sketch& k) {
  k.layer();
  k.rect(-10, -14, 10, -11, material::brown);
  k.rect(-10, 11, 10, 14, material::brown);
  k.polygon({{-7, -11}, {7, -11}, {1, 0}, {7, 11}, {-7, 11}, {-1, 0}}, material::glass);
  k.layer({.outline = false, .shade = false});
  k.polygon({{-4, 11}, {4, 11}, {0, 6}}, flat(sun));
}

using FindPainter = void (*)(Sketch&);

SpriteFrames find_picture(FindPainter paint) {
  return sketched_frames(1, 40, 36, 20, 18, [paint](Sketch& k, int) { paint(k); });
}

// The hero at the bottom with the find: reaching down for it, lifting it, holding it up.
SpriteFrames holding_picture(FindPainter paint) {
  const FigureLook hero = art::hero_look();
  std::vector<Image> frames;
  constexpr double find_y[] = {34, 4, -44};  // the find, below the figure's origin
  constexpr Pose poses[] = {Pose::stand, Pose::cheer, Pose::cheer};
  constexpr int pose_frame[] = {0, 1, 0};
  for (int f = 0; f < 3; ++f) {
    Image img = figure_image(hero, {poses[f], Facing::down, pose_frame[f]});
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    Sketch item(40, 36, 20, 18);
    paint(item);
    img.blit(item.render(), art::figure_origin_x - 20, int(art::figure_origin_y + find_y[f]) - 18);
    frames.push_back(std::move(img));
  }
  return hanging(std::move(frames));
}

void define_finds(engine::GameDef& def) {
  const std::pair<const char*, FindPainter> finds[] = {
      {"vase", vase}, {"lamp", lamp}, {"harp", harp}, {"hourglass", hourglass}};
  for (const auto& [name, paint] : finds) {
    def.sprites.define(std::string(name) + "_sprite", [paint] { return find_picture(paint); });
    def.sprites.define("hero" + std::string(name) + "_sprite", [paint] { return holding_picture(paint); });
  }
}

// ---------------------------------------------------------------- the rooms' pictures

constexpr engine::Color rock_light = wood, rock = wood_dark, rock_dark = ink;

// A piece of the shaft's wall: rough rock on either side of the dark shaft, 360 px tall so
// that the pieces follow one another seamlessly.
SpriteFrames wall_picture() {
  Image img(800, 360);
  for (int y = 0; y < 360; ++y) {
    const int bulge = int(10 * std::sin(y * 6.2831853 / 360 * 2) + 6 * std::sin(y * 6.2831853 / 120));
    const int left_edge = 280 + bulge, right_edge = 520 - bulge;
    img.fill_rect(0, y, left_edge, 1, rock);
    img.fill_rect(right_edge, y, 800 - right_edge, 1, rock);
    img.fill_rect(left_edge - 6, y, 6, 1, rock_light);
    img.fill_rect(right_edge, y, 4, 1, rock_dark);
  }
  for (int y = 8; y < 360; y += 22)
    for (int x = (y * 37) % 70; x < 800; x += 70)
      if (x < 250 || x > 550) img.fill_rect(x, y, 14, 4, y % 3 ? rock_light : rock_dark);
  return one_frame(std::move(img), 400, 180);
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  const FigureLook woman = woman_look();
  def.sprites.define("womandivewalkleft_sprite", art::figure_painter(woman, Pose::walk, Facing::left));
  def.sprites.define("womandivewalkright_sprite", art::figure_painter(woman, Pose::walk, Facing::right));
  def.sprites.define("womandivestand_sprite", art::figure_painter(woman, Pose::stand, Facing::left));
  define_hero(def);
  def.sprites.define("lightright_sprite", [] { return light_picture(+1); });
  def.sprites.define("lightleft_sprite", [] { return light_picture(-1); });
  def.sprites.define("lightfallright_sprite", [] { return falling_torch(+1); });
  def.sprites.define("lightfallleft_sprite", [] { return falling_torch(-1); });
  def.sprites.define("diverope_sprite", [] { return rope_picture(600, hands_below); });
  def.sprites.define("diveropeshort_sprite", [] { return rope_picture(90, 6); });
  def.sprites.define("diveblack_sprite", black_cover);
  def.sprites.define("bat_sprite", bat_picture);
  def.sprites.define("lizardright_sprite", [] { return lizard_picture(+1); });
  def.sprites.define("lizardleft_sprite", [] { return lizard_picture(-1); });
  def.sprites.define("lizardjumpright_sprite", [] { return lizard_leap_picture(+1); });
  def.sprites.define("lizardjumpleft_sprite", [] { return lizard_leap_picture(-1); });
  def.sprites.define("helicopterbigright_sprite", big_helicopter);
  def.sprites.define("helicopterbigpilotright_sprite", pilot_picture);
  def.sprites.define("volcanowall_sprite", wall_picture);
  define_finds(def);
  def.sounds.define("lizard_sound", [] {
    return engine::SoundSpec{.tones = {{.wave = engine::Wave::noise, .freq = 4000, .freq_end = 1500,
                                        .attack = 0.005, .sustain = 0.08, .decay = 0.1}},
                             .volume = 0.3};
  });
}

// beach03: the bay, and the dormant volcano across it.
engine::BackgroundPainter beach03_backdrop() {
  return [](Image& img) {
    paint_street_sky(img, Scenery::beach);
    constexpr int base = 210, peak = 90, top_half = 30, foot_half = 200, centre = 520;
    for (int y = peak; y < base; ++y) {
      const int half = top_half + (foot_half - top_half) * (y - peak) / (base - peak);
      img.fill_rect(centre - half, y, 2 * half, 1, y < peak + 6 ? wood_dark : wood);
      img.fill_rect(centre + half - half / 3, y, half / 3, 1, wood_dark);
    }
    paint_street_ground(img, Scenery::beach);
  };
}

// `diveintro`: the crater's rim below the sky, the dark mouth in its middle.
void paint_crater(Image& img) {
  img.fill_rect(0, 0, 800, 140, sky);
  img.fill_rect(0, 140, 800, 110, sky_light);
  for (int y = 250; y < 400; ++y) {
    img.fill_rect(0, y, 800, 1, y % 12 < 6 ? wood : wood_dark);
  }
  for (int y = 300; y < 400; ++y) {
    const int half = 40 + (y - 300) * 80 / 100;
    img.fill_rect(400 - half, y, 2 * half, 1, ink);
  }
}

void paint_shaft(Image& img) { img.fill(night); }

// The bottom of the volcano: a cave of glowing rock with a ledge where the find lies.
void paint_treasure_room(Image& img) {
  img.fill(ink);
  for (int y = 0; y < 400; ++y) {
    const int half = 160 + int(40 * std::sin(y * 0.02));
    img.fill_rect(400 - half, y, 2 * half, 1, night);
  }
  img.fill_rect(0, 362, 800, 38, wood_dark);
  img.fill_rect(0, 362, 800, 3, wood);
  for (int x = 40; x < 800; x += 90) img.fill_rect(x, 370 + x % 20, 30, 4, orange);
}

}  // namespace coinville::dive_art
