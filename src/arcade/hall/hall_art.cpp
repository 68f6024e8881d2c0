#include "arcade/hall/hall_art.h"

#include <array>
#include <string>

#include "core/art/backdrops.h"
#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/art/palette.h"
#include "core/frame_art.h"

namespace coinville::hall_art {

namespace {

using namespace palette;
using art::flat;
using art::Sketch;

// Cabinets stand on the floor line with their origin where the hero's is: a cabinet placed
// at y 256 has its feet on y 295.
constexpr int cabinet_w = 64, cabinet_h = 124, cabinet_ox = 32, cabinet_oy = 84;

// A cabinet's own colours: its body and the game that plays on its screen.
struct CabinetLook {
  Shades body;
  Color marquee;
  Color screen_a, screen_b;  // the two colours of its attract picture
};

const std::array<CabinetLook, 4> cabinet_looks = {{
    {material::red_cloth, sun, leaf, grey1},        // the road race: a grey road in green
    {material::navy, sky_light, sun, dusk},         // the maze chase: dots in a blue maze
    {material::teal_cloth, orange, grey1, wood},    // the castle defence: a stone gate
    {material::purple_cloth, leaf_light, red, orange},  // the robot flight: a dragon's fire
}};

// The screen's picture in three frames: bands of the game's colours rolling down.
void screen(Sketch& s, const CabinetLook& look, int frame, bool lit) {
  s.dots(-18, -58, 18, -26, ink);
  if (!lit) {
    s.dots(-16, -56, 16, -28, grey3);
    s.dots(-12, -52, -6, -50, grey2);  // a glint on the dead glass
    return;
  }
  s.dots(-16, -56, 16, -28, night);
  for (int band = 0; band < 4; ++band) {
    const int y = -54 + ((band * 8 + frame * 3) % 26);
    s.dots(-14, y, 14, y + 2, band % 2 ? look.screen_a : look.screen_b);
  }
  s.dots(-4 + frame * 3, -40, 0 + frame * 3, -36, cloud);  // the player's sprite
}

void paint_cabinet(Sketch& s, const CabinetLook& look, int frame, bool lit) {
  s.layer();
  s.rect(-26, -82, 26, 40, look.body);                     // the body
  s.rect(-24, -80, 24, -62, material::white_cloth);        // the marquee box
  s.rect(-30, -22, 30, -10, material::dark_cloth);         // the control panel
  s.rect(-8, 12, 8, 24, material::metal);                  // the coin door
  s.layer(art::plain_layer());
  s.rect(-22, -78, 22, -64, flat(lit ? look.marquee : grey2));
  s.dots(-16, -73, 16, -69, lit ? cloud : grey3);          // the title on the marquee
  screen(s, look, frame, lit);
  s.dots(-18, -20, -14, -14, ink);                         // the stick
  s.dots(-19, -23, -13, -19, red);
  s.dots(8, -18, 12, -14, lit ? sun : grey2);              // the buttons
  s.dots(16, -18, 20, -14, lit ? leaf_light : grey2);
  s.dots(-3, 15, -1, 21, ink);                             // the coin slot
}

engine::SpritePainter cabinet_picture(int number) {
  const CabinetLook look = cabinet_looks[size_t(number - 1)];
  return [look] {
    return sketched_frames(3, cabinet_w, cabinet_h, cabinet_ox, cabinet_oy,
                           [&](Sketch& s, int frame) { paint_cabinet(s, look, frame, true); });
  };
}

engine::SpriteFrames dark_cabinet() {
  return sketched_frames(1, cabinet_w, cabinet_h, cabinet_ox, cabinet_oy, [](Sketch& s, int) {
    paint_cabinet(s, {material::dark_cloth, grey2, grey2, grey2}, 0, false);
  });
}

// The town's players, seen from behind at the controls: at rest, and two moves (a hop of
// joy, a lean into the game).
engine::SpritePainter player_picture(art::FigureLook look) {
  return [look] {
    return sketched_frames(3, art::figure_width, art::figure_height, art::figure_origin_x,
                           art::figure_origin_y, [&](Sketch& s, int frame) {
                             const double lift = frame == 1 ? 3 : frame == 2 ? 1 : 0;
                             art::draw_figure(s, look, art::Pose::arcade, art::Facing::up, 0, lift);
                           });
  };
}

std::array<art::FigureLook, 8> player_looks() {
  using art::Hair;
  std::array<art::FigureLook, 8> looks{};
  auto& [a, b, c, d, e, f, g, h] = looks;
  a.hair = Hair::spiky, a.hair_colour = material::blond, a.top = material::green_cloth;
  b.hair = Hair::ponytail, b.hair_colour = material::black_hair, b.top = material::orange_cloth,
  b.skin = material::skin_medium, b.bottom = art::Bottom::skirt;
  c.hair = Hair::curly, c.hair_colour = material::dark_brown, c.skin = material::skin_dark,
  c.top = material::yellow_cloth, c.height = 60;
  d.headwear = art::Headwear::beanie, d.headwear_colour = material::teal_cloth,
  d.top = material::grey_cloth, d.bottom_colour = material::dark_cloth;
  e.hair = Hair::long_hair, e.hair_colour = material::brown, e.top = material::purple_cloth;
  f.hair = Hair::bun, f.hair_colour = material::grey_hair, f.top = material::red_cloth,
  f.glasses = true;
  g.headwear = art::Headwear::cap, g.headwear_colour = material::green_cloth,
  g.top = material::white_cloth, g.skin = material::skin_medium;
  h.hair = Hair::short_cut, h.hair_colour = material::black_hair, h.top = material::navy,
  h.height = 64;
  return looks;
}

// A neon sign that reads ARCADE in blocks, its letters lighting up one after another.
engine::SpritePainter neon_sign(Color glow) {
  return [glow] {
    return sketched_frames(7, 120, 24, 60, 12, [&](Sketch& s, int frame) {
      s.layer(art::plain_layer());
      s.rect(-60, -12, 60, 12, flat(ink));
      for (int letter = 0; letter < 6; ++letter) {
        const double x = -52 + letter * 18;
        s.rect(x, -7, x + 14, 7, flat(letter < frame ? glow : grey3));
        s.rect(x + 4, -3, x + 10, 3, flat(ink));
      }
    });
  };
}

engine::SpriteFrames ceiling_light() {
  return sketched_frames(4, 40, 24, 20, 4, [](Sketch& s, int frame) {
    s.layer();
    s.rect(-2, -4, 2, 4, material::metal);
    s.rect(-14, 4, 14, 10, material::dark_cloth);
    s.layer(art::plain_layer());
    const Color beam = frame % 2 ? sun : cloud;
    s.rect(-12, 10, 12, 12 + 3 * frame, flat(beam));
  });
}

// The flash of a back machine's screen.
engine::SpriteFrames screen_flash() {
  return sketched_frames(4, 30, 26, 15, 13, [](Sketch& s, int frame) {
    s.layer(art::plain_layer());
    const std::array<Color, 4> colours = {leaf_light, sky_light, orange, sun};
    s.rect(-13, -11, 13, 11, flat(night));
    s.rect(-11, -9 + 4 * frame, 11, -5 + 4 * frame, flat(colours[size_t(frame)]));
  });
}

// A machine against the back wall: smaller and darker than the cabinets in front.
void back_machine(engine::Image& img, const BackMachine& m) {
  const int x = int(m.x) - 26, top = 166, bottom = 296;
  img.fill_rect(x, top, 52, bottom - top, grey3);
  img.fill_rect(x + 4, top + 4, 44, 14, m.lit ? wine : ink);
  img.fill_rect(x + 8, top + 26, 36, 30, ink);
  img.fill_rect(x + 10, top + 28, 32, 26, m.lit ? night : grey3);
  img.fill_rect(x - 2, top + 60, 56, 10, grey2);
  if (!m.lit) {  // out of order: a paper sign taped to the screen
    img.fill_rect(x + 14, top + 34, 24, 12, cloud);
    img.fill_rect(x + 17, top + 38, 18, 2, red);
  }
}

}  // namespace

engine::BackgroundPainter hall_backdrop(std::vector<double> doors, std::vector<BackMachine> machines) {
  const engine::BackgroundPainter walls = indoor_backdrop(Interior::arcade, std::move(doors));
  return [walls, machines](engine::Image& img) {
    walls(img);
    for (int x = 0; x < 800; x += 8) img.fill_rect(x, 8, 4, 3, (x / 8) % 3 ? wine : sun);  // bulbs
    for (const BackMachine& m : machines) back_machine(img, m);
  };
}

void define_pictures(engine::GameDef& def) {
  for (int n = 1; n <= 4; ++n)
    def.sprites.define("arcadecabinet" + std::to_string(n) + "_sprite", cabinet_picture(n));
  def.sprites.define("arcadecabinetdark_sprite", dark_cabinet);
  // The seated hero: at the controls, seen from behind, at every cabinet.
  const art::FigureLook hero = art::hero_look();
  for (const char* pose : {"heroarcade1_sprite", "heroarcade2_sprite"})
    def.sprites.define(pose, art::figure_painter(hero, art::Pose::arcade, art::Facing::up));
  const auto looks = player_looks();
  for (size_t n = 0; n < looks.size(); ++n)
    def.sprites.define("arcadeplayer" + std::to_string(n + 1) + "_sprite", player_picture(looks[n]));
  // The owner: a round, moustached man in a waistcoat, talking to the hero on his left.
  art::FigureLook owner;
  owner.hair = art::Hair::none;
  owner.headwear = art::Headwear::hat;
  owner.headwear_colour = material::dark_cloth;
  owner.moustache = true;
  owner.glasses = true;
  owner.top = material::purple_cloth;
  owner.sleeves = art::Sleeves::long_sleeves;
  owner.bottom_colour = material::dark_cloth;
  def.sprites.define("arcadeowner_sprite", art::figure_painter(owner, art::Pose::talk, art::Facing::left));
  def.sprites.define("arcadetext1_sprite", neon_sign(sky_light));
  def.sprites.define("arcadetext2_sprite", neon_sign(orange));
  def.sprites.define("arcadelight_sprite", ceiling_light);
  def.sprites.define("screenflash_sprite", screen_flash);
}

}  // namespace coinville::hall_art
