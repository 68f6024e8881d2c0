#pragma once
// The road race's course: the road maker that runs the road table, and everything that
// scrolls down with the road — grass, road pieces and their markings, the opening stretch,
// water crossings, ice, ramps, train tracks and the roadside items.
#include <string_view>

#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// Runs the road table: an entry every 20 steps, laying a road piece at the top of the
// screen with its spawn. Draws nothing.
class vgroadmaker_object : public engine::Instance {
  COINVILLE_KIND(vgroadmaker_object)

 public:
  double count = -2;       // steps since the last entry; an entry runs when it reaches 20
  double maker = 0;        // the last entry run
  double xroad = 0;        // x at which the next piece is laid
  double xcar = 400;       // the road centre at the top of the last piece laid
  double road = 0;         // kind of the piece being laid, 1 to 8
  double carposition = 0;  // lane of the vehicle being placed, 1 to 6
  double rampposition = 0; // place of a ramp on wide road, 1 to 3
  double train = 0;        // direction of the train being placed: 1 down-right, 2 down-left

  vgroadmaker_object() { visible = false; }
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override {
    v(NAMED(count))(NAMED(maker))(NAMED(xroad))(NAMED(xcar))(NAMED(road))(NAMED(carposition))
     (NAMED(rampposition))(NAMED(train));
  }
};

// A piece of the course: shows its picture, moves down with the road from its creation and
// is gone once its y is past `gone_below`.
class road_scroller : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  road_scroller(std::string_view picture, double gone_below, double layer);

 private:
  std::string_view picture_;
  double gone_below_;
};

// The grass background, 800 px tall, each piece making the next one above it.
class vggrassroad_object : public road_scroller {
  COINVILLE_KIND(vggrassroad_object)

 public:
  double create = 0;  // 1 once it has made its successor

  vggrassroad_object();
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(create)); }
};

// A slice of road of the kind the road maker is laying; a bend moves the road sideways.
class vgroad_object : public road_scroller {
  COINVILLE_KIND(vgroad_object)

 public:
  vgroad_object();
  void on_create() override;
};

// The lane markings of a road piece.
class vgroadline_object : public road_scroller {
  COINVILLE_KIND(vgroadline_object)

 public:
  vgroadline_object();
  void on_create() override;
};

// The straight wide road under the player's first car, reaching below the screen.
class vgroadintro_object : public road_scroller {
  COINVILLE_KIND(vgroadintro_object)

 public:
  vgroadintro_object();
};

class vgroadlineintro_object : public road_scroller {
  COINVILLE_KIND(vgroadlineintro_object)

 public:
  vgroadlineintro_object();
};

// A water crossing's strip across the whole width; its look follows the race's theme.
class vgwater_object : public road_scroller {
  COINVILLE_KIND(vgwater_object)

 public:
  vgwater_object();
  void on_create() override;
};

// The road's ends at a water crossing: the lower end runs into the water, the upper end
// comes out of it, where the road goes on (counted as road by the player's car).
class vgwaterroadwidedown_object : public road_scroller {
  COINVILLE_KIND(vgwaterroadwidedown_object)

 public:
  vgwaterroadwidedown_object();
};

class vgwaterroadnarrowdown_object : public road_scroller {
  COINVILLE_KIND(vgwaterroadnarrowdown_object)

 public:
  vgwaterroadnarrowdown_object();
};

class vgwaterroadwideup_object : public road_scroller {
  COINVILLE_KIND(vgwaterroadwideup_object)

 public:
  vgwaterroadwideup_object();
};

class vgwaterroadnarrowup_object : public road_scroller {
  COINVILLE_KIND(vgwaterroadnarrowup_object)

 public:
  vgwaterroadnarrowup_object();
};

// An ice patch; it throws the player's car once.
class vgice_object : public road_scroller {
  COINVILLE_KIND(vgice_object)

 public:
  double slip = 0;  // 1 once the player's car has slid on it

  vgice_object();
  void on_create() override;
  void bind(engine::VarVisitor& v) override { v(NAMED(slip)); }
};

// A ramp before a water crossing: the player's car jumps on touching it.
class vgramp_object : public road_scroller {
  COINVILLE_KIND(vgramp_object)

 public:
  vgramp_object();
};

// The rails a train runs along, across the whole width.
class vgtraintracks_object : public road_scroller {
  COINVILLE_KIND(vgtraintracks_object)

 public:
  vgtraintracks_object();
};

// A tree, cactus or snowman beside the road, of the race's theme; it vanishes where it
// would stand on the road, on water or a wreck, or on grass of a neighbouring theme.
class vgroadside_object : public road_scroller {
  COINVILLE_KIND(vgroadside_object)

 public:
  double spriteselect = 0;  // the roll that picked between the theme's pictures

  vgroadside_object();
  void on_create() override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(spriteselect)); }
};

// The three ways traffic that follows the road reads a road piece.
enum class road_course { straight, right, left };
road_course course_of(const engine::Instance& piece);

// Whether a vehicle standing at its own position has road under it: a road piece or the
// opening stretch, and for the player's car also the upper end of a water crossing.
bool on_the_road(const engine::Instance& vehicle, bool water_ends_count = false);

}  // namespace coinville
