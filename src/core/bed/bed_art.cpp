// The bed's pictures: the empty bed, the hero asleep in it, and the menu's choice arrows.
#include <cmath>

#include "core/art/figure_rig.h"
#include "core/art/hero.h"
#include "core/bed/bed.h"
#include "core/frame_art.h"

namespace coinville {

namespace {

namespace material = palette::material;
using art::Point;
using art::Sketch;

// The bed seen from the side, its headboard on the right; the origin is where the hero's
// origin would be, so that at y 256 the legs stand on the floor line at 296.
constexpr int bed_width = 160, bed_height = 72, bed_origin_x = 80, bed_origin_y = 32;
constexpr double mattress_top = 4;
constexpr Point pillow{50, 0};

Sketch bed_sketch() { return Sketch(bed_width, bed_height, bed_origin_x, bed_origin_y); }

// Posts, rail, mattress and pillow: what lies behind the sleeper.
engine::Image bed_frame() {
  Sketch k = bed_sketch();
  k.layer();
  k.rect(64, -24, 78, 40, material::brown);  // headboard
  k.ellipse(71, -24, 7, 5, material::brown);
  k.rect(-78, -4, -66, 40, material::brown);  // footboard
  k.ellipse(-72, -4, 6, 4, material::brown);
  k.layer();
  k.rect(-67, 17, 65, 29, material::brown);  // the side rail
  k.layer();
  k.rect(-67, mattress_top, 65, 18, material::white_cloth);
  k.layer();
  k.ellipse(pillow.x, pillow.y, 12, 6, material::white_cloth);
  return k.render();
}

// The blanket from the foot to `reach` (x), hanging over the rail. Over a sleeper it takes
// the shape of his feet, legs and chest, the chest `breath` px higher as he breathes in.
void blanket(Sketch& k, double reach, double top, bool sleeper, double breath = 0) {
  k.layer();
  if (sleeper)
    k.polygon({{-67, top + 5}, {-63, top + 1}, {-57, top}, {-51, top + 2}, {-30, top + 3},
               {-8, top + 1 - breath}, {18, top - breath}, {reach - 5, top + 1 - breath},
               {reach, top + 3}, {reach + 2, 24}, {-67, 24}},
              material::blue);
  else
    k.polygon({{-67, top + 1}, {-65, top}, {reach - 1, top}, {reach + 1, top + 2}, {reach + 1, 24}, {-67, 24}},
              material::blue);
  k.layer({.shade = false});
  k.rect(-67, 21, reach + 2, 24, material::light_blue);  // the hem along the rail
}

engine::SpriteFrames one_frame(engine::Image image) {
  engine::SpriteFrames out;
  out.frames.push_back(std::move(image));
  out.origin_x = bed_origin_x;
  out.origin_y = bed_origin_y;
  return out;
}

engine::SpriteFrames empty_bed() {
  constexpr double reach = 30, top = mattress_top - 2;
  engine::Image bed = bed_frame();
  Sketch cover = bed_sketch();
  blanket(cover, reach, top, false);
  cover.layer();
  cover.rect(reach - 9, top, reach + 1, top + 5, material::light_blue);  // turned back
  bed.blit(cover.render(), 0, 0);
  return one_frame(std::move(bed));
}

// The hero's head as the figure painter draws him facing us, eyes shut, cut off below the
// chin: on the bed only his head shows above the blanket.
engine::Image sleeping_head(int& head_x, int& head_y) {
  const art::FigureLook look = art::hero_look();
  const art::Body body = art::body_of(look);
  const art::Skeleton pose = art::pose_skeleton(body, art::Pose::stand, art::Facing::down, 0);
  const double hx = std::round(pose.head.x), hy = std::round(pose.head.y);
  Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
  art::draw_figure(k, look, art::Pose::stand, art::Facing::down, 0);
  for (double eye : {hx - 3, hx + 2}) k.dots(eye, hy - 1, eye + 1, hy + 1, look.skin.base);
  for (double lid : {hx - 4, hx + 2}) k.dots(lid, hy, lid + 2, hy + 1, palette::ink);
  const engine::Image figure = k.render();
  head_x = art::figure_origin_x + int(hx);
  head_y = art::figure_origin_y + int(hy);
  const int chin = head_y + int(body.head_ry) + 1;
  engine::Image head(figure.width(), chin);
  for (int y = 0; y < chin; ++y)
    for (int x = 0; x < figure.width(); ++x) head.at(x, y) = figure.at(x, y);
  return head;
}

// A small "Z" floating up from the sleeper.
void snore(Sketch& k, Point at) {
  k.layer();
  k.rect(at.x, at.y, at.x + 6, at.y + 1.5, material::white_cloth);
  k.polygon({{at.x + 4.5, at.y + 1.5}, {at.x + 6, at.y + 1.5}, {at.x + 1.5, at.y + 5}, {at.x, at.y + 5}},
            material::white_cloth);
  k.rect(at.x, at.y + 5, at.x + 6, at.y + 6.5, material::white_cloth);
}

// Frame 0 breathes out, frame 1 breathes in with a snore.
engine::SpriteFrames sleeping_hero() {
  int head_x = 0, head_y = 0;
  const engine::Image head = sleeping_head(head_x, head_y);
  const Point head_at{pillow.x - 4, pillow.y - 6};  // the head's middle, sunk into the pillow
  engine::SpriteFrames out = one_frame(bed_frame());
  out.frames.push_back(out.frames[0]);
  for (int f = 0; f < 2; ++f) {
    engine::Image& bed = out.frames[size_t(f)];
    bed.blit(head, bed_origin_x + int(head_at.x) - head_x, bed_origin_y + int(head_at.y) - head_y);
    Sketch cover = bed_sketch();
    blanket(cover, head_at.x - 6, -2, true, f);
    if (f == 1) snore(cover, {head_at.x + 1, head_at.y - 24});
    bed.blit(cover.render(), 0, 0);
  }
  return out;
}

}  // namespace

void define_bed_art(engine::GameDef& def) {
  def.sprites.define("bed1_sprite", empty_bed);
  def.sprites.define("bed2_sprite", sleeping_hero);
  // Wide enough for the four letters of a choice between them.
  def.sprites.define("arrowsmagicbox_sprite", [] { return choice_arrows_picture(30); });
}

}  // namespace coinville
