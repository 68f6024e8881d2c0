// The clouds' kinds and pictures: soft puffs, shaded away from the light, outlined in their
// darkest shade.
#include <vector>

#include "core/clouds.h"
#include "core/art/palette.h"
#include "core/frame_art.h"

namespace coinville {

namespace {

struct puff {
  double x, y, r;  // centre and radius, from the middle of the picture
};

// Soft puffs with no ink: shaded on their lower right and ringed in their darkest shade.
engine::SpriteFrames cloud_picture(int width, int height, std::vector<puff> puffs) {
  return sketched_frames(1, width, height, width / 2, height / 2, [&](art::Sketch& k, int) {
    k.layer({.outline_color = palette::grey1, .shadow_width = 2});
    for (const puff& p : puffs) k.ellipse(p.x, p.y, p.r, p.r * 0.8, palette::material::white_cloth);
  });
}

}  // namespace

void define_clouds(engine::GameDef& def) {
  def.kinds.add_group<cloud_base>();
  def.kinds.add<cloud1_object>();
  def.kinds.add<cloud2_object>();
  def.kinds.add<smallcloud1_object>();
  def.kinds.add<smallcloud2_object>();
  def.sprites.define("cloud1_sprite", [] {
    return cloud_picture(100, 40, {{-28, 6, 14}, {-6, -2, 18}, {16, 0, 16}, {32, 7, 12},
                                   {0, 8, 14}});
  });
  def.sprites.define("cloud2_sprite", [] {
    return cloud_picture(132, 48, {{-42, 8, 16}, {-18, -2, 20}, {10, -6, 22}, {36, 2, 18},
                                   {50, 10, 11}, {-2, 10, 16}});
  });
  def.sprites.define("smallcloud1_sprite", [] {
    return cloud_picture(56, 24, {{-14, 3, 9}, {0, -1, 11}, {14, 3, 9}});
  });
  def.sprites.define("smallcloud2_sprite", [] {
    return cloud_picture(66, 26, {{-19, 3, 9}, {-3, -2, 12}, {13, 0, 10}, {23, 5, 7}});
  });
}

}  // namespace coinville
