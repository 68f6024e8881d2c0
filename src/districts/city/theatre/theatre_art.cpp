// The theatre's street: its front with the dark doorway and the billboard, the ticket seller
// in her window, the queue, and the figures seen as shadows in the dark lobby.
#include "districts/city/theatre/theatre_art.h"

#include <string>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"

namespace coinville::theatre_art {

using engine::SpriteFrames;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Hair;
using art::Pose;
using art::Sketch;

namespace {

// ---------------------------------------------------------------- people

constexpr FigureLook seller{.skin = material::skin_light, .hair = Hair::bun,
                            .hair_colour = material::dark_brown, .top = material::red_cloth,
                            .sleeves = art::Sleeves::long_sleeves, .glasses = true};

struct Queuer {
  const char* name;  // womanline1, manline2 ...
  FigureLook look;
};

const Queuer queuers[] = {
    {"womanline1", {.skin = material::skin_medium, .hair = Hair::long_hair,
                    .hair_colour = material::black_hair, .top = material::purple_cloth,
                    .bottom = art::Bottom::skirt, .bottom_colour = material::dark_cloth,
                    .shoes = material::dark_cloth}},
    {"manline1", {.skin = material::skin_light, .hair = Hair::short_cut,
                  .hair_colour = material::blond, .top = material::navy,
                  .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::dark_cloth}},
    {"manline2", {.skin = material::skin_dark, .hair = Hair::short_cut,
                  .hair_colour = material::black_hair, .headwear = art::Headwear::hat,
                  .headwear_colour = material::dark_cloth, .top = material::grey_cloth,
                  .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::grey_cloth}},
    {"womanline2", {.skin = material::skin_light, .hair = Hair::curly,
                    .hair_colour = material::brown, .top = material::green_cloth,
                    .bottom = art::Bottom::skirt, .bottom_colour = material::teal_cloth,
                    .shoes = material::red_cloth}},
    {"manline3", {.skin = material::skin_medium, .hair = Hair::spiky,
                  .hair_colour = material::dark_brown, .top = material::orange_cloth,
                  .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::navy,
                  .beard = true}},
};

// "womanline1" walks up as "womanlinewalkup1".
std::string walk_up_name(const std::string& name) {
  const size_t digit = name.size() - 1;
  return name.substr(0, digit) + "walkup" + name.substr(digit);
}

// The seller behind her window: facing the street (0), watching the hero go in (1), looking
// down at her tickets (2), waving (3).
SpriteFrames seller_window() {
  const SpriteFrames front = art::paint_figure(seller, Pose::stand, Facing::down);
  const SpriteFrames side = art::paint_figure(seller, Pose::stand, Facing::right);
  const SpriteFrames wave = art::paint_figure(seller, Pose::cheer, Facing::down);
  const engine::Image* bodies[] = {&front.frames[0], &side.frames[0], &front.frames[0], &wave.frames[1]};
  SpriteFrames out;
  constexpr int w = 80, h = 84, ox = 40, oy = 42;
  for (int f = 0; f < 4; ++f) {
    engine::Image img(w, h);
    Sketch back(w, h, ox, oy);
    back.layer(art::plain_layer());
    back.rect(-34, -36, 34, 34, art::flat(palette::night));  // the booth's dark inside
    img.blit(back.render(), 0, 0);
    // Her head and shoulders fill the window; the counter hides the rest.
    engine::Image body = *bodies[f];
    img.blit(body, ox - art::figure_origin_x, oy - art::figure_origin_y + 24 + (f == 2 ? 2 : 0));
    Sketch front_frame(w, h, ox, oy);
    front_frame.layer({.shadow_width = 2});
    front_frame.rect(-40, -42, 40, -34, material::yellow_cloth);  // the booth's sign board
    front_frame.rect(-40, -34, -34, 42, material::brown);
    front_frame.rect(34, -34, 40, 42, material::brown);
    front_frame.rect(-40, 14, 40, 42, material::brown);  // the counter
    front_frame.layer(art::plain_layer());
    front_frame.rect(-20, 20, 20, 26, art::flat(palette::ink));  // the ticket slot
    front_frame.dots(-26, -40, 26, -37, palette::red);
    img.blit(front_frame.render(), 0, 0);
    out.frames.push_back(std::move(img));
  }
  out.origin_x = ox;
  out.origin_y = oy;
  return out;
}

// ---------------------------------------------------------------- the billboard's bulbs

// The billboard, its dark face ringed with bulbs; the three patterns light them in turns.
SpriteFrames bulbs(int frames, int pattern) {
  constexpr int w = 432, h = 50;
  return sketched_frames(frames, w, h, w / 2, h / 2, [&](Sketch& k, int f) {
    k.layer({.shadow_width = 2});
    k.rect(-214, -25, 214, 25, material::purple_cloth);
    k.layer(art::plain_layer());
    k.rect(-200, -13, 200, 13, art::flat(palette::ink));
    int n = 0;
    auto bulb = [&](double x, double y) {
      const bool lit = pattern == 1 ? (n + f) % 2 == 0 : pattern == 2 ? (n / 4 + f) % 2 == 0 : (n + f) % 6 < 3;
      k.rect(x - 2, y - 2, x + 2, y + 2, art::flat(lit ? palette::sun : palette::wood_dark));
      ++n;
    };
    for (double x = -212; x <= 212; x += 12) bulb(x, -21);
    for (double y = -9; y <= 9; y += 12) bulb(212, y);
    for (double x = 212; x >= -212; x -= 12) bulb(x, 21);
    for (double y = 9; y >= -9; y -= 12) bulb(-212, y);
  });
}

}  // namespace

SpriteFrames silhouette(SpriteFrames picture) {
  for (engine::Image& img : picture.frames)
    for (engine::Color& c : img.pixels()) {
      if (c.a == 0) continue;
      c = c == palette::ink ? palette::ink : palette::night;
    }
  return picture;
}

void define_street_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("womanticket_sprite", seller_window);
  for (const Queuer& q : queuers) {
    const std::string name = q.name;
    const FigureLook look = q.look;
    s.define(name + "_sprite", art::figure_painter(look, Pose::walk, Facing::right));
    s.define(walk_up_name(name) + "_sprite", art::figure_painter(look, Pose::walk, Facing::up));
    s.define(name.substr(0, name.size() - 1) + "shadow" + name.substr(name.size() - 1) + "_sprite",
             [look] { return silhouette(art::paint_figure(look, Pose::walk, Facing::right)); });
  }
  const FigureLook hero = art::hero_look();
  s.define("herowalkshadowright_sprite", [hero] { return silhouette(art::paint_figure(hero, Pose::walk, Facing::right)); });
  s.define("herowalkshadowleft_sprite", [hero] { return silhouette(art::paint_figure(hero, Pose::walk, Facing::left)); });
  s.define("herowalkshadowup_sprite", [hero] { return silhouette(art::paint_figure(hero, Pose::walk, Facing::up)); });
  s.define("herowalkshadowdown_sprite", [hero] { return silhouette(art::paint_figure(hero, Pose::walk, Facing::down)); });
  s.define("billboardpattern1_sprite", [] { return bulbs(2, 1); });
  s.define("billboardpattern2_sprite", [] { return bulbs(2, 2); });
  s.define("billboardpattern3_sprite", [] { return bulbs(6, 3); });
  s.define("arrowsbirds_sprite", [] { return choice_arrows_picture(118); });
}

// The theatre: a red front with cream trim over most of the street, the billboard's dark face
// over the door, the columns, and the wide dark doorway the audience vanishes into.
void paint_theatre_front(engine::Image& img) {
  Sketch k(800, 400, 0, 0);
  k.layer(art::plain_layer());
  k.rect(130, 36, 690, 296, art::flat(palette::red));
  k.rect(130, 36, 690, 48, art::flat(palette::sun));      // the cornice
  k.rect(120, 28, 700, 36, art::flat(palette::orange));
  k.rect(130, 120, 690, 128, art::flat(palette::sun));    // the string course
  for (double x = 146; x < 690; x += 68) {
    if (x > 460 && x < 670) continue;                      // the doorway
    k.rect(x, 128, x + 14, 296, art::flat(palette::skin1));  // columns
    k.rect(x + 10, 128, x + 14, 296, art::flat(palette::skin2));
  }
  k.rect(480, 140, 664, 296, art::flat(palette::ink));    // the doorway
  k.rect(474, 134, 670, 140, art::flat(palette::sun));
  k.rect(480, 140, 664, 150, art::flat(palette::night));  // the lobby's ceiling
  for (double x = 590; x < 680; x += 30) k.rect(x, 60, x + 18, 100, art::flat(palette::wine));  // windows
  for (double x = 594; x < 680; x += 30) k.rect(x, 64, x + 10, 96, art::flat(palette::sun));
  k.rect(120, 290, 700, 296, art::flat(palette::wood_dark));  // the step
  img.blit(k.render(), 0, 0);
}

}  // namespace coinville::theatre_art
