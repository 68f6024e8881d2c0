// The hero on the river: jumping, in the water, and holding up the boat he found; the
// shape of his feet that stands on a log; the jump and the splash.
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/home/log_river/art.h"

namespace coinville::river_art {

namespace {

using art::Facing;
using art::Pose;
using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;

engine::Image hero_frame(Pose pose, int frame, double lift = 0) {
  return figure_frame(art::hero_look(), pose, Facing::down, frame, lift);
}

// Ready, springing, and in the air with his arms up (the frame the jump shows).
SpriteFrames jump_picture() {
  return tall_picture({hero_frame(Pose::stand, 0), hero_frame(Pose::cheer, 1), hero_frame(Pose::cheer, 0, 2)});
}

// Up to his chest in the water, waving his arms, a ring of water round him.
constexpr double sunk_by = 16, waterline = 10;  // below the origin, after sinking

engine::Image in_water(int frame) {
  engine::Image img = hero_frame(Pose::cheer, frame, -sunk_by);
  const int cut = tall_origin_y + int(waterline);
  for (int y = cut; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.at(x, y) = engine::transparent;
  art::Sketch ring(art::figure_width, tall_frame_height, art::figure_origin_x, tall_origin_y);
  ring.layer({.outline_color = palette::dusk});
  const double spread = frame == 0 ? 0 : 1.5;
  ring.ellipse(0, waterline, 15 + spread, 4.5, {palette::cloud, palette::sky_light, palette::sky});
  ring.layer({.outline = false, .shade = false});
  ring.dots(-18 - spread, waterline - 5, -16 - spread, waterline - 3, palette::cloud);
  ring.dots(16 + spread, waterline - 6, 18 + spread, waterline - 4, palette::cloud);
  img.blit(ring.render(), 0, 0);
  return img;
}

SpriteFrames water_picture() { return tall_picture({in_water(0), in_water(1)}); }

// Picking the boat up from the log and lifting it over his head (the frame he rests on).
SpriteFrames boat_get_picture() {
  const art::FigureLook hero = art::hero_look();
  return tall_picture({figure_with_boat(hero, Pose::stand, Facing::down, 0, boat_hold::both_hands),
                          figure_with_boat(hero, Pose::cheer, Facing::down, 1, boat_hold::both_hands),
                          figure_with_boat(hero, Pose::cheer, Facing::down, 0, boat_hold::both_hands)});
}

// What of the hero stands on a log: his feet, 28 to 42 px below his middle.
SpriteFrames feet_shape() {
  SpriteFrames out;
  out.frames.emplace_back(16, 14, palette::ink);
  out.origin_x = 8;
  out.origin_y = -28;
  return out;
}

// A shadow on the water under the jumping hero: a dithered oval of deep blue.
SpriteFrames shadow_picture() {
  constexpr int w = 26, h = 8;
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      if (dx * dx + dy * dy <= 1 && (x + y) % 2 == 0) img.at(x, y) = palette::night;
    }
  SpriteFrames out;
  out.frames.push_back(std::move(img));
  out.origin_x = w / 2;
  out.origin_y = h / 2;
  return out;
}

// A springy hop: a quick rise, with a light tick at its top.
SoundSpec jump_sound() {
  return {.tones = {{.wave = Wave::triangle, .freq = 392, .freq_end = 784, .attack = 0.004,
                     .sustain = 0.06, .decay = 0.08, .volume = 0.9},
                    {.wave = Wave::square, .start = 0.06, .freq = 1047, .attack = 0.002,
                     .sustain = 0.02, .decay = 0.05, .volume = 0.25, .duty = 0.25}},
          .volume = 0.35};
}

}  // namespace

void define_log_hero_art(engine::GameDef& def) {
  const art::FigureLook hero = art::hero_look();
  def.sprites.define("herojumpdown_sprite", jump_picture);
  def.sprites.define("herowaterdown_sprite", water_picture);
  def.sprites.define("heroboatget_sprite", boat_get_picture);
  def.sprites.define("heroboatwalkup_sprite", [hero] {
    return pose_with_boat(hero, Pose::carry_tray, Facing::up, boat_hold::raised_hand);
  });
  def.sprites.define("heroboatwalk_sprite", [hero] {
    return pose_with_boat(hero, Pose::carry_tray, Facing::left, boat_hold::raised_hand);
  });
  def.sprites.define("loghero_feet_sprite", feet_shape);
  def.sprites.define("logheroshadow_sprite", shadow_picture);
  def.sounds.define("jump_sound", jump_sound);
}

}  // namespace coinville::river_art
