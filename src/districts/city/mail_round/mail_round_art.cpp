// The pictures of city08's mail round: CHIP with and without his board, the hero taking it
// and riding it down and up the picture, and the four people pacing the street.
#include <string>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/art/skateboard.h"
#include "districts/city/mail_round/mail_round.h"

namespace coinville {

namespace {

using art::BoardTilt;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;
namespace material = palette::material;

// CHIP: a young mailman in the town's blue uniform, his cap on backwards.
FigureLook chip_look() {
  // Fields not set here, such as the skin and the glasses, keep the defaults of FigureLook. Every
  // picture of him below starts from this one look, so a change here reaches all of them.
  FigureLook look;
  look.hair = art::Hair::spiky;
  look.hair_colour = material::blond;
  look.headwear = art::Headwear::cap;
  look.headwear_colour = material::navy;
  look.top = material::blue;
  look.sleeves = art::Sleeves::short_sleeves;
  look.bottom = art::Bottom::shorts;
  look.bottom_colour = material::navy;
  look.shoes = material::red_cloth;
  return look;
}

// A figure standing, with or without its board held up on end beside it.
enum class board_at { none, held };

// Returns a painter, not a picture. The lambda captures its arguments by value because it can run
// after this call has returned. It draws one frame for each frame of the pose.
engine::SpritePainter standing_with_board(FigureLook look, Facing facing, board_at board, Pose pose = Pose::stand) {
  return [=] {
    engine::SpriteFrames out;
    for (int frame = 0; frame < art::pose_frames(pose); ++frame) {
      Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
      // The side the board is held on. Facing left puts it from x -15.5 to -12.5 with the wheels
      // at -17; any other facing, down included, puts it from 12.5 to 15.5 with the wheels at 17.
      const double ahead = facing == Facing::left ? -1 : 1;
      if (board == board_at::held) {
        // Upright beside him, the wheels toward the other figure.
        k.layer();
        // Only the offset of 14 takes the sign. The half width of 1.5 does not, so the left edge
        // stays the smaller x on both sides.
        k.rect(ahead * 14 - 1.5, -6, ahead * 14 + 1.5, 30, material::dark_brown);
        k.layer();
        for (double y : {2.0, 22.0}) k.ellipse(ahead * 17, y, 1.8, 1.8, material::grey_cloth);
      }
      art::draw_figure(k, look, pose, facing, frame);
      out.frames.push_back(k.render());
    }
    // The same origin as each sketch above was given, with or without a board, so swapping these
    // pictures does not shift the figure.
    out.origin_x = art::figure_origin_x;
    out.origin_y = art::figure_origin_y;
    return out;
  };
}

// The four people of city08: walking right and left.
FigureLook walker_look(int which) {
  // One look serves both walking directions. As with CHIP, whatever a case leaves out stays at its
  // default: the second walker, for one, sets no kind of bottom, only its colour.
  FigureLook look;
  switch (which) {
    case 1:
      look.hair = art::Hair::long_hair;
      look.hair_colour = material::black_hair;
      look.top = material::red_cloth;
      look.bottom = art::Bottom::skirt;
      look.bottom_colour = material::navy;
      break;
    case 2:
      look.skin = material::skin_dark;
      look.hair = art::Hair::curly;
      look.hair_colour = material::black_hair;
      look.top = material::yellow_cloth;
      look.bottom_colour = material::dark_cloth;
      break;
    case 3:
      look.hair = art::Hair::none;
      look.headwear = art::Headwear::hat;
      look.headwear_colour = material::dark_brown;
      look.top = material::grey_cloth;
      look.sleeves = art::Sleeves::long_sleeves;
      look.glasses = true;
      break;
    // Walker 4, and also whatever number outside 1 to 3 is passed in.
    default:
      look.skin = material::skin_medium;
      look.hair = art::Hair::ponytail;
      look.hair_colour = material::brown;
      look.top = material::green_cloth;
      look.bottom = art::Bottom::shorts;
      break;
  }
  return look;
}

}  // namespace

// The names given here are what the kinds pass to set_sprite, so a renamed picture must be renamed
// there as well.
void define_mail_round_art(engine::GameDef& def) {
  const FigureLook chip = chip_look();
  def.sprites.define("manskateboardright_sprite", art::board_rider_painter(chip, Pose::skate, Facing::right));
  def.sprites.define("manskateboardleft_sprite", art::board_rider_painter(chip, Pose::skate, Facing::left));
  def.sprites.define("manskateboardjumpleft_sprite",
                     art::board_rider_painter(chip, Pose::skate, Facing::left, BoardTilt::nose_up));
  // Pushing off: the foot down (0), then away with the nose up (1).
  def.sprites.define("manskateboardboostright_sprite", [chip] {
    // Both painters are called at once, by the trailing brackets, to get at their frames. The
    // result keeps the origin of the first and takes a single frame from the second. That frame is
    // number 1 only as long as the first painter yields exactly one.
    engine::SpriteFrames push = art::board_rider_painter(chip, Pose::skate, Facing::right, BoardTilt::nose_down)();
    engine::SpriteFrames away = art::board_rider_painter(chip, Pose::skate, Facing::right, BoardTilt::nose_up)();
    push.frames.push_back(std::move(away.frames[0]));
    return push;
  });
  // The held and empty pairs differ only in the board, so CHIP can hand it over without changing
  // his stance. The giving picture uses the talk pose and therefore has as many frames as that
  // pose.
  def.sprites.define("manskateboardstandright_sprite", standing_with_board(chip, Facing::right, board_at::held));
  def.sprites.define("manskateboardgive_sprite", standing_with_board(chip, Facing::right, board_at::held, Pose::talk));
  def.sprites.define("manskateboardstandempty_sprite", standing_with_board(chip, Facing::right, board_at::none));
  def.sprites.define("manskateboardstandemptydown_sprite", standing_with_board(chip, Facing::down, board_at::none));

  const FigureLook hero = art::hero_look();
  // The hero faces left and CHIP right, so in both pictures the board is on the side between the
  // two.
  def.sprites.define("heroskatetake_sprite", standing_with_board(hero, Facing::left, board_at::held));
  def.sprites.define("heroskatestart_sprite", art::board_rider_painter(hero, Pose::stand, Facing::down));
  def.sprites.define("heroskateend_sprite", art::board_rider_painter(hero, Pose::stand, Facing::up));

  // The numbers must match those the four skatepeople kinds hand to skate_walker. For 3 this
  // defines skatepeopleright3_sprite and skatepeopleleft3_sprite.
  for (int which = 1; which <= 4; ++which) {
    const std::string n = std::to_string(which);
    def.sprites.define("skatepeopleright" + n + "_sprite", art::figure_painter(walker_look(which), Pose::walk, Facing::right));
    def.sprites.define("skatepeopleleft" + n + "_sprite", art::figure_painter(walker_look(which), Pose::walk, Facing::left));
  }
}

}  // namespace coinville
