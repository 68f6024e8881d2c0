// beach05's pictures and sounds: the dinghy family by the town's figure painter, the dinghy
// from flat to full and with its crew, the foot pump and its gauge, the crab, the pieces of
// the burst dinghy, and the room where the promenade runs down into the sea.
#include <algorithm>
#include <string>
#include <utility>

#include "core/art/backdrops.h"
#include "core/art/hero.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"
#include "districts/beach/art_kit.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"
#include "engine/sound.h"

namespace coinville::pump_art {

namespace {

using art::Facing;
using art::flat;
using art::FigureLook;
using art::Pose;
using art::figure_image;
using art::figure_frames;
using art::FigureShot;
using engine::Image;
using engine::SpriteFrames;
using namespace palette;
namespace material = palette::material;

// ---------------------------------------------------------------- the family

FigureLook oldman_look() {
  FigureLook look;
  look.hair = art::Hair::short_cut;
  look.hair_colour = material::grey_hair;
  look.headwear = art::Headwear::hat;
  look.headwear_colour = material::yellow_cloth;
  look.top = material::teal_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::white_cloth;
  look.shoes = material::dark_brown;
  look.glasses = true;
  look.moustache = true;
  return look;
}

FigureLook boy_look() {
  FigureLook look;
  look.hair = art::Hair::spiky;
  look.hair_colour = material::dark_brown;
  look.skin = material::skin_medium;
  look.headwear = art::Headwear::cap;
  look.headwear_colour = material::green_cloth;
  look.top = material::yellow_cloth;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::blue;
  look.shoes = material::red_cloth;
  look.height = 56;
  return look;
}

FigureLook girl_look() {
  FigureLook look;
  look.hair = art::Hair::ponytail;
  look.hair_colour = material::blond;
  look.top = material::red_cloth;
  look.bottom = art::Bottom::skirt;
  look.bottom_colour = material::light_blue;
  look.shoes = material::white_cloth;
  look.height = 56;
  return look;
}

// Working the pump: the knee raised (frame 0), then the foot pushed down (frame 1).
std::vector<FigureShot> pumping(Facing facing) {
  return {{Pose::kick_low, facing, 0}, {Pose::stand, facing, 0}};
}

// Fidgeting while they wait: looking out to sea, up at grandpa, and shifting about.
std::vector<FigureShot> fidgeting() {
  return {{Pose::stand, Facing::right, 0}, {Pose::talk, Facing::right, 1}, {Pose::stand, Facing::down, 0}};
}

void define_family(engine::GameDef& def) {
  const FigureLook man = oldman_look();
  def.sprites.define("oldmanpump_sprite", figure_frames(man, pumping(Facing::right)));
  def.sprites.define("oldmanturn_sprite",
                     figure_frames(man, {{Pose::stand, Facing::down, 0}, {Pose::talk, Facing::left, 1}}));
  def.sprites.define("oldmanturnback_sprite",
                     figure_frames(man, {{Pose::stand, Facing::down, 0}, {Pose::stand, Facing::right, 0}}));
  def.sprites.define("oldmanstand_sprite", art::figure_painter(man, Pose::stand, Facing::right));
  def.sprites.define("oldmanwalkright_sprite", art::figure_painter(man, Pose::walk, Facing::right));
  def.sprites.define("oldmanwalkleft_sprite", art::figure_painter(man, Pose::walk, Facing::left));
  def.sprites.define("oldmanpush_sprite", art::figure_painter(man, Pose::run, Facing::right));
  def.sprites.define("oldmanwalkwater_sprite",
                     beach_art::wading_figure(man, Pose::walk, Facing::right, 14));
  for (const auto& [name, look] : {std::pair{"boybeach", boy_look()}, std::pair{"girlbeach", girl_look()}}) {
    const std::string stem = name;
    def.sprites.define(stem + "_sprite", figure_frames(look, fidgeting()));
    def.sprites.define(stem + "walkright_sprite", art::figure_painter(look, Pose::walk, Facing::right));
    def.sprites.define(stem + "walkleft_sprite", art::figure_painter(look, Pose::walk, Facing::left));
  }
  def.sprites.define("heropump_sprite", figure_frames(art::hero_look(), pumping(Facing::right)));
}

// ---------------------------------------------------------------- the dinghy

// The dinghy's picture has room above it for its crew; its bottom stands 28 px below the
// origin, on the promenade.
constexpr int boat_w = 128, boat_h = 104, boat_ox = 64, boat_oy = 72;
constexpr double hull_half = 50, hull_bottom = 28;
constexpr Shades rubber{sun, orange, red};
constexpr Shades rubber_inside{red, wine, wine};

// How high the tube stands at each stage, flat to full.
constexpr double tube_height[] = {4, 8, 13, 18, 22};

void hull(art::Sketch& k, double height) {
  const double top = hull_bottom - height, r = height / 2;
  k.capsule({-hull_half + r, top + r}, {hull_half - r, top + r}, r, rubber);
  if (height >= 13) {  // a yellow band along the full tube, and its valve
    k.dots(-hull_half + r, top + r - 1, hull_half - r, top + r + 1, sun);
    k.dot(hull_half - r - 6, top + 2, cloud);
  }
}

// The tube behind the crew: the inside of the dinghy seen over its front tube.
void inside(art::Sketch& k, double height) {
  const double top = hull_bottom - height;
  k.ellipse(0, top + 2, hull_half - 6, 4, rubber_inside);
}

Image flat_dinghy() {
  art::Sketch k(boat_w, boat_h, boat_ox, boat_oy);
  k.layer();
  k.polygon({{-hull_half, hull_bottom}, {-hull_half + 6, hull_bottom - 4}, {-20, hull_bottom - 3},
             {-8, hull_bottom - 6}, {10, hull_bottom - 3}, {30, hull_bottom - 5},
             {hull_half, hull_bottom - 2}, {hull_half, hull_bottom}},
            rubber);
  return k.render();
}

Image dinghy(int stage) {
  if (stage == 0) return flat_dinghy();
  art::Sketch k(boat_w, boat_h, boat_ox, boat_oy);
  k.layer();
  if (stage >= 2) inside(k, tube_height[stage]);
  k.layer();
  hull(k, tube_height[stage]);
  return k.render();
}

// A crew member sits with his waist at the rim; the front tube hides the rest.
struct Sitter {
  FigureLook look;
  double dx;       // from the dinghy's middle
  double waist;    // px below the figure's origin where its waist is
  Facing facing = Facing::right;
};

Image crewed_dinghy(const std::vector<Sitter>& crew, double bob) {
  const double full = tube_height[4], rim = hull_bottom - full + 4 + bob;
  art::Sketch back(boat_w, boat_h, boat_ox, boat_oy);
  back.layer();
  back.ellipse(0, hull_bottom - full + 2 + bob, hull_half - 6, 4, rubber_inside);
  Image img = back.render();
  for (const Sitter& s : crew) {
    Image figure = figure_image(s.look, {Pose::stand, s.facing, 0});
    const int left = int(boat_ox + s.dx - art::figure_origin_x);
    const int top = int(boat_oy + rim - s.waist - art::figure_origin_y);
    // Nothing of the legs shows below the dinghy's bottom.
    for (int y = std::max(0, int(boat_oy + hull_bottom) - top); y < figure.height(); ++y)
      for (int x = 0; x < figure.width(); ++x) figure.at(x, y) = engine::transparent;
    img.blit(figure, left, top);
  }
  art::Sketch front(boat_w, boat_h, boat_ox, boat_oy);
  front.layer();
  const double r = full / 2, top = hull_bottom - full + bob;
  front.capsule({-hull_half + r, top + r}, {hull_half - r, top + r}, r, rubber);
  front.dots(-hull_half + r, top + r - 1, hull_half - r, top + r + 1, sun);
  img.blit(front.render(), 0, 0);
  return img;
}

constexpr double child_waist = 14, man_waist = 20;

SpriteFrames dinghy_picture(std::vector<Image> frames) {
  SpriteFrames out;
  out.frames = std::move(frames);
  out.origin_x = boat_ox;
  out.origin_y = boat_oy;
  return out;
}

void define_dinghy(engine::GameDef& def) {
  def.sprites.define("rubberboat_sprite", [] {
    std::vector<Image> stages;
    for (int s = 0; s < 5; ++s) stages.push_back(dinghy(s));
    return dinghy_picture(std::move(stages));
  });
  const Sitter boy{boy_look(), 18, child_waist};
  const Sitter girl{girl_look(), -8, child_waist};
  const Sitter man{oldman_look(), -30, man_waist};
  def.sprites.define("rubberboatboy_sprite",
                     [boy] { return dinghy_picture({crewed_dinghy({boy}, 0)}); });
  def.sprites.define("rubberboatboygirl_sprite",
                     [boy, girl] { return dinghy_picture({crewed_dinghy({girl, boy}, 0)}); });
  def.sprites.define("rubberboatfull_sprite", [boy, girl, man] {
    return dinghy_picture({crewed_dinghy({man, girl, boy}, 0), crewed_dinghy({man, girl, boy}, 1)});
  });
  def.sprites.define("rubberboatwater_sprite", [] {
    return sketched_frames(3, 120, 12, 60, 6, [](art::Sketch& k, int f) {
      k.layer({.outline_color = dusk});
      for (int i = 0; i < 4; ++i) {
        const double x = -52 + i * 30 + f * 4;
        k.capsule({x, 0}, {x + 14, 0}, 1.5, material::white_cloth);
      }
    });
  });
}

// ---------------------------------------------------------------- pump, gauge, crab, pieces

SpriteFrames pump_picture() {
  return sketched_frames(1, 64, 24, 8, 12, [](art::Sketch& k, int) {
    k.layer({.outline = false, .shade = false});  // the hose, along the sand to the dinghy
    k.capsule({6, 6}, {52, 8}, 1.5, flat(grey3));
    k.layer();
    k.rect(-6, 0, 8, 8, material::stone);      // the bellows' base
    k.rect(-4, -5, 6, 1, material::red_cloth);  // the pedal
  });
}

constexpr int gauge_w = 164, gauge_h = 16, gauge_frames = 13;

SpriteFrames gauge_picture() {
  return sketched_frames(gauge_frames, gauge_w + 4, gauge_h + 4, gauge_w / 2 + 2, gauge_h / 2 + 2,
                         [](art::Sketch& k, int f) {
                           const double left = -gauge_w / 2.0, top = -gauge_h / 2.0;
                           k.layer();
                           k.rect(left, top, -left, -top, material::navy);
                           k.layer({.outline = false});
                           const double fill = (gauge_w - 6) * f / double(gauge_frames - 1);
                           if (f > 0) k.rect(left + 3, top + 3, left + 3 + fill, -top - 3, rubber);
                           for (int tick = 1; tick < 4; ++tick)
                             k.dots(left + tick * gauge_w / 4.0, top + 2, left + tick * gauge_w / 4.0 + 1,
                                    top + 5, cloud);
                         });
}

// A scrap of rubber, tumbling as it flies (frame 1 is turned over).
engine::SpritePainter piece_picture(int n) {
  return [n] {
    return sketched_frames(2, 24, 20, 12, 10, [n](art::Sketch& k, int f) {
      k.layer();
      const double w = 5 + n % 3 * 2, h = 3 + n % 2 * 2;
      if (f == 0)
        k.polygon({{-w, -h}, {w, -h + 2}, {w - 2, h}, {-w + 3, h - 1}}, rubber);
      else
        k.polygon({{-h, -w}, {h, -w + 3}, {h - 1, w}, {-h + 2, w - 2}}, rubber);
    });
  };
}

// ---------------------------------------------------------------- sounds

engine::SoundSpec boat_sound() {  // the dinghy swells: a rubbery rising squeak
  return {.tones = {{.wave = engine::Wave::triangle, .freq = 330, .freq_end = 660, .attack = 0.01,
                     .sustain = 0.12, .decay = 0.08},
                    {.wave = engine::Wave::square, .start = 0.05, .freq = 660, .freq_end = 880,
                     .attack = 0.01, .sustain = 0.06, .decay = 0.06, .volume = 0.3, .duty = 0.25}},
          .volume = 0.4};
}

// ---------------------------------------------------------------- the room

// The promenade of the beach runs out onto the sand, and the sand down into the sea, where
// the old man wades out with the dinghy.
constexpr int pavement_top = 296, shore_x = 590;

void shore(Image& img) {
  for (int y = pavement_top - 30; y < 400; ++y) {
    const int edge = shore_x + (y - pavement_top) / 3;
    img.fill_rect(edge - 30, y, 30, 1, sun);  // wet sand
    img.fill_rect(edge, y, 800 - edge, 1, y % 8 < 4 ? sky : sky_light);
  }
  for (int y = pavement_top - 28; y < 400; y += 14) {
    const int edge = shore_x + (y - pavement_top) / 3;
    img.fill_rect(edge, y, 10, 2, cloud);  // the surf
    for (int x = edge + 40 + y % 30; x < 800; x += 60) img.fill_rect(x, y + 4, 14, 1, dusk);
  }
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  define_family(def);
  define_dinghy(def);
  def.sprites.define("pump_sprite", pump_picture);
  def.sprites.define("pumpbar_sprite", gauge_picture);
  for (int n = 1; n <= 6; ++n)
    def.sprites.define("rubberboatpiece" + std::to_string(n) + "_sprite", piece_picture(n));
  def.sounds.define("boat_sound", boat_sound);
}

engine::BackgroundPainter beach05_backdrop() {
  return [](Image& img) {
    paint_street_sky(img, Scenery::beach);
    paint_street_ground(img, Scenery::beach);
    shore(img);
  };
}

}  // namespace coinville::pump_art
