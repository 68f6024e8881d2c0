// park04's own pictures: the granny, and the path up the lawn to the maze's hedges.
#include "core/art/background_paint.h"
#include "core/art/dice.h"
#include "core/art/figure.h"
#include "districts/park/bird_maze/park04.h"

namespace coinville {

namespace {

using art::Facing;
using art::FigureShot;
using art::Pose;
using engine::Image;
using art::flat_box;
using namespace palette;

// Grey hair in a bun, glasses, a purple cardigan and a red skirt.
constexpr art::FigureLook granny{.skin = material::skin_light,
                                 .hair = art::Hair::bun,
                                 .hair_colour = material::grey_hair,
                                 .top = material::purple_cloth,
                                 .sleeves = art::Sleeves::long_sleeves,
                                 .bottom = art::Bottom::skirt,
                                 .bottom_colour = material::red_cloth,
                                 .shoes = material::dark_brown,
                                 .glasses = true,
                                 .height = 74};

// The path leaves the pavement at x 400 and runs up the lawn between two hedges to the gap
// where the maze begins.
constexpr int path_left = 376, path_width = 48, lawn_top = 226, pavement_top = 296;
constexpr int hedge_top = 190, hedge_left = 300, hedge_right = 500;

// A clipped hedge seen from the street: leafy, lit along its top, its front face in shade.
void hedge(Image& img, int left, int width, art::Dice& dice) {
  const int height = lawn_top + 10 - hedge_top, face = 12;
  flat_box(img, left, hedge_top, width, height, leaf);
  for (int i = 0; i < width * height / 14; ++i) {
    const int x = left + dice.below(width - 1), y = hedge_top + dice.below(height - 1);
    img.put(x, y, leaf_light);
    img.put(x + 1, y + 1, leaf_dark);
  }
  flat_box(img, left, hedge_top, width, 3, leaf_light);
  flat_box(img, left, hedge_top + height - face, width, face, leaf_dark);
  for (int x = left + 2; x < left + width; x += 7) flat_box(img, x, hedge_top + height - face, 3, 3, leaf);
  flat_box(img, left + width - 2, hedge_top, 2, height, leaf_dark);
}

void path_to_maze(Image& img) {
  art::Dice dice(404);
  flat_box(img, path_left, hedge_top + 8, path_width, pavement_top - hedge_top - 8, sun);
  flat_box(img, path_left, hedge_top, path_width, 8, leaf_dark);  // into the maze's shade
  for (int y = hedge_top + 12; y < pavement_top; y += 5)
    for (int x = path_left + (y * 3) % 7; x < path_left + path_width; x += 9) img.put(x, y, orange);
  hedge(img, hedge_left, path_left - hedge_left, dice);
  hedge(img, path_left + path_width, hedge_right - path_left - path_width, dice);
}

}  // namespace

engine::BackgroundPainter park04_backdrop(engine::BackgroundPainter street) {
  return [street](Image& img) {
    street(img);
    path_to_maze(img);
  };
}

void define_park04_pictures(engine::GameDef& def) {
  def.sprites.define("grannywalkleft_sprite",
                     art::figure_frames(granny, {FigureShot{Pose::stand, Facing::left},
                                                 FigureShot{Pose::walk, Facing::left, 1}}));
  def.sprites.define("grannywalkright_sprite",
                     art::figure_frames(granny, {FigureShot{Pose::stand, Facing::right},
                                                 FigureShot{Pose::walk, Facing::right, 1}}));
  def.sprites.define("grannywalkup_sprite",
                     art::figure_frames(granny, {FigureShot{Pose::walk, Facing::up, 0},
                                                 FigureShot{Pose::walk, Facing::up, 1},
                                                 FigureShot{Pose::walk, Facing::up, 3},
                                                 FigureShot{Pose::walk, Facing::up, 4}}));
}

}  // namespace coinville
