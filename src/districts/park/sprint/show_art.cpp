// The show's stage and people: the sign with its bulbs, the spotlights, the red carpet and
// the steps down to the course; the host, the audience, the crowd men, the cameraman and the
// next contestant, all by the town's figure painter; the crowd's applause.
#include <array>
#include <vector>

#include "core/art/background_paint.h"
#include "core/art/dice.h"
#include "core/art/figure.h"
#include "core/frame_art.h"
#include "districts/park/sprint/sprint_art.h"
#include "engine/sound.h"

namespace coinville::sprint_art {

namespace {

using art::Facing;
using art::FigureLook;
using art::FigureShot;
using art::Pose;
using engine::Image;
using art::flat_box;
using art::shaded_box;
using namespace palette;
namespace material = palette::material;

// The host: a sparkling purple suit, slicked black hair and a moustache.
constexpr FigureLook host{.skin = material::skin_light,
                          .hair = art::Hair::short_cut,
                          .hair_colour = material::black_hair,
                          .top = material::purple_cloth,
                          .sleeves = art::Sleeves::long_sleeves,
                          .bottom_colour = material::purple_cloth,
                          .shoes = material::white_cloth,
                          .moustache = true};

// The next contestant, dressed to run.
constexpr FigureLook contestant{.skin = material::skin_medium,
                                .hair = art::Hair::spiky,
                                .hair_colour = material::blond,
                                .top = material::orange_cloth,
                                .bottom = art::Bottom::shorts,
                                .bottom_colour = material::blue,
                                .shoes = material::white_cloth};

constexpr FigureLook crowd_men[3] = {
    {.skin = material::skin_light, .headwear = art::Headwear::cap,
     .headwear_colour = material::green_cloth, .top = material::green_cloth},
    {.skin = material::skin_dark, .hair = art::Hair::curly, .hair_colour = material::black_hair,
     .top = material::yellow_cloth, .bottom_colour = material::dark_cloth},
    {.skin = material::skin_medium, .headwear = art::Headwear::beanie,
     .headwear_colour = material::red_cloth, .top = material::teal_cloth,
     .bottom_colour = material::brown},
};

constexpr FigureLook cameraman{.skin = material::skin_medium,
                               .hair = art::Hair::short_cut,
                               .hair_colour = material::brown,
                               .headwear = art::Headwear::cap,
                               .headwear_colour = material::dark_cloth,
                               .top = material::grey_cloth,
                               .bottom_colour = material::dark_cloth,
                               .beard = true};

// ---- the audience

// The crowd picture: two rows of people on the lawn behind the stage, with room left in the
// front row for the three crowd men. Its origin is where the crowd object stands.
constexpr int crowd_width = 800, crowd_height = 110, crowd_origin_x = 400, crowd_origin_y = 56;
constexpr int front_row = 60, back_row = 46;  // the figures' origins, in picture rows
constexpr int host_x = 330;                   // whom they watch
constexpr std::array<int, 11> back_xs = {55, 105, 160, 250, 310, 410, 470, 540, 620, 690, 750};
constexpr std::array<int, 9> front_xs = {80, 130, 280, 380, 440, 500, 590, 720, 770};

FigureLook spectator(int i) {
  static constexpr Shades skins[] = {material::skin_light, material::skin_medium, material::skin_dark};
  static constexpr Shades tops[] = {material::red_cloth,   material::light_blue,   material::yellow_cloth,
                                    material::green_cloth, material::white_cloth,  material::orange_cloth,
                                    material::teal_cloth,  material::purple_cloth, material::grey_cloth};
  static constexpr Shades hair_colours[] = {material::brown, material::black_hair, material::blond,
                                            material::grey_hair, material::dark_brown};
  static constexpr art::Hair hairs[] = {art::Hair::short_cut, art::Hair::long_hair, art::Hair::bun,
                                        art::Hair::ponytail, art::Hair::curly, art::Hair::spiky};
  art::Dice dice(uint32_t(i) + 71u);
  FigureLook look;
  look.skin = skins[dice.below(3)];
  look.top = tops[dice.below(9)];
  look.hair_colour = hair_colours[dice.below(5)];
  look.hair = hairs[dice.below(6)];
  look.glasses = dice.below(5) == 0;
  look.bottom_colour = dice.below(2) ? material::blue : material::dark_cloth;
  return look;
}

enum class Mood { waiting, watching, applauding };

// One frame of the crowd: waiting people look about, watching people turn to the host,
// applauding people cheer in a ripple along the rows.
Image crowd_frame(Mood mood, int frame) {
  Image img(crowd_width, crowd_height);
  int person = 0;
  const auto stand = [&](int x, int row) {
    const FigureLook look = spectator(person);
    FigureShot shot{Pose::stand, Facing::down, 0};
    if (mood == Mood::waiting && person % 3 != 0) shot.facing = person % 3 == 1 ? Facing::left : Facing::right;
    if (mood == Mood::watching) shot.facing = x < host_x ? Facing::right : Facing::left;
    if (mood == Mood::applauding) shot = {Pose::cheer, Facing::down, (person + frame) % 2};
    img.blit(art::figure_image(look, shot), x - art::figure_origin_x, row - art::figure_origin_y);
    ++person;
  };
  for (int x : back_xs) stand(x, back_row);
  for (int x : front_xs) stand(x, front_row);
  return img;
}

engine::SpritePainter crowd_picture(Mood mood, int frames) {
  return [mood, frames] {
    engine::SpriteFrames out;
    for (int f = 0; f < frames; ++f) out.frames.push_back(crowd_frame(mood, f));
    out.origin_x = crowd_origin_x;
    out.origin_y = crowd_origin_y;
    return out;
  };
}

// The cameraman with his camera on his shoulder, filming the host; in frame 1 he looks up
// from the eyepiece.
engine::SpriteFrames cameraman_picture() {
  engine::SpriteFrames out;
  for (int f = 0; f < 2; ++f) {
    art::Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    art::draw_figure(k, cameraman, f == 0 ? Pose::toss : Pose::stand, Facing::left, 1);
    const double cam_y = f == 0 ? -30 : -18;
    k.layer();
    k.rect(-14, cam_y, 8, cam_y + 11, material::dark_cloth);
    k.rect(-22, cam_y + 2, -14, cam_y + 9, material::metal);
    k.layer();
    k.rect(-2, cam_y - 4, 6, cam_y, material::dark_cloth);
    k.dot(-21, cam_y + 4, sky_light);
    k.dot(4, cam_y + 3, red);
    out.frames.push_back(k.render());
  }
  out.origin_x = art::figure_origin_x;
  out.origin_y = art::figure_origin_y;
  return out;
}

// ---- the stage

// The letters of the show's sign, three pixels by five (N four).
struct Glyph {
  char c;
  std::array<const char*, 5> rows;
};
constexpr Glyph glyphs[] = {
    {'S', {"###", "#..", "###", "..#", "###"}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'P', {"###", "#.#", "###", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
};

void sign_text(Image& img, int left, int top, std::string_view text, int scale) {
  for (char c : text) {
    for (const Glyph& g : glyphs) {
      if (g.c != c) continue;
      for (int row = 0; row < 5; ++row)
        for (int col = 0; g.rows[size_t(row)][col] != 0; ++col)
          if (g.rows[size_t(row)][col] == '#') {
            flat_box(img, left + col * scale + 1, top + row * scale + 1, scale, scale, wine);
            flat_box(img, left + col * scale, top + row * scale, scale, scale, sun);
          }
    }
    left += (c == 'N' ? 5 : 4) * scale;
  }
}

void stage(Image& img) {
  // The sign on its two posts, ringed with bulbs.
  for (int x : {258, 534}) shaded_box(img, x, 112, 8, 120, material::metal);
  shaded_box(img, 230, 48, 340, 72, material::red_cloth);
  flat_box(img, 236, 54, 328, 60, wine);
  for (int x = 236; x < 566; x += 12) {
    flat_box(img, x, 50, 4, 3, sun);
    flat_box(img, x, 115, 4, 3, sun);
  }
  sign_text(img, 400 - (12 * 16) / 2, 62, "SILLY SPRINT", 4);
  // Spotlights on their stands, turned to the stage.
  for (int x : {186, 602}) {
    shaded_box(img, x, 150, 4, 80, material::dark_cloth);
    shaded_box(img, x - 8, 138, 20, 14, material::dark_cloth);
    flat_box(img, x + (x < 400 ? 10 : -6), 142, 4, 6, sun);
  }
  // The red carpet along the pavement, and the steps down to the course in front.
  flat_box(img, 210, 298, 380, 20, red);
  flat_box(img, 210, 298, 380, 2, orange);
  flat_box(img, 210, 316, 380, 2, wine);
  for (int step = 0; step < 5; ++step) {
    const int y = 322 + step * 16;
    shaded_box(img, 374, y, 52, 12, material::brown);
  }
}

// ---- sounds

}  // namespace

engine::BackgroundPainter stage_backdrop(engine::BackgroundPainter park08) {
  return [park08](Image& img) {
    if (park08) park08(img);
    stage(img);
  };
}

void define_show_art(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("host_sprite", art::figure_frames(host, {{Pose::stand, Facing::right},
                                                   {Pose::stand, Facing::down},
                                                   {Pose::stand, Facing::left},
                                                   {Pose::stand, Facing::down}}));
  s.define("hosttalk_sprite", art::figure_frames(host, {{Pose::talk, Facing::right, 1},
                                                       {Pose::talk, Facing::right, 0},
                                                       {Pose::toss, Facing::right, 1}}));
  s.define("contestantwalk_sprite", art::figure_painter(contestant, Pose::walk, Facing::left));
  s.define("contestanttalk_sprite", art::figure_frames(contestant, {{Pose::stand, Facing::left},
                                                                   {Pose::talk, Facing::left, 0},
                                                                   {Pose::talk, Facing::left, 1}}));
  const char* men[3] = {"crowdman1_sprite", "crowdman2_sprite", "crowdman3_sprite"};
  for (int i = 0; i < 3; ++i)
    s.define(men[i], art::figure_frames(crowd_men[i], {{Pose::stand, Facing::down},
                                                     {Pose::cheer, Facing::down, 0},
                                                     {Pose::cheer, Facing::down, 1}}));
  s.define("cameraman_sprite", cameraman_picture);
  s.define("crowd1_sprite", crowd_picture(Mood::watching, 1));
  s.define("crowd2_sprite", crowd_picture(Mood::waiting, 1));
  s.define("crowdapplause_sprite", crowd_picture(Mood::applauding, 4));
}

}  // namespace coinville::sprint_art
