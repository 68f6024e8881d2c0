// The park's people, all by the town's figure painter: the man who missed the bus, the man
// with the dog, AMY with her pie, the farmer and the woman by the fountain. Poses the painter
// has no name for (scratching one's head, reading a note, carrying a pie) are its skeletons
// with one hand moved.
#include <string>

#include "core/art/amy.h"
#include "core/art/figure_rig.h"
#include "core/frame_art.h"
#include "districts/park/art.h"

namespace coinville::park_art {

namespace {

using art::Body;
using art::Facing;
using art::FigureLook;
using art::Point;
using art::Pose;
using art::Skeleton;
using art::Sketch;
namespace material = palette::material;

// A commuter in a grey suit, late for the bus.
constexpr FigureLook bus_man{.skin = material::skin_medium,
                             .hair = art::Hair::short_cut,
                             .hair_colour = material::black_hair,
                             .top = material::grey_cloth,
                             .sleeves = art::Sleeves::long_sleeves,
                             .bottom_colour = material::dark_cloth,
                             .shoes = material::dark_brown,
                             .glasses = true};

// OSCAR's owner: a green beanie, a red jumper, brown trousers.
constexpr FigureLook dog_owner{.skin = material::skin_light,
                               .hair = art::Hair::short_cut,
                               .hair_colour = material::brown,
                               .headwear = art::Headwear::beanie,
                               .headwear_colour = material::green_cloth,
                               .top = material::red_cloth,
                               .sleeves = art::Sleeves::long_sleeves,
                               .bottom_colour = material::brown,
                               .shoes = material::dark_brown,
                               .beard = true};

// The farmer: a straw hat, a grey beard, a checked-red shirt under blue dungarees.
constexpr FigureLook farmer{.skin = material::skin_medium,
                            .hair = art::Hair::short_cut,
                            .hair_colour = material::grey_hair,
                            .headwear = art::Headwear::hat,
                            .headwear_colour = material::yellow_cloth,
                            .top = material::red_cloth,
                            .bottom_colour = material::blue,
                            .shoes = material::dark_brown,
                            .beard = true,
                            .apron = true,
                            .apron_colour = material::blue};

// The woman on the fountain's rim: long black hair, a purple top and a sky-blue skirt.
constexpr FigureLook fountain_woman{.skin = material::skin_dark,
                                    .hair = art::Hair::long_hair,
                                    .hair_colour = material::black_hair,
                                    .top = material::purple_cloth,
                                    .bottom = art::Bottom::skirt,
                                    .bottom_colour = material::light_blue,
                                    .shoes = material::white_cloth};

constexpr palette::Shades crust{palette::sun, palette::orange, palette::wood};
constexpr palette::Shades note_paper{palette::cloud, palette::cloud, palette::grey1};

Sketch figure_sketch() {
  return Sketch(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
}

// A posed skeleton, one hand moved by `pose_hand` (which may draw what the hand holds after
// the figure, through `hold`).
template <class PoseHand, class Hold>
engine::Image posed(const FigureLook& look, Pose pose, Facing facing, int frame, PoseHand pose_hand,
                    Hold hold) {
  const Body body = art::body_of(look);
  Skeleton s = art::pose_skeleton(body, pose, facing, frame);
  pose_hand(body, s);
  Sketch k = figure_sketch();
  k.set_mirrored(facing == Facing::left);
  art::draw_skeleton(k, look, body, s);
  hold(k, s);
  return k.render();
}

void hand_to(const Body& b, Skeleton& s, int arm, Point hand, Point pole) {
  const Point shoulder = s.arm[arm].root;
  s.arm[arm] = art::reach(shoulder, hand, b.upper_arm, b.forearm, shoulder + pole);
}

void nothing_held(Sketch&, const Skeleton&) {}

// Scratching the back of the head with the near hand, which rubs to and fro.
engine::SpritePainter scratching(FigureLook look, Facing facing) {
  return [look, facing] {
    std::vector<engine::Image> frames;
    for (int f = 0; f < 2; ++f)
      frames.push_back(posed(look, Pose::stand, facing, 0, [f](const Body& b, Skeleton& s) {
        hand_to(b, s, 1, s.head + Point{-3.0 + f * 2, -b.head_ry + 2}, {8, 6});
      }, nothing_held));
    return art::figure_picture(std::move(frames));
  };
}

// Calling after the dog: a hand cupped at the mouth, then the arm flung up in the air.
engine::Image calling(const FigureLook& look, bool arm_up) {
  return posed(look, Pose::talk, Facing::left, 1, [arm_up](const Body& b, Skeleton& s) {
    const Point hand = arm_up ? s.head + Point{6, -b.head_ry - 10} : s.head + Point{b.head_rx_side + 2, 3};
    hand_to(b, s, 1, hand, {10, 8});
  }, nothing_held);
}

// Standing and looking at the hero, then the two calls.
engine::SpriteFrames dog_owner_standing() {
  return art::figure_picture({art::paint_figure(dog_owner, Pose::stand, Facing::right).frames[0],
                    calling(dog_owner, false), calling(dog_owner, true)});
}

// The pie on the tray of a waiter's hold, or held before the waist.
void pie(Sketch& k, Point at, double width) {
  k.layer();
  k.rect(at.x - width / 2 - 1, at.y - 2, at.x + width / 2 + 1, at.y, material::metal);  // the dish
  k.layer();
  k.ellipse(at.x, at.y - 3, width / 2, 3, crust);
  k.layer(art::plain_layer());
  for (double x = at.x - width / 2 + 3; x < at.x + width / 2 - 2; x += 4) k.dot(x, at.y - 4, palette::wood);
}

engine::SpriteFrames amy_carrying_pie() {
  std::vector<engine::Image> frames;
  for (int f = 0; f < art::pose_frames(Pose::carry_tray); ++f)
    frames.push_back(posed(art::amy, Pose::carry_tray, Facing::left, f,
                           [](const Body&, Skeleton& s) { s.tray = false; },
                           [](Sketch& k, const Skeleton& s) { pie(k, s.tray_at, 16); }));
  return art::figure_picture(std::move(frames));
}

// Facing the lawn, both hands holding the pie before her as she sets a piece down.
engine::SpriteFrames amy_setting_down_pie() {
  return art::figure_picture({posed(art::amy, Pose::carry_basket, Facing::down, 0,
                          [](const Body&, Skeleton&) {},
                          [](Sketch& k, const Skeleton&) { pie(k, {0, art::basket_grip_y + 1}, 22); })});
}

// Seated on the rim, standing up, and reading the note she found.
engine::SpriteFrames fountain_woman_poses() {
  const engine::Image reading =
      posed(fountain_woman, Pose::stand, Facing::right, 0,
            [](const Body& b, Skeleton& s) {
              for (int arm = 0; arm < 2; ++arm) hand_to(b, s, arm, s.neck + Point{9, 10}, {-4, 10});
            },
            [](Sketch& k, const Skeleton& s) {
              k.layer();
              k.rect(s.neck.x + 7, s.neck.y + 1, s.neck.x + 15, s.neck.y + 11, note_paper);
              k.layer(art::plain_layer());
              for (double y = 3; y < 10; y += 2) k.dots(s.neck.x + 9, s.neck.y + y, s.neck.x + 13, s.neck.y + y + 1, palette::grey2);
            });
  return art::figure_picture({art::paint_figure(fountain_woman, Pose::sit_down, Facing::down).frames[0],
                    art::paint_figure(fountain_woman, Pose::stand, Facing::right).frames[0], reading});
}

}  // namespace

void define_people_pictures(engine::GameDef& def) {
  def.sprites.define("busmanrun_sprite", art::figure_painter(bus_man, Pose::run, Facing::right));
  def.sprites.define("busmanstop_sprite", art::figure_painter(bus_man, Pose::talk, Facing::right));
  def.sprites.define("busmanstand_sprite", art::figure_painter(bus_man, Pose::stand, Facing::right));
  def.sprites.define("busmanscratch_sprite", scratching(bus_man, Facing::right));
  def.sprites.define("busmanwalk_sprite", art::figure_painter(bus_man, Pose::walk, Facing::right));

  def.sprites.define("parkmanwalk_sprite", art::figure_painter(dog_owner, Pose::walk, Facing::right));
  def.sprites.define("parkmanstand_sprite", dog_owner_standing);
  def.sprites.define("parkmanrunright_sprite", art::figure_painter(dog_owner, Pose::run, Facing::right));
  def.sprites.define("parkmanrunleft_sprite", art::figure_painter(dog_owner, Pose::run, Facing::left));

  def.sprites.define("womanpiewalk_sprite", amy_carrying_pie);
  def.sprites.define("womanpieup_sprite", amy_setting_down_pie);

  def.sprites.define("farmerscratch_sprite", scratching(farmer, Facing::left));
  def.sprites.define("farmerleft_sprite", art::figure_painter(farmer, Pose::stand, Facing::left));
  def.sprites.define("farmerright_sprite", art::figure_painter(farmer, Pose::stand, Facing::right));
  def.sprites.define("farmerturn_sprite", art::figure_painter(farmer, Pose::stand, Facing::down));

  def.sprites.define("womanfountainstand_sprite", fountain_woman_poses);
  def.sprites.define("womanfountainwalk_sprite", art::figure_painter(fountain_woman, Pose::walk, Facing::right));
}

}  // namespace coinville::park_art
