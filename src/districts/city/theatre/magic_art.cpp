// The show's pictures and sounds: the hall with its stage, the audience in the dark, the
// magician in his frames, the birds, flowers, crates and cabinets of his tricks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/art/figure.h"
#include "core/frame_art.h"
#include "districts/city/theatre/theatre_art.h"

namespace coinville::theatre_art {

using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::FigureShot;
using art::Hair;
using art::Pose;
using art::Sketch;

namespace {

constexpr int fw = art::figure_width, fh = art::figure_height;
constexpr int fox = art::figure_origin_x, foy = art::figure_origin_y;

// ---------------------------------------------------------------- the magician

// MARVELLO: a black tail coat, a red waistcoat, a moustache; the top hat is drawn apart, as
// it comes off.
constexpr FigureLook magician{.skin = material::skin_light, .hair = Hair::short_cut,
                              .hair_colour = material::black_hair, .top = material::dark_cloth,
                              .sleeves = art::Sleeves::long_sleeves,
                              .bottom_colour = material::dark_cloth, .shoes = material::black_hair,
                              .moustache = true};

void draw_top_hat(Sketch& k, double x, double y) {  // (x, y): the middle of the brim
  k.layer();
  k.rect(x - 9, y - 16, x + 9, y, material::black_hair);
  k.rect(x - 13, y - 2, x + 13, y + 2, material::black_hair);
  k.layer(art::plain_layer());
  k.rect(x - 9, y - 6, x + 9, y - 3, art::flat(palette::red));
}

void draw_wand(Sketch& k, art::Point from, art::Point to) {
  k.layer();
  k.capsule(from, to, 1.5, material::black_hair);
  k.layer(art::plain_layer());
  k.ellipse(to.x, to.y, 2, 2, art::flat(palette::cloud));
}

// A figure frame with a hat (on his head, or elsewhere) and a wand over it.
struct Extras {
  bool hat_on_head = true;
  bool hat_at = false;
  art::Point hat{0, 0};
  bool wand = false;
  art::Point wand_from{0, 0}, wand_to{0, 0};
  double smoke = 0;  // 0..1: how far he has gone up in smoke
};

constexpr double head_top = -38;  // where the brim sits on his head
constexpr art::Point hat_in_hand{-28, -2};

engine::Image magician_frame(FigureShot shot, const Extras& e) {
  engine::Image img = art::figure_image(magician, shot);
  Sketch k(fw, fh, fox, foy);
  if (e.hat_on_head) draw_top_hat(k, 0, head_top - shot.lift);
  if (e.hat_at) draw_top_hat(k, e.hat.x, e.hat.y);
  if (e.wand) draw_wand(k, e.wand_from, e.wand_to);
  if (e.smoke > 0) {
    k.layer({.outline_color = palette::grey2});
    const double r = 10 + 22 * e.smoke;
    k.ellipse(-8, 10, r, r * 0.8, material::white_cloth);
    k.ellipse(10, -6, r * 0.9, r * 0.8, material::white_cloth);
    k.ellipse(0, -24, r * 0.8, r * 0.7, material::white_cloth);
  }
  img.blit(k.render(), 0, 0);
  return img;
}

SpriteFrames magician_frames(const std::vector<engine::Image>& frames) {
  SpriteFrames out;
  out.frames = frames;
  out.origin_x = fox;
  out.origin_y = foy;
  return out;
}

// 0 stands; 1-3 greets; 4-11 takes his hat off into his hand; 12 raises the wand, 13 taps the
// hat; 14-22 puts the hat on again and swirls round; 23-25 throws his arms up; 26 holds them.
SpriteFrames magician_body() {
  std::vector<engine::Image> f;
  const FigureShot front{Pose::stand, Facing::down};
  const FigureShot cheer0{Pose::cheer, Facing::down, 0}, cheer1{Pose::cheer, Facing::down, 1};
  f.push_back(magician_frame(front, {}));
  f.push_back(magician_frame(cheer0, {}));
  f.push_back(magician_frame(cheer1, {}));
  f.push_back(magician_frame(cheer0, {}));
  for (int i = 0; i < 8; ++i) {  // frames 4 to 11: the hat travels from his head to his hand
    const double t = std::min(1.0, i / 6.0);
    const art::Point at{hat_in_hand.x * t, head_top + (hat_in_hand.y - head_top) * t};
    f.push_back(magician_frame(i < 2 ? cheer0 : front, {.hat_on_head = false, .hat_at = true, .hat = at}));
  }
  f.push_back(magician_frame(front, {.hat_on_head = false, .hat_at = true, .hat = hat_in_hand, .wand = true,
                                     .wand_from = {12, -2}, .wand_to = {20, -30}}));
  f.push_back(magician_frame(front, {.hat_on_head = false, .hat_at = true, .hat = hat_in_hand, .wand = true,
                                     .wand_from = {10, 0}, .wand_to = {-18, -8}}));
  const Facing swirl[] = {Facing::down, Facing::right, Facing::up, Facing::left};
  for (int i = 0; i < 9; ++i) f.push_back(magician_frame({Pose::stand, swirl[i % 4]}, {}));
  f.push_back(magician_frame(cheer0, {}));
  f.push_back(magician_frame(cheer1, {}));
  f.push_back(magician_frame(cheer0, {}));
  f.push_back(magician_frame(cheer1, {}));
  return magician_frames(f);
}

// Spinning faster into a puff of smoke; at the end only the smoke is left.
SpriteFrames magician_trick() {
  std::vector<engine::Image> f;
  const Facing swirl[] = {Facing::down, Facing::right, Facing::up, Facing::left};
  for (int i = 0; i < 12; ++i) {
    engine::Image img = magician_frame({Pose::stand, swirl[i % 4]}, {.smoke = i / 11.0});
    if (i >= 9) {  // gone: only the smoke
      Sketch k(fw, fh, fox, foy);
      k.layer({.outline_color = palette::grey2});
      const double r = 30 - 6 * (i - 9);
      k.ellipse(0, 0, r, r * 0.8, material::white_cloth);
      img = k.render();
    }
    f.push_back(img);
  }
  return magician_frames(f);
}

SpriteFrames hat_on_stage() {
  Sketch k(fw, fh, fox, foy);
  draw_top_hat(k, 0, 38);
  return one_frame(k.render(), fox, foy);
}

SpriteFrames wand_picture() {
  Sketch k(40, 12, 20, 6);
  draw_wand(k, {-16, 2}, {16, -2});
  return one_frame(k.render(), 20, 6);
}

// 0-3 steps down out of his cabinet; 4-9 bows, hat in hand, and straightens up.
SpriteFrames magician_bow() {
  std::vector<engine::Image> f;
  for (int i = 0; i < 4; ++i) f.push_back(magician_frame({Pose::walk, Facing::down, i}, {}));
  const double dips[] = {0, 3, 6, 6, 3, 0};
  for (double dip : dips) {
    engine::Image body = magician_frame({Pose::stand, Facing::down, 0, -dip},
                                        {.hat_on_head = false, .hat_at = true, .hat = {18, -10 + dip}});
    f.push_back(body);
  }
  return magician_frames(f);
}

// ---------------------------------------------------------------- tricks

SpriteFrames sparkle() {
  return sketched_frames(6, 28, 28, 14, 14, [](Sketch& k, int frame) {
    const double size = 4 + 4 * std::min(frame, 5 - frame);
    k.layer({.outline_color = palette::orange});
    k.polygon(art::star_corners({0, 0}, size, size * 0.45), material::yellow_cloth);
  });
}

SpriteFrames bird(const palette::Shades& feathers) {
  return sketched_frames(4, 24, 20, 12, 10, [&](Sketch& k, int frame) {
    const double wing = frame == 0 ? -8 : frame == 1 ? -2 : frame == 2 ? 5 : -2;
    k.layer();
    k.ellipse(0, 0, 7, 4, feathers);           // body, flying up and to the left
    k.ellipse(-6, -3, 3.5, 3.5, feathers);     // head
    k.polygon({{-2, -1}, {4, -1}, {1, wing}}, feathers);  // wing
    k.polygon({{6, 0}, {11, -3}, {11, 3}}, feathers);     // tail
    k.layer(art::plain_layer());
    k.dot(-7, -4, palette::ink);
    k.rect(-11, -3, -9, -2, art::flat(palette::sun));  // beak
  });
}

// Growing from a shoot to full bloom (0-9), then wilting and dropping its petals (10-15).
SpriteFrames flower(const palette::Shades& petals) {
  return sketched_frames(16, 28, 48, 14, 24, [&](Sketch& k, int frame) {
    const double grow = std::min(frame, 9) / 9.0;
    const double wilt = frame >= 10 ? (frame - 9) / 6.0 : 0;
    const double stem = 4 + 22 * grow;
    const double lean = 8 * wilt;
    k.layer();
    k.capsule({0, 24}, {lean * 0.5, 24 - stem + 4 * wilt}, 1.2, material::green_cloth);
    if (grow > 0.3) k.ellipse(-4, 24 - stem * 0.4, 4, 2, material::green_cloth);  // a leaf
    if (frame >= 5 && wilt < 0.9) {
      const double r = 2 + 5 * std::min(1.0, (frame - 4) / 5.0) - 2 * wilt;
      const art::Point head{lean, 24 - stem + 4 * wilt};
      k.layer();
      for (int p = 0; p < 5; ++p) {
        const double a = p * 1.2566 + wilt;
        k.ellipse(head.x + r * std::cos(a), head.y + r * std::sin(a), r * 0.7, r * 0.7, petals);
      }
      k.ellipse(head.x, head.y, r * 0.45, r * 0.45, material::yellow_cloth);
    }
  });
}

// A tall crate with stars, the body of a cabinet.
SpriteFrames crate() {
  Sketch k(80, 124, 40, 62);
  k.layer({.shadow_width = 2});
  k.rect(-36, -58, 36, 58, material::navy);
  k.layer(art::plain_layer());
  k.rect(-30, -52, 30, 52, art::flat(palette::ink));  // its dark inside
  for (const art::Point p : {art::Point{-18, -36}, art::Point{16, -20}, art::Point{-12, 10}, art::Point{18, 30}})
    k.polygon(art::star_corners(p, 4, 1.8), art::flat(palette::sun));
  return one_frame(k.render(), 40, 62);
}

// The cabinet's frame and its two doors: open at 0, shut by 21, open again from 22 on.
constexpr int door_frames = 44;
SpriteFrames cabinet_doors(const palette::Shades& paint) {
  return sketched_frames(door_frames, 112, 128, 56, 64, [&](Sketch& k, int frame) {
    const double shut = frame <= 21 ? frame / 21.0 : 1 - (frame - 21) / 22.0;
    k.layer({.shadow_width = 2});
    k.rect(-40, -62, 40, -54, material::yellow_cloth);  // the top with its gold rim
    k.rect(-40, -54, -34, 60, paint);
    k.rect(34, -54, 40, 60, paint);
    k.layer();
    const double w = 34 * shut;
    if (w >= 2) {
      k.rect(-34, -54, -34 + w, 60, paint);  // the doors close in from the posts
      k.rect(34 - w, -54, 34, 60, paint);
    }
    const double swing = 16 * (1 - shut);
    if (swing >= 2) {
      k.rect(-40 - swing, -50, -40, 56, paint);  // opened outwards
      k.rect(40, -50, 40 + swing, 56, paint);
    }
    k.layer(art::plain_layer());
    if (w >= 6) {
      k.polygon(art::star_corners({-34 + w * 0.5, -10}, 5, 2.2), art::flat(palette::sun));
      k.polygon(art::star_corners({34 - w * 0.5, -10}, 5, 2.2), art::flat(palette::sun));
    }
  });
}

// Hands clapping over the audience's heads.
SpriteFrames applause() {
  constexpr int w = 720, h = 60;
  return sketched_frames(4, w, h, w / 2, h / 2, [](Sketch& k, int frame) {
    const double gap = frame % 2 == 0 ? 1 : 5;
    int n = 0;
    for (double x = -330; x <= 330; x += 60, ++n) {
      const double y = (n % 2 == 0 ? -12 : 8) + (frame >= 2 ? 2 : 0);
      k.layer();
      k.ellipse(x - gap, y, 3, 4, material::skin_medium);
      k.ellipse(x + gap, y, 3, 4, material::skin_medium);
      k.layer(art::plain_layer());
      if (gap < 2) {
        k.rect(x - 8, y - 8, x - 6, y - 6, art::flat(palette::cloud));
        k.rect(x + 6, y - 8, x + 8, y - 6, art::flat(palette::cloud));
      }
    }
  });
}

// Seen from behind in his seat: the head and shoulders over the seat's back.
SpriteFrames seated_from_behind(const FigureLook& look) {
  SpriteFrames stand = art::paint_figure(look, Pose::stand, Facing::up);
  engine::Image img(fw, fh);
  img.blit(stand.frames[0], 0, 14);
  for (int y = foy + 14; y < fh; ++y)
    for (int x = 0; x < fw; ++x) img.put(x, y, engine::transparent);
  return silhouette(one_frame(img, fox, foy));
}

// The rows of seat backs in the dark, with the aisle the hero comes up.
SpriteFrames hall_seats() {
  Sketch k(800, 400, 0, 0);
  k.layer(art::plain_layer());
  for (double y = 304; y < 400; y += 46)
    for (double x = 20; x < 790; x += 44) {
      if (x > 360 && x < 380) continue;  // the aisle the hero comes up at x 400
      k.rect(x, y, x + 36, y + 30, art::flat(palette::wine));
      k.rect(x, y, x + 36, y + 3, art::flat(palette::red));
    }
  return one_frame(k.render(), 0, 0);
}

constexpr FigureLook audience_man{.hair = Hair::short_cut, .top = material::grey_cloth,
                                  .sleeves = art::Sleeves::long_sleeves};
constexpr FigureLook audience_woman{.hair = Hair::bun, .top = material::red_cloth,
                                    .bottom = art::Bottom::skirt};

// ---------------------------------------------------------------- sounds

SoundSpec chime(double freq) {
  return {.tones = {{.wave = Wave::triangle, .freq = freq, .freq_end = freq * 1.5, .attack = 0.002,
                     .sustain = 0.08, .decay = 0.25, .vibrato_rate = 9, .vibrato_depth = 0.01},
                    {.wave = Wave::sine, .start = 0.05, .freq = freq * 2, .attack = 0.002,
                     .sustain = 0.05, .decay = 0.2, .volume = 0.5}},
          .volume = 0.35};
}

SoundSpec trick_whoosh() {
  return {.tones = {{.wave = Wave::noise, .freq = 600, .freq_end = 3000, .attack = 0.05,
                     .sustain = 0.3, .decay = 0.3, .volume = 0.6},
                    {.wave = Wave::triangle, .freq = 300, .freq_end = 1200, .attack = 0.05,
                     .sustain = 0.35, .decay = 0.2, .volume = 0.5}},
          .volume = 0.4,
          .max_copies = 1};
}

SoundSpec box_thunk() {
  return {.tones = {{.wave = Wave::noise, .freq = 300, .attack = 0.002, .sustain = 0.04,
                     .decay = 0.12, .volume = 0.8},
                    {.wave = Wave::triangle, .freq = 140, .freq_end = 90, .attack = 0.002,
                     .sustain = 0.05, .decay = 0.12}},
          .volume = 0.4};
}

SoundSpec box_open() {
  return {.tones = {{.wave = Wave::saw, .freq = 220, .freq_end = 330, .attack = 0.02,
                     .sustain = 0.12, .decay = 0.05, .volume = 0.3},
                    {.wave = Wave::triangle, .start = 0.15, .freq = 784, .attack = 0.002,
                     .sustain = 0.08, .decay = 0.2},
                    {.wave = Wave::triangle, .start = 0.22, .freq = 1046, .attack = 0.002,
                     .sustain = 0.1, .decay = 0.3}},
          .volume = 0.35};
}

}  // namespace

void define_show_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("magician_sprite", magician_body);
  s.define("magicianwalkleft_sprite", [] {
    std::vector<engine::Image> f;
    for (int i = 0; i < 6; ++i) f.push_back(magician_frame({Pose::walk, Facing::left, i}, {}));
    return magician_frames(f);
  });
  s.define("magiciantrick_sprite", magician_trick);
  s.define("magicianhat_sprite", hat_on_stage);
  s.define("magicianbox_sprite", [] { return magician_frames({magician_frame({Pose::stand, Facing::down}, {})}); });
  s.define("magicianbow_sprite", magician_bow);
  s.define("magicianwand_sprite", wand_picture);
  s.define("magicsparkle_sprite", sparkle);
  s.define("magicbirdblue_sprite", [] { return bird(material::blue); });
  s.define("magicbirdgreen_sprite", [] { return bird(material::green_cloth); });
  s.define("magicbirdpurple_sprite", [] { return bird(material::purple_cloth); });
  s.define("magicbirdred_sprite", [] { return bird(material::red_cloth); });
  s.define("magicbirdyellow_sprite", [] { return bird(material::yellow_cloth); });
  s.define("magicflowerblue_sprite", [] { return flower(material::blue); });
  s.define("magicflowerred_sprite", [] { return flower(material::red_cloth); });
  s.define("magicbox_sprite", crate);
  s.define("magicdoor1_sprite", [] { return cabinet_doors(material::red_cloth); });
  s.define("magicdoor2_sprite", [] { return cabinet_doors(material::purple_cloth); });
  s.define("magicdoor3_sprite", [] { return cabinet_doors(material::teal_cloth); });
  s.define("magicapplause_sprite", applause);
  s.define("magichallseats_sprite", hall_seats);
  s.define("audiencemansitshadow_sprite", [] { return seated_from_behind(audience_man); });
  s.define("audiencewomanshadow_sprite",
           [] { return silhouette(art::paint_figure(audience_woman, Pose::walk, Facing::left)); });
  s.define("audiencewomansitshadow_sprite", [] { return seated_from_behind(audience_woman); });
}

void define_show_sounds(engine::GameDef& def) {
  auto& s = def.sounds;
  s.define("magictrick_sound", trick_whoosh);
  s.define("magic1_sound", [] { return chime(880); });
  s.define("magic2_sound", [] { return chime(1108); });
  s.define("magic3_sound", [] { return chime(1318); });
  s.define("magicboxclose_sound", box_thunk);
  s.define("magicboxopen_sound", box_open);
}

// The hall: the lit stage behind its red curtains and the footlights along its edge; the
// seats in front of it are an actor, so that the audience sits in them.
void paint_magic_hall(engine::Image& img) {
  img.fill(palette::ink);
  Sketch k(800, 400, 0, 0);
  k.layer(art::plain_layer());
  k.rect(90, 40, 710, 234, art::flat(palette::night));   // the stage's back wall
  for (double x = 120; x < 700; x += 48)
    for (double y = 60; y < 220; y += 40) k.dots(x + (int(y) % 80 == 20 ? 24 : 0), y, x + 2 + (int(y) % 80 == 20 ? 24 : 0), y + 2, palette::dusk);
  k.rect(90, 234, 710, 256, art::flat(palette::wood));   // the stage floor
  k.rect(90, 234, 710, 238, art::flat(palette::orange));
  k.rect(80, 256, 720, 266, art::flat(palette::wood_dark));  // its front edge
  for (double x = 110; x < 700; x += 40) k.rect(x, 252, x + 10, 256, art::flat(palette::sun));  // footlights
  k.rect(0, 0, 800, 40, art::flat(palette::red));        // the valance
  for (double x = 0; x < 800; x += 40) k.rect(x + 18, 0, x + 22, 40, art::flat(palette::wine));
  k.rect(0, 36, 800, 40, art::flat(palette::sun));
  k.rect(0, 40, 100, 270, art::flat(palette::red));      // the curtains
  k.rect(700, 40, 800, 270, art::flat(palette::red));
  for (double x : {16.0, 44.0, 72.0, 716.0, 744.0, 772.0}) k.rect(x, 40, x + 5, 270, art::flat(palette::wine));
  img.blit(k.render(), 0, 0);
}

}  // namespace coinville::theatre_art
