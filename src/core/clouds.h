#pragma once
// The clouds of the town's sky: five clouds made together, carried from room to room, the
// drifting ones wrapping round to come back in from the right.
#include <string_view>

#include "engine/world.h"

namespace coinville {

inline constexpr double cloud_depth = 1000;  // behind every actor
// Tall scenery stands between the clouds and the far things of the sky (depth 900).
inline constexpr double scenery_before_clouds_depth = 950;
inline constexpr int cloud_band_bottom = 80;  // no cloud reaches below this row

// Every cloud kind of the set; a query on it covers all four.
class cloud_base : public engine::Instance {
  COINVILLE_KIND(cloud_base)

 public:
  void on_create() override;
  void on_step() override;  // back in from the right once wholly out on the left

 protected:
  cloud_base(std::string_view sprite, double drift) : sprite_(sprite), drift_(drift) {
    persistent = true;
    depth = cloud_depth;
  }

 private:
  std::string_view sprite_;
  double drift_;  // px per step to the left
};

class cloud1_object : public cloud_base {
  COINVILLE_KIND(cloud1_object)

 public:
  cloud1_object() : cloud_base("cloud1_sprite", 0.4) {}
};

class cloud2_object : public cloud_base {
  COINVILLE_KIND(cloud2_object)

 public:
  cloud2_object() : cloud_base("cloud2_sprite", 0) {}
};

class smallcloud1_object : public cloud_base {
  COINVILLE_KIND(smallcloud1_object)

 public:
  smallcloud1_object() : cloud_base("smallcloud1_sprite", 0.2) {}
};

class smallcloud2_object : public cloud_base {
  COINVILLE_KIND(smallcloud2_object)

 public:
  smallcloud2_object() : cloud_base("smallcloud2_sprite", 0) {}
};

// Outdoor controllers: makes the set when none of its clouds exists.
void keep_clouds(const engine::Instance& by);
// Rooms under a roof and challenge rooms: removes every cloud.
void remove_clouds(const engine::Instance& by);

void define_clouds(engine::GameDef& def);

}  // namespace coinville
