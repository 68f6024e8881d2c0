// The pieces of the course: how each scrolls, takes its look and leaves, the grass chain,
// the themes, and the roadside items that keep off the road.
#include "arcade/road_race/control.h"
#include "arcade/road_race/depths.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/road_table.h"
#include "arcade/road_race/vehicles.h"

namespace coinville {

namespace {

// Gives the pieces of the course a shared base that scrolls them down and removes them, while the
// derived classes choose the look. A derived on_create calls the base first and then sets its own
// picture, from the maker's current road kind or from the race time. That choice is made once, so
// pieces of an older theme stay on screen beside newer ones. Data also flows back: a road piece
// moves the maker's position for the next one, and course and theme are later read from the
// picture a piece shows.
constexpr double piece_gone_y = 500, water_gone_y = 400, grass_gone_y = 1000;
constexpr double grass_height = 800, grass_successor_after_y = -200;

// The race times at which themes 2, 3 and 4 begin, for each kind of themed piece.
struct theme_times {
  double theme2, theme3, theme4;
};
// The times must rise from left to right, because theme_now() tests the latest first. They differ
// between kinds: at 7800 new grass is already theme 4 while a new roadside item is still theme 3.
constexpr theme_times grass_themes{2300, 5100, 7700};
constexpr theme_times water_themes{2500, 5100, 7900};
constexpr theme_times roadside_themes{2300, 5100, 7900};

// Per road kind 1 to 8: the piece's picture and its markings.
constexpr const char* road_pictures[8][2] = {
    {"vgroadstraight1_sprite", "vgroadstraightline1_sprite"},
    {"vgroadright1_sprite", "vgroadrightline1_sprite"},
    {"vgroadleft1_sprite", "vgroadleftline1_sprite"},
    {"vgroadstraight2_sprite", "vgroadstraightline2_sprite"},
    {"vgroadright2_sprite", "vgroadrightline2_sprite"},
    {"vgroadleft2_sprite", "vgroadleftline2_sprite"},
    {"vgroadnarrow_sprite", "vgroadnarrowline_sprite"},
    {"vgroadwide_sprite", "vgroadwideline_sprite"},
};

const char* picture_of_road(const engine::Instance& by, int overlay) {
  const int kind = int(by.read(&vgroadmaker_object::road));
  // Kinds count from 1 and the table from 0. A kind outside 1 to 8 falls back to the straight wide
  // road instead of reading past the table; overlay 0 is the surface, 1 the markings.
  return road_pictures[kind >= 1 && kind <= 8 ? kind - 1 : 0][overlay];
}

constexpr const char* grass_pictures[] = {"vggrassroad1_sprite", "vggrassroad2_sprite",
                                          "vggrassroad3_sprite", "vggrassroad4_sprite"};
constexpr const char* water_pictures[] = {"vgwater1_sprite", "vgwater2_sprite", "vgwater3_sprite",
                                          "vgwater4_sprite"};

// The roadside pictures with the theme each belongs to.
struct roadside_picture {
  const char* name;
  int theme;
};
// Every picture vgroadside_object::on_create can choose needs a row here, or theme_of_roadside()
// takes the item for theme 1.
constexpr roadside_picture roadside_pictures[] = {
    {"vgtree1_sprite", 1}, {"vgtree2_sprite", 2},    {"vgcactus_sprite", 2},
    {"vgtree3_sprite", 3}, {"vgtree4_sprite", 3},    {"vgsnowman_sprite", 4},
    {"vgtree5_sprite", 4},
};

// Reads the theme from the picture and not from the race time, as the grass may have been made
// before the latest change.
int theme_of_grass(const engine::Instance& grass) {
  for (int t = 0; t < 4; ++t)
    if (grass.shows(grass_pictures[t])) return t + 1;
  return 1;
}

int theme_of_roadside(const engine::Instance& item) {
  for (const roadside_picture& p : roadside_pictures)
    if (item.shows(p.name)) return p.theme;
  return 1;
}

// The theme a piece made now takes: the highest one whose time the race has reached.
int theme_now(const engine::Instance& by, const theme_times& t) {
  // At time 2400 grass gets theme 2 and water theme 1, since their second themes begin at 2300 and
  // 2500.
  const double time = by.read(&vgracecontrol_object::racetime);
  return time >= t.theme4 ? 4 : time >= t.theme3 ? 3 : time >= t.theme2 ? 2 : 1;
}

}  // namespace

// Goes by the surface picture, so it stays right for pieces laid long before the maker's current
// one. Narrowing and widening slices count as straight.
road_course course_of(const engine::Instance& piece) {
  for (int kind : {road_table::wide_right, road_table::narrow_right})
    if (piece.shows(road_pictures[kind - 1][0])) return road_course::right;
  for (int kind : {road_table::wide_left, road_table::narrow_left})
    if (piece.shows(road_pictures[kind - 1][0])) return road_course::left;
  return road_course::straight;
}

bool on_the_road(const engine::Instance& vehicle, bool water_ends_count) {
  if (vehicle.touching<vgroad_object>() || vehicle.touching<vgroadintro_object>()) return true;
  // The lower end of a crossing is left out on purpose of neither caller's choice: only the two
  // upper ends are tested here.
  return water_ends_count &&
         (vehicle.touching<vgwaterroadwideup_object>() || vehicle.touching<vgwaterroadnarrowup_object>());
}

// ---------------------------------------------------------------- scrolling

road_scroller::road_scroller(std::string_view picture, double gone_below, double layer)
    : picture_(picture), gone_below_(gone_below) {
  depth = layer;
}

// Derived classes that pick a picture at run time set it after this call. The animation is stopped
// on frame 0, and the shared scroll speed keeps all pieces in step with each other.
void road_scroller::on_create() {
  if (!picture_.empty()) set_sprite(picture_);
  image_speed = 0;
  frame = 0;
  vspeed = scroll_speed;
}

void road_scroller::on_step() {
  if (y > gone_below_) destroy();
}

// ---------------------------------------------------------------- grass

vggrassroad_object::vggrassroad_object() : road_scroller("", grass_gone_y, grass_depth) {}

void vggrassroad_object::on_create() {
  road_scroller::on_create();
  create = 0;
  set_sprite(grass_pictures[theme_now(*this, grass_themes) - 1]);
}

void vggrassroad_object::on_step() {
  // The flag stops a piece from making another successor on each later step.
  if (create == 0 && y > grass_successor_after_y) {
    // A piece at -195 puts the next at -995, exactly one picture height higher, so no gap shows.
    // The Instance:: prefix is needed because the field named create hides the inherited function.
    Instance::create<vggrassroad_object>(x, y - grass_height);
    create = 1;
  }
  road_scroller::on_step();
}

// ---------------------------------------------------------------- road

vgroad_object::vgroad_object() : road_scroller("", piece_gone_y, road_depth) {}

void vgroad_object::on_create() {
  // Made at the same place and during the same entry, so the markings read the same road kind as
  // the surface.
  create<vgroadline_object>(x, y);
  road_scroller::on_create();
  set_sprite(picture_of_road(*this, 0));
  const double shift = road_table::bend_shift(int(read(&vgroadmaker_object::road)));
  // This piece keeps its own x; only the maker moves, so the next piece starts where the bend's
  // top ends. The shift therefore has to match the bend's picture, which runs 80 px sideways. On
  // straight road a shift of zero would leave the maker where it is.
  each<vgroadmaker_object>([shift](vgroadmaker_object& m) {
    m.xroad += shift;
    m.xcar += shift;
  });
}

vgroadline_object::vgroadline_object() : road_scroller("", piece_gone_y, roadline_depth) {}

void vgroadline_object::on_create() {
  road_scroller::on_create();
  set_sprite(picture_of_road(*this, 1));
}

vgroadintro_object::vgroadintro_object()
    : road_scroller("vgroadintro_sprite", piece_gone_y, road_depth) {}

vgroadlineintro_object::vgroadlineintro_object()
    : road_scroller("vgroadlineintro_sprite", piece_gone_y, roadline_depth) {}

// ---------------------------------------------------------------- water, ice, ramps, tracks

vgwater_object::vgwater_object() : road_scroller("", water_gone_y, water_depth) {}

void vgwater_object::on_create() {
  road_scroller::on_create();
  set_sprite(water_pictures[theme_now(*this, water_themes) - 1]);
  // The mask covers rows 20 to 60 of the 80, so a car touching only the bank does not count as in
  // the water.
  mask = world().def().sprites.resolve("vgwatermask_sprite");  // the water between the banks
}

vgwaterroadwidedown_object::vgwaterroadwidedown_object()
    : road_scroller("vgwaterroadwidedown_sprite", water_gone_y, water_end_depth) {}
vgwaterroadnarrowdown_object::vgwaterroadnarrowdown_object()
    : road_scroller("vgwaterroadnarrowdown_sprite", water_gone_y, water_end_depth) {}
vgwaterroadwideup_object::vgwaterroadwideup_object()
    : road_scroller("vgwaterroadwideup_sprite", water_gone_y, water_end_depth) {}
vgwaterroadnarrowup_object::vgwaterroadnarrowup_object()
    : road_scroller("vgwaterroadnarrowup_sprite", water_gone_y, water_end_depth) {}

vgice_object::vgice_object() : road_scroller("vgice_sprite", piece_gone_y, marker_depth) {}

void vgice_object::on_create() {
  road_scroller::on_create();
  // The player's car sets this on its first slide, after which the patch has no more effect on it.
  slip = 0;
}

vgramp_object::vgramp_object() : road_scroller("vgramp_sprite", piece_gone_y, marker_depth) {}

vgtraintracks_object::vgtraintracks_object()
    : road_scroller("vgtraintracks_sprite", water_gone_y, tracks_depth) {}

// ---------------------------------------------------------------- roadside

vgroadside_object::vgroadside_object() : road_scroller("", piece_gone_y, roadside_depth) {}

void vgroadside_object::on_create() {
  road_scroller::on_create();
  spriteselect = 0;
  const int theme = theme_now(*this, roadside_themes);
  // Theme 1 has a single picture, so nothing is rolled and spriteselect stays 0.
  const char* picture = "vgtree1_sprite";
  if (theme == 2) {
    spriteselect = random().integer(1, 2);
    picture = spriteselect == 1 ? "vgtree2_sprite" : "vgcactus_sprite";
  } else if (theme == 3) {
    spriteselect = random().integer(1, 2);
    picture = spriteselect == 1 ? "vgtree3_sprite" : "vgtree4_sprite";
  } else if (theme == 4) {
    // One roll in five gives the snowman; the other four give the tree.
    spriteselect = random().integer(1, 5);
    picture = spriteselect == 1 ? "vgsnowman_sprite" : "vgtree5_sprite";
  }
  set_sprite(picture);
}

// Gone where it would stand on the road, on water, on a wreck or on the upper end of a
// crossing, and over grass of the theme just before or after its own.
void vgroadside_object::on_touch(engine::Instance& other) {
  if (other.is<vggrassroad_object>()) {
    // An item of theme 2 over grass of theme 3 gives 1 and is removed; over grass of its own theme
    // it gives 0 and stays. Themes two or more apart also leave it standing.
    const int apart = theme_of_grass(other) - theme_of_roadside(*this);
    if (apart == 1 || apart == -1) destroy();
    // Without this return an item on matching grass would fall through to the destroy() below,
    // which applies to whatever else reaches this handler.
    return;
  }
  destroy();
}

}  // namespace coinville
