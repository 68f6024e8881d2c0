// The balloon woman and the balloon in its pieces: the hero brought home in it, the steered
// balloon's rider, envelope and basket (each flashing on its own when hit), its fall, its end
// figure with the flag, and the hit meter.
#include "core/art/balloon.h"
#include "core/art/figure_rig.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/park/balloon/flight.h"

namespace coinville::flight_art {

namespace {

using art::Facing;
using art::FigureShot;
using art::Point;
using art::Pose;
using art::Shades;
using art::Sketch;
namespace balloon = art::balloon;
namespace material = palette::material;

// The cloths of a hit: the envelope and the basket flash pale.
constexpr Shades flash_cloth{palette::cloud, palette::cloud, palette::grey1};
constexpr Shades flash_gores{palette::cloud, palette::sun, palette::sun};
constexpr int flash_frames = 4;  // shown from frame 1 at 0.5 a step: pale and plain by turns
constexpr Shades flag_cloth{palette::orange, palette::red, palette::wine};

engine::SpriteFrames balloon_frames(std::vector<engine::Image> frames, bool precise = false) {
  engine::SpriteFrames out;
  out.frames = std::move(frames);
  out.origin_x = balloon::origin_x;
  out.origin_y = balloon::origin_y;
  out.precise = precise;
  return out;
}

// The hero coming home: aboard, aboard as the basket bumps down, and the empty basket.
engine::SpriteFrames balloon_home() {
  std::vector<engine::Image> frames;
  for (int f = 0; f < 3; ++f) {
    Sketch k = balloon::sketch();
    balloon::envelope(k, f == 1 ? 3 : 0);
    balloon::ropes(k);
    if (f != 2) balloon::rider(k, art::hero_look());
    balloon::basket(k);
    frames.push_back(k.render());
  }
  return balloon_frames(std::move(frames));
}

// ---- the steered balloon, in the parts that stand at one place

engine::SpriteFrames rider() {
  Sketch k = balloon::sketch();
  balloon::ropes(k);
  balloon::rider(k, art::hero_look());
  return balloon_frames({k.render()});
}

engine::SpriteFrames envelope() {
  std::vector<engine::Image> frames;
  for (int f = 0; f < flash_frames; ++f) {
    Sketch k = balloon::sketch();
    if (f % 2 == 1) balloon::envelope(k, 0, flash_cloth, flash_gores);
    else balloon::envelope(k);
    frames.push_back(k.render());
  }
  return balloon_frames(std::move(frames), true);
}

// The basket alone, pale in the flashing frames.
void pale_basket(Sketch& k) {
  art::LayerStyle style;
  style.shadow_width = 2;
  k.layer(style);
  k.rect(-16, balloon::basket_top, 16, balloon::basket_bottom - 1, flash_cloth);
  k.rect(-17, balloon::basket_top - 1, 17, balloon::basket_top + 3, flash_cloth);
}

engine::SpriteFrames basket() {
  std::vector<engine::Image> frames;
  for (int f = 0; f < flash_frames; ++f) {
    Sketch k = balloon::sketch();
    if (f % 2 == 1) pale_basket(k);
    else balloon::basket(k);
    frames.push_back(k.render());
  }
  return balloon_frames(std::move(frames));
}

// Going down: the torn envelope flapping from side to side above the hero, his arms up.
engine::SpriteFrames falling() {
  std::vector<engine::Image> frames;
  constexpr double sway[] = {-4, 0, 4, 0};
  for (int f = 0; f < 4; ++f) {
    Sketch k = balloon::sketch();
    const double s = sway[f];
    art::LayerStyle style;
    style.shadow_width = 2;
    k.layer(style);
    k.polygon({{-24 + s, -2}, {-14 + s * 1.5, -30}, {-4 + s, -18}, {6 + s * 1.5, -34},
               {16 + s, -14}, {26 + s * 0.5, 4}, {11, 32}, {-11, 32}},
              material::red_cloth);
    k.polygon({{-6 + s, -16}, {4 + s * 1.5, -30}, {8 + s, -6}, {3, 30}, {-3, 30}}, material::yellow_cloth);
    k.rect(-12, 31, 12, 35, material::dark_brown);
    balloon::ropes(k);
    balloon::rider(k, art::hero_look(), Pose::cheer, f % 2);
    balloon::basket(k);
    frames.push_back(k.render());
  }
  return balloon_frames(std::move(frames));
}

// The end figure: the hero cheering with the flag he grabbed held up in his hand.
engine::SpriteFrames with_flag() {
  const art::FigureLook hero = art::hero_look();
  const art::Skeleton pose = art::pose_skeleton(art::body_of(hero), Pose::cheer, Facing::down, 0);
  const Point hand = pose.arm[1].end + Point{0, balloon::rider_drop};
  Sketch k = balloon::sketch();
  balloon::envelope(k);
  balloon::ropes(k);
  balloon::rider(k, hero, Pose::cheer, 0);
  k.layer();
  k.rect(hand.x - 1, hand.y - 20, hand.x + 1, hand.y + 6, material::metal);  // the pole
  k.polygon({{hand.x + 1, hand.y - 20}, {hand.x + 15, hand.y - 15}, {hand.x + 1, hand.y - 10}},
            flag_cloth);
  balloon::basket(k);
  return balloon_frames({k.render()});
}

// Three small balloons, one greyed and burst for each hit taken.
engine::SpriteFrames hit_meter() {
  constexpr double spacing = 22;
  return sketched_frames(4, 76, 26, 38, 13, [&](Sketch& k, int hits) {
    for (int i = 0; i < 3; ++i) {
      const double cx = (i - 1) * spacing;
      const bool burst = i >= 3 - hits;
      k.layer();
      if (burst) {
        k.polygon({{cx - 6, -2}, {cx - 2, -8}, {cx + 1, -3}, {cx + 5, -7}, {cx + 6, 1}, {cx, 3}},
                  material::grey_cloth);
      } else {
        k.ellipse(cx, -3, 7, 8, material::red_cloth);
        k.ellipse(cx - 2, -3, 2, 7, material::yellow_cloth);
      }
      k.rect(cx - 3, 7, cx + 3, 11, material::brown);  // the basket
    }
  });
}

}  // namespace

void define_balloon_pictures(engine::GameDef& def) {
  const art::FigureLook woman = art::balloon::pilot_look();
  def.sprites.define("womanballoonwalk_sprite", art::figure_painter(woman, Pose::walk, Facing::left));
  // Facing the hero on her left, turning, and watching the basket on her right.
  def.sprites.define("womanballoonstand_sprite",
                     art::figure_frames(woman, {FigureShot{Pose::stand, Facing::left},
                                                FigureShot{Pose::stand, Facing::down},
                                                FigureShot{Pose::stand, Facing::right}}));
  def.sprites.define("balloonherofinish_sprite", balloon_home);
  def.sprites.define("balloonhero_sprite", rider);
  def.sprites.define("balloonherotop_sprite", envelope);
  def.sprites.define("ballloonherobottom_sprite", basket);
  def.sprites.define("balloonherofall_sprite", falling);
  def.sprites.define("balloonheroend_sprite", with_flag);
  def.sprites.define("balloonhits_sprite", hit_meter);
}

}  // namespace coinville::flight_art
