// The security building's pictures: its front with the sliding doors, the inventor, the
// floors and lifts, the ride, the droids, beams and nets, the netted hero, the alarms and the
// terminal; its lift captions' font and its sounds.
#include "districts/city/security/security_art.h"

#include "core/art/figure.h"
#include "core/art/fonts.h"
#include "core/art/hero.h"
#include "core/frame_art.h"

namespace coinville::security_art {

using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

namespace {

// ALOYSIUS: wild grey hair, round glasses, a white lab coat over a purple shirt.
constexpr FigureLook inventor{.skin = material::skin_light,
                              .hair = art::Hair::curly,
                              .hair_colour = material::grey_hair,
                              .top = material::white_cloth,
                              .sleeves = art::Sleeves::long_sleeves,
                              .bottom_colour = material::purple_cloth,
                              .shoes = material::dark_brown,
                              .glasses = true,
                              .moustache = true};

void draw_net(Sketch& k, double cx, double cy, double w, double h, int wiggle) {
  k.layer({.outline = false, .shade = false});
  for (double x = cx - w / 2; x <= cx + w / 2; x += 6) k.rect(x + wiggle, cy - h / 2, x + wiggle + 1, cy + h / 2, material::brown);
  for (double y = cy - h / 2; y <= cy + h / 2; y += 6) k.rect(cx - w / 2, y, cx + w / 2, y + 1, material::brown);
}

// The hero caught in a net: the jumping figure with the mesh over him.
SpriteFrames netted_jump(Facing facing) {
  SpriteFrames out = art::figure_painter(art::hero_look(), Pose::jump, facing)();
  Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  draw_net(k, 0, -4, 44, 80, 0);
  out.frames[0].blit(k.render(), 0, 0);
  return out;
}

// The netted hero lying in the mesh, struggling: two frames.
SpriteFrames netted_hero() {
  SpriteFrames out;
  const SpriteFrames stand = art::paint_figure(art::hero_look(), Pose::stand, Facing::down);
  for (int f = 0; f < 2; ++f) {
    engine::Image img = stand.frames[0];
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    draw_net(k, 0, -2, 48, 84, f * 2);
    img.blit(k.render(), 0, 0);
    out.frames.push_back(img);
  }
  out.origin_x = stand.origin_x;
  out.origin_y = stand.origin_y;
  return out;
}

// ---------------------------------------------------------------- droids

// A round security droid on one wheel: a metal dome with a red eye that looks the way it
// rolls; the fast kind is orange with a double eye. `look` is -1 left, 0 front, +1 right.
void draw_droid(Sketch& k, bool fast, int look, int frame) {
  const palette::Shades body = fast ? material::orange_cloth : material::metal;
  k.layer({.shadow_width = 2});
  k.ellipse(0, 30, 9, 9, material::dark_cloth);  // the wheel
  k.layer();
  k.rect(-12, 4, 12, 28, body);
  k.ellipse(0, 4, 13, 14, body);
  k.rect(-3, -20, 3, -10, material::grey_cloth);  // the aerial
  k.ellipse(0, -21, 3, 3, material::red_cloth);
  k.layer({.outline = false, .shade = false});
  const double eye = look * 5;
  k.rect(-7 + eye, -2, 7 + eye, 5, material::navy);
  k.dots(-5 + eye + (frame % 2) * 2, 0, -2 + eye + (frame % 2) * 2, 2, palette::red);
  if (fast) k.dots(2 + eye, 0, 5 + eye, 2, palette::sun);
  k.dots(-9, 14 + (frame % 2), 9, 15 + (frame % 2), palette::grey3);  // a panel line
}

SpriteFrames droid_picture(bool fast, int look, bool carrying) {
  return sketched_frames(4, 64, 96, 32, 54, [=](Sketch& k, int frame) {
    if (carrying) {
      // The hero held up over the droid's head, struggling.
      art::draw_figure(k, art::hero_look(), Pose::cheer, Facing::down, frame % 2, 40);
    }
    draw_droid(k, fast, look, frame);
  });
}

// ---------------------------------------------------------------- beams, nets, alarms

SpriteFrames vertical_beam() {
  return sketched_frames(2, 16, 200, 8, 100, [](Sketch& k, int frame) {
    k.layer();
    k.rect(-6, -100, 6, -90, material::dark_cloth);  // the emitters
    k.rect(-6, 86, 6, 96, material::dark_cloth);
    if (frame == 0) {
      k.layer({.outline = false, .shade = false});
      k.rect(-3, -90, 3, 86, art::flat(palette::red));
      k.rect(-1, -90, 1, 86, art::flat(palette::sun));
    }
  });
}

SpriteFrames horizontal_beam() {
  return sketched_frames(2, 140, 16, 70, 8, [](Sketch& k, int frame) {
    k.layer();
    k.rect(-70, -6, -60, 6, material::dark_cloth);
    k.rect(60, -6, 70, 6, material::dark_cloth);
    if (frame == 0) {
      k.layer({.outline = false, .shade = false});
      k.rect(-60, -3, 60, 3, art::flat(palette::red));
      k.rect(-60, -1, 60, 1, art::flat(palette::sun));
    }
  });
}

SpriteFrames hanging_net() {
  Sketch k(60, 60, 30, 30);
  draw_net(k, 0, 0, 52, 40, 0);
  k.layer();
  k.rect(-28, -24, 28, -20, material::dark_brown);  // the bar it hangs from
  return one_frame(k.render(), 30, 30);
}

// A flashing red banner with a siren lamp; the lobby's and the top floor's say where.
SpriteFrames alarm_picture(int stripes) {
  return sketched_frames(2, 240, 60, 120, 30, [stripes](Sketch& k, int frame) {
    k.layer({.shadow_width = 2});
    k.rect(-110, -22, 110, 22, frame == 0 ? material::red_cloth : material::orange_cloth);
    k.layer({.outline = false, .shade = false});
    for (int s = 0; s < stripes; ++s) k.rect(-100 + s * 14, 14, -94 + s * 14, 18, art::flat(palette::sun));
    k.layer();
    k.ellipse(0, -20, 10, 8, frame == 0 ? material::yellow_cloth : material::red_cloth);
  });
}

// ---------------------------------------------------------------- doors and lifts

// A lift's doors in their steel frame: frame 0 shut, 7 open.
SpriteFrames lift_doors() {
  return sketched_frames(8, 72, 140, 36, 100, [](Sketch& k, int frame) {
    const double gap = frame * 4;
    k.layer();
    k.rect(-32, -92, -28, 40, material::metal);
    k.rect(28, -92, 32, 40, material::metal);
    k.rect(-32, -96, 32, -86, material::metal);
    k.layer({.shadow_width = 2});
    if (gap < 28) {
      k.rect(-28, -86, -gap, 40, material::grey_cloth);
      k.rect(gap, -86, 28, 40, material::grey_cloth);
    }
    k.layer({.outline = false, .shade = false});
    k.ellipse(0, -91, 3, 3, art::flat(frame > 0 ? palette::sun : palette::grey3));
  });
}

// The ride: the building's wall with the shaft of one side cut out, the shaft's light, and
// the car with the hero inside.
SpriteFrames ride_walls(double shaft_x) {
  engine::Image img(800, 400, palette::grey2);
  for (int y = 0; y < 400; y += 40) img.fill_rect(0, y, 800, 2, palette::grey3);
  img.fill_rect(int(shaft_x) - 40, 0, 80, 400, engine::transparent);
  img.fill_rect(int(shaft_x) - 44, 0, 4, 400, palette::grey1);
  img.fill_rect(int(shaft_x) + 40, 0, 4, 400, palette::grey1);
  img.fill_rect(180, 120, 440, 70, palette::night);  // where the caption stands
  return one_frame(img, 400, 200);
}

SpriteFrames shaft_light() {
  engine::Image img(80, 400, palette::ink);
  for (int y = 0; y < 400; y += 50) img.fill_rect(0, y, 80, 3, palette::grey3);
  img.fill_rect(36, 0, 2, 400, palette::grey2);
  return one_frame(img, 40, 200);
}

SpriteFrames lift_car() {
  Sketch k(80, 110, 40, 60);
  k.layer({.shadow_width = 2});
  k.rect(-36, -56, 36, 44, material::metal);
  k.layer({.outline = false, .shade = false});
  k.rect(-30, -50, 30, 38, art::flat(palette::sun));
  art::draw_figure(k, art::hero_look(), Pose::stand, Facing::down, 0, 8);
  return one_frame(k.render(), 40, 60);
}

// ---------------------------------------------------------------- the terminal

SpriteFrames terminal() {
  Sketch k(60, 96, 30, 54);
  k.layer({.shadow_width = 2});
  k.rect(-20, -10, 20, 42, material::grey_cloth);
  k.rect(-24, -34, 24, -8, material::dark_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(-19, -30, 19, -12, art::flat(palette::leaf));
  for (int row = 0; row < 3; ++row) k.dots(-14, -26 + row * 5, 8 - row * 4, -25 + row * 5, palette::leaf_light);
  return one_frame(k.render(), 30, 54);
}

SpriteFrames terminal_screen() {
  engine::Image img(360, 220, palette::leaf_dark);
  img.fill_rect(8, 8, 344, 204, palette::night);
  img.fill_rect(16, 160, 328, 44, palette::grey1);  // the light strip of the digit row
  return one_frame(img, 180, 110);
}

SpriteFrames terminal_frame() {
  engine::Image img(400, 260, palette::grey3);
  img.fill_rect(20, 20, 360, 220, engine::transparent);
  img.fill_rect(0, 0, 400, 4, palette::grey1);
  return one_frame(img, 200, 130);
}

SpriteFrames cursor() {
  return sketched_frames(4, 24, 16, 12, 8, [](Sketch& k, int frame) {
    k.layer();
    const double lift = frame == 1 || frame == 2 ? -2 : 0;
    k.polygon({{-8, 6 + lift}, {8, 6 + lift}, {0, -4 + lift}}, material::red_cloth);
  });
}

// The building's outer walls and ceiling, round every floor.
SpriteFrames borders() {
  engine::Image img(800, 400, engine::transparent);
  img.fill_rect(0, 0, 800, 24, palette::grey3);
  img.fill_rect(0, 24, 800, 3, palette::grey1);
  img.fill_rect(0, 0, 8, 400, palette::grey3);
  img.fill_rect(792, 0, 8, 400, palette::grey3);
  return one_frame(img, 400, 200);
}

// ---------------------------------------------------------------- font and sounds

// The lift caption: game_font at twice its size.
engine::Font caption_font() {
  engine::Font small = art::paint_game_font();
  engine::Font big = small;
  big.advance = small.advance * 2;
  big.line_height = small.line_height * 2;
  for (size_t g = 0; g < small.glyphs.size(); ++g) {
    const engine::Image& s = small.glyphs[g];
    if (s.empty()) continue;
    engine::Image b(s.width() * 2, s.height() * 2);
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) b.at(x, y) = s.at(x / 2, y / 2);
    big.glyphs[g] = b;
  }
  return big;
}

SoundSpec netfall_sound() {
  return {.tones = {{.wave = Wave::noise, .freq = 1800, .freq_end = 300, .sustain = 0.12,
                     .decay = 0.1, .volume = 0.6}},
          .volume = 0.35};
}

SoundSpec elevator_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 110, .freq_end = 150, .attack = 0.1,
                     .sustain = 1.4, .decay = 0.2, .volume = 0.8, .vibrato_rate = 6,
                     .vibrato_depth = 0.02}},
          .volume = 0.3,
          .max_copies = 1};
}

SoundSpec elevatorbell_sound() {
  return {.tones = {{.wave = Wave::sine, .freq = 1320, .sustain = 0.05, .decay = 0.5},
                    {.wave = Wave::sine, .start = 0.18, .freq = 1047, .sustain = 0.05, .decay = 0.6}},
          .volume = 0.35,
          .max_copies = 1};
}

}  // namespace

void define_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("inventorstand_sprite", art::figure_painter(inventor, Pose::stand, Facing::left));
  s.define("inventorwalkleft_sprite", art::figure_painter(inventor, Pose::walk, Facing::left));
  s.define("inventorwalkup_sprite", art::figure_painter(inventor, Pose::walk, Facing::up));
  s.define("elevatoropen_sprite", lift_doors);
  s.define("elevatorborders_sprite", borders);
  s.define("elevatorintermissionbordersright_sprite", [] { return ride_walls(738); });
  s.define("elevatorintermissionbordersleft_sprite", [] { return ride_walls(62); });
  s.define("elevatorintermissioncolour_sprite", shaft_light);
  s.define("elevatorintermission_sprite", lift_car);
  s.define("heronetjumpright_sprite", [] { return netted_jump(Facing::right); });
  s.define("heronetjumpleft_sprite", [] { return netted_jump(Facing::left); });
  s.define("heronet_sprite", netted_hero);
  for (bool fast : {false, true}) {
    const std::string kind = fast ? "droidfast" : "droid";
    s.define(kind + "right_sprite", [fast] { return droid_picture(fast, 1, false); });
    s.define(kind + "left_sprite", [fast] { return droid_picture(fast, -1, false); });
    s.define(kind + "front_sprite", [fast] { return droid_picture(fast, 0, false); });
    s.define(kind + "heroright_sprite", [fast] { return droid_picture(fast, 1, true); });
    s.define(kind + "heroleft_sprite", [fast] { return droid_picture(fast, -1, true); });
  }
  s.define("beamvertical_sprite", vertical_beam);
  s.define("beamhorizontal_sprite", horizontal_beam);
  s.define("net_sprite", hanging_net);
  s.define("alarm_sprite", [] { return alarm_picture(0); });
  s.define("alarmentry_sprite", [] { return alarm_picture(4); });
  s.define("alarmending_sprite", [] { return alarm_picture(10); });
  s.define("terminal_sprite", terminal);
  s.define("terminalbig_sprite", terminal_screen);
  s.define("terminalborder_sprite", terminal_frame);
  s.define("terminalselect_sprite", cursor);
  def.fonts.define("elevator_font", caption_font);
  def.sounds.define("netfall_sound", netfall_sound);
  def.sounds.define("elevator_sound", elevator_sound);
  def.sounds.define("elevatorbell_sound", elevatorbell_sound);
}

// ---------------------------------------------------------------- backgrounds

// A glass-fronted office block rising behind the street, its doorway at x 400.
void paint_office_front(engine::Image& img) {
  Sketch k(800, 400, 0, 0);
  k.layer({.shadow_width = 3});
  k.rect(250, 20, 550, 296, material::grey_cloth);
  k.layer({.outline = false, .shade = false});
  for (double y = 36; y < 180; y += 36)
    for (double x = 266; x < 540; x += 46) k.rect(x, y, x + 30, y + 24, material::glass);
  k.rect(340, 100, 460, 112, art::flat(palette::night));
  k.layer();
  k.rect(344, 108, 456, 296, art::flat(palette::ink));  // the dark doorway behind the doors
  img.blit(k.render(), 0, 0);
}

void paint_floor(engine::Image& img, int floor) {
  // Each floor has its own wall colour, from the lobby's warm stone upwards.
  const engine::Color walls[] = {palette::sun, palette::sky_light, palette::leaf_light,
                                 palette::grey1, palette::skin1, palette::sky,
                                 palette::leaf, palette::orange, palette::grey1,
                                 palette::sky_light, palette::skin2};
  img.fill(walls[floor]);
  for (int x = 40; x < 800; x += 120) img.fill_rect(x, 60, 60, 80, palette::night);  // windows
  for (int x = 40; x < 800; x += 120) img.fill_rect(x + 4, 64, 52, 72, palette::dusk);
  img.fill_rect(0, 170, 800, 6, palette::grey2);     // the dado rail
  img.fill_rect(0, 296, 800, 104, palette::grey2);   // the floor
  for (int x = 0; x < 800; x += 40) img.fill_rect(x, 296, 2, 104, palette::grey3);
  img.fill_rect(0, 296, 800, 3, palette::ink);
}

}  // namespace coinville::security_art
