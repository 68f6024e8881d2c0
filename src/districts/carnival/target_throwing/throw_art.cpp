// The throwing booth's pictures and sounds: its people, the targets, the ball, the counter
// and the booth painted into the room.
#include <cmath>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/carnival/target_throwing/target_throwing.h"

namespace coinville {

using engine::SoundSpec;
using engine::Wave;

namespace {

namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

// The keeper: a straw hat, a red waistcoat over long sleeves, a moustache.
constexpr FigureLook keeper{.skin = material::skin_medium,
                            .hair = art::Hair::short_cut,
                            .hair_colour = material::black_hair,
                            .headwear = art::Headwear::hat,
                            .headwear_colour = material::yellow_cloth,
                            .top = material::red_cloth,
                            .sleeves = art::Sleeves::long_sleeves,
                            .bottom_colour = material::navy,
                            .moustache = true};
// The first customer: a young man in a green cap and an orange shirt.
constexpr FigureLook first_customer{.skin = material::skin_light,
                                    .hair = art::Hair::spiky,
                                    .hair_colour = material::blond,
                                    .headwear = art::Headwear::cap,
                                    .headwear_colour = material::green_cloth,
                                    .top = material::orange_cloth,
                                    .bottom = art::Bottom::shorts,
                                    .bottom_colour = material::grey_cloth};
// The second customer: a woman with a ponytail, a purple top and a teal skirt.
constexpr FigureLook second_customer{.skin = material::skin_dark,
                                     .hair = art::Hair::ponytail,
                                     .hair_colour = material::black_hair,
                                     .top = material::purple_cloth,
                                     .bottom = art::Bottom::skirt,
                                     .bottom_colour = material::teal_cloth,
                                     .shoes = material::red_cloth};

// A thrower's three poses, its ready pose frame 0 of the straight one.
void define_throw_poses(engine::GameDef& def, const FigureLook& look, std::string_view straight,
                        std::string_view left, std::string_view right) {
  def.sprites.define(std::string(straight), art::figure_painter(look, Pose::throw_up, Facing::up));
  def.sprites.define(std::string(left), art::figure_painter(look, Pose::throw_up, Facing::left));
  def.sprites.define(std::string(right), art::figure_painter(look, Pose::throw_up, Facing::right));
}

// A target on its short post: a disc of rings that tips back over seven frames when hit.
constexpr int target_frames = 8;
engine::SpriteFrames target_picture(const palette::Shades& colour) {
  return sketched_frames(target_frames, 32, 40, 16, 16, [&](Sketch& k, int frame) {
    const double tip = frame == 0 ? 1 : std::max(0.1, 1 - frame * 0.14);
    const double r = 13, ry = r * tip, drop = r - ry;
    k.layer({.shadow_width = 2});
    k.rect(-2, drop, 2, 22, material::dark_brown);
    k.layer();
    k.ellipse(0, drop, r, ry, colour);
    k.layer({.outline = false, .shade = false});
    k.ellipse(0, drop, r * 0.66, ry * 0.66, material::white_cloth);
    k.ellipse(0, drop, r * 0.33, ry * 0.33, colour);
  });
}

engine::SpriteFrames ball_picture() {
  Sketch k(10, 10, 5, 5);
  k.layer();
  k.ellipse(0, 0, 3.5, 3.5, material::white_cloth);
  k.dot(-1.5, -2, palette::cloud);
  return one_frame(k.render(), 5, 5);
}

// ---------------------------------------------------------------- the booth

// The booth spans the room's middle: its posts stand outside the widest slide of a train.
constexpr double booth_left = 140, booth_right = 660;
constexpr double awning_top = 52, awning_bottom = 92, counter_top = 166, counter_bottom = 214;
constexpr double rail_y = 158;

// The counter: planks with a striped skirt, its top edge where the targets come up.
engine::SpriteFrames counter_picture() {
  constexpr int width = int(booth_right - booth_left) - 20, height = int(counter_bottom - counter_top);
  Sketch k(width + 2, height + 2, width / 2 + 1, 1);
  k.layer({.shadow_width = 2});
  k.rect(-width / 2.0, 0, width / 2.0, 8, material::brown);
  k.layer({.shadow_width = 2});
  for (int i = 0; i * 26 < width; ++i)
    k.rect(-width / 2.0 + i * 26, 8, std::min(-width / 2.0 + (i + 1) * 26, width / 2.0), height,
           i % 2 ? material::white_cloth : material::red_cloth);
  for (double x = -width / 2.0 + 13; x < width / 2.0; x += 26) k.dot(x, 3, palette::wood_dark);
  return one_frame(k.render(), width / 2 + 1, 1);
}

}  // namespace

void paint_throwing_booth(engine::Image& background) {
  Sketch k(background.width(), background.height(), 0, 0);
  // The back wall, deep purple with stars, between two striped posts.
  k.layer({.outline = false, .shadow_width = 3});
  k.rect(booth_left, awning_bottom, booth_right, counter_bottom, material::purple_cloth);
  k.layer({.outline = false, .shade = false});
  for (double x = booth_left + 30; x < booth_right - 20; x += 62)
    for (double y = awning_bottom + 18; y < rail_y - 20; y += 34)
      k.polygon(art::star_corners({x + (int(y) % 2) * 20, y}, 5, 2), art::flat(palette::sun));
  // The rail the targets stand along.
  k.layer({.shadow_width = 1});
  k.rect(booth_left, rail_y, booth_right, rail_y + 4, material::metal);
  // Posts and the striped awning with its scalloped edge.
  k.layer({.shadow_width = 2});
  k.rect(booth_left - 10, awning_top, booth_left + 4, 296, material::red_cloth);
  k.rect(booth_right - 4, awning_top, booth_right + 10, 296, material::red_cloth);
  k.layer({.shadow_width = 2});
  for (int i = 0; booth_left - 20 + i * 40 < booth_right + 20; ++i) {
    const double x0 = booth_left - 20 + i * 40;
    const auto& m = i % 2 ? material::white_cloth : material::red_cloth;
    k.rect(x0, awning_top, x0 + 40, awning_bottom, m);
    k.ellipse(x0 + 20, awning_bottom, 20, 8, m);
  }
  background.blit(k.render(), 0, 0);
}

void define_target_throwing_art(engine::GameDef& def) {
  define_throw_poses(def, art::hero_look(), "herothrow_sprite", "herothrowleft_sprite", "herothrowright_sprite");
  define_throw_poses(def, first_customer, "throwplayer_sprite", "throwplayerleft_sprite",
                     "throwplayerright_sprite");
  define_throw_poses(def, second_customer, "throwwoman_sprite", "throwwomanleft_sprite",
                     "throwwomanright_sprite");
  def.sprites.define("throwplayerwalk_sprite", art::figure_painter(first_customer, Pose::walk, Facing::right));
  def.sprites.define("throwwomanwalk_sprite", art::figure_painter(second_customer, Pose::walk, Facing::left));
  def.sprites.define("throwwomanstand_sprite", art::figure_painter(second_customer, Pose::stand, Facing::left));
  def.sprites.define("throwman_sprite", art::figure_painter(keeper, Pose::stand, Facing::right));
  def.sprites.define("throwmanstandright_sprite", art::figure_painter(keeper, Pose::stand, Facing::right));
  def.sprites.define("throwmantalk_sprite", art::figure_painter(keeper, Pose::talk, Facing::right));
  def.sprites.define("throwmanwalkleft_sprite", art::figure_painter(keeper, Pose::walk, Facing::left));
  def.sprites.define("throwmanwalkright_sprite", art::figure_painter(keeper, Pose::walk, Facing::right));
  def.sprites.define("throwmanscratch_sprite", art::figure_painter(keeper, Pose::scratch_head, Facing::right));
  def.sprites.define("throwtargetgreen_sprite", [] { return target_picture(material::green_cloth); });
  def.sprites.define("throwtargetred_sprite", [] { return target_picture(material::red_cloth); });
  def.sprites.define("throwball_sprite", ball_picture);
  def.sprites.define("throwcounter_sprite", counter_picture);
}

}  // namespace coinville
