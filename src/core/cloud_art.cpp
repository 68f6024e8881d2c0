// The clouds' kinds and pictures: soft puffs, shaded away from the light, outlined in their
// darkest shade.
#include <vector>

#include "core/clouds.h"
#include "core/art/palette.h"
#include "core/pixel_art.h"

namespace coinville {

namespace {

struct puff {
  double x, y, r;  // centre and radius, in the picture
};

engine::SpriteFrames cloud_picture(int width, int height, std::vector<puff> puffs) {
  engine::Image img(width, height);
  for (const puff& p : puffs) fill_ellipse(img, p.x, p.y, p.r, p.r * 0.8, palette::cloud);
  shade_edge(img, palette::grey1, 2, 2);
  outline(img, palette::grey1);
  engine::SpriteFrames out;
  out.frames.push_back(img);
  out.origin_x = width / 2;
  out.origin_y = height / 2;
  return out;
}

}  // namespace

void define_clouds(engine::GameDef& def) {
  def.kinds.add_group<cloud_base>();
  def.kinds.add<cloud1_object>();
  def.kinds.add<cloud2_object>();
  def.kinds.add<smallcloud1_object>();
  def.kinds.add<smallcloud2_object>();
  def.sprites.define("cloud1_sprite", [] {
    return cloud_picture(100, 40, {{22, 26, 14}, {44, 18, 18}, {66, 20, 16}, {82, 27, 12},
                                   {50, 28, 14}});
  });
  def.sprites.define("cloud2_sprite", [] {
    return cloud_picture(132, 48, {{24, 32, 16}, {48, 22, 20}, {76, 18, 22}, {102, 26, 18},
                                   {116, 34, 11}, {64, 34, 16}});
  });
  def.sprites.define("smallcloud1_sprite", [] {
    return cloud_picture(56, 24, {{14, 15, 9}, {28, 11, 11}, {42, 15, 9}});
  });
  def.sprites.define("smallcloud2_sprite", [] {
    return cloud_picture(66, 26, {{14, 16, 9}, {30, 11, 12}, {46, 13, 10}, {56, 18, 7}});
  });
}

}  // namespace coinville
