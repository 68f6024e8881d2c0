// The strength tester's pictures and sounds: its people with their hammers, the machine,
// the lamps and the power bar, the ice-cream stand, and the post and tent painted into the
// room.
#include <cmath>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"
#include "districts/carnival/strength_tester/strength_tester.h"

namespace coinville {

using engine::SoundSpec;
using engine::Wave;

namespace {

namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

constexpr FigureLook attendant{.skin = material::skin_light,
                               .hair = art::Hair::short_cut,
                               .hair_colour = material::brown,
                               .headwear = art::Headwear::cap,
                               .headwear_colour = material::red_cloth,
                               .top = material::yellow_cloth,
                               .bottom_colour = material::dark_brown,
                               .moustache = true};
// Shared by the walking, hammer-carrying and striking pictures, so that the visitor looks the same
// when his sprite changes.
constexpr FigureLook visitor{.skin = material::skin_medium,
                             .hair = art::Hair::curly,
                             .hair_colour = material::black_hair,
                             .top = material::teal_cloth,
                             .bottom = art::Bottom::shorts,
                             .bottom_colour = material::grey_cloth};
constexpr FigureLook chef{.skin = material::skin_medium,
                          .hair = art::Hair::short_cut,
                          .hair_colour = material::dark_brown,
                          .top = material::white_cloth,
                          .sleeves = art::Sleeves::long_sleeves,
                          .bottom_colour = material::grey_cloth,
                          .moustache = true,
                          .apron = true,
                          .apron_colour = material::light_blue};
constexpr FigureLook customer_man{.hair = art::Hair::short_cut,
                                  .hair_colour = material::blond,
                                  .top = material::blue,
                                  .bottom_colour = material::dark_cloth,
                                  .glasses = true};
constexpr FigureLook customer_woman{.skin = material::skin_dark,
                                    .hair = art::Hair::bun,
                                    .hair_colour = material::black_hair,
                                    .top = material::orange_cloth,
                                    .bottom = art::Bottom::skirt,
                                    .bottom_colour = material::green_cloth};

// ---------------------------------------------------------------- the hammer

// Pictures of people with the hammer are larger than a figure's: the hammer reaches out
// beyond it. A striker stands at y 238, its feet still on the pavement at 296.
constexpr int tool_width = 112, tool_height = 160, tool_origin_x = 56, tool_origin_y = 100;
// A lift is subtracted from y, so a negative one draws lower: a striker placed at y 238 is painted
// as if standing at 256.
constexpr double striker_lift = -18;
constexpr double handle_length = 40;

// The big wooden mallet, held at `hands`, its handle pointing `deg` from straight down.
void draw_hammer(Sketch& k, art::Point hands, double deg, double lift, bool mirrored) {
  // Y grows downwards, so 0 degrees gives (0, 1), straight down, 90 gives (1, 0) and 180 points
  // straight up.
  const art::Point dir = {std::sin(deg * 3.14159265358979 / 180), std::cos(deg * 3.14159265358979 / 180)};
  // The handle's direction turned by a quarter; the mallet's head is laid along it and so stays
  // square to the handle at every angle.
  const art::Point perp = {dir.y, -dir.x};
  // The figure's lift is applied to the hands as well, or the hammer would float away from them.
  const art::Point grip = {hands.x, hands.y - lift};
  // For the carried hammer, held at (6, -18) and 196 degrees, the head comes to about (-5, -56),
  // above the shoulder, before any mirroring.
  const art::Point head = {grip.x + dir.x * handle_length, grip.y + dir.y * handle_length};
  k.set_mirrored(mirrored);
  k.layer({.shadow_width = 1});
  k.capsule({grip.x - dir.x * 3, grip.y - dir.y * 3}, head, 1.6, material::brown);
  k.layer({.shadow_width = 2});
  k.capsule({head.x - perp.x * 8, head.y - perp.y * 8}, {head.x + perp.x * 8, head.y + perp.y * 8}, 5,
            material::red_cloth);
  // Mirroring belongs to the sketch and not to one shape, so it is switched off again for whatever
  // is drawn next.
  k.set_mirrored(false);
}

// A striker's eight frames: raised (0), the swing (1 to 6), and the hammer on the pad (6 and
// 7, so that the pose never springs back before it is held). Collisions by the pixels: only
// the hammer's head, down on the pad, touches it.
engine::SpriteFrames striker_picture(const FigureLook& look) {
  engine::SpriteFrames out = sketched_frames(8, tool_width, tool_height, tool_origin_x, tool_origin_y,
                                             [&](Sketch& k, int frame) {
    const int f = std::min(frame, 6);
    art::draw_figure(k, look, Pose::swing, Facing::left, f, striker_lift);
    // The grip is taken for the same clamped frame as the figure, and drawn with the same lift,
    // which keeps the hands on the handle throughout the swing.
    const art::Grip grip = art::swing_grip(f);
    draw_hammer(k, grip.hands, grip.handle_deg, striker_lift, true);
  });
  // The pad counts steps of contact, and this picture is 112 by 160 with much empty space, so a
  // collision by its bounds could begin the count while the hammer is still raised.
  out.precise = true;
  return out;
}

// Walking left with the hammer carried up over the shoulder.
engine::SpriteFrames hammer_walk_picture(const FigureLook& look) {
  return sketched_frames(6, tool_width, tool_height, tool_origin_x, tool_origin_y, [&](Sketch& k, int frame) {
    art::draw_figure(k, look, Pose::walk, Facing::left, frame, 0);
    // The hands are fixed here, not taken from the pose, so the hammer stays still while the legs
    // go through their six frames.
    draw_hammer(k, {6, -18}, 196, 0, true);
  });
}

// The attendant holding the hammer out (0), then with his hand open (1).
engine::SpriteFrames give_hammer_picture() {
  return sketched_frames(2, tool_width, tool_height, tool_origin_x, tool_origin_y, [&](Sketch& k, int frame) {
    art::draw_figure(k, attendant, Pose::talk, Facing::right, 1, 0);
    // Only the hammer differs between the two frames; the arm keeps its pose, so the hammer seems
    // to leave an outstretched hand. At 176 degrees it stands almost upright.
    if (frame == 0) draw_hammer(k, {16, -12}, 176, 0, false);
  });
}

// ---------------------------------------------------------------- the machine

constexpr double post_x = 404, post_top = 98, post_bottom = 288;

engine::SpriteFrames pad_picture() {
  // The last two numbers are the origin inside the canvas, here its centre. The same pair goes to
  // one_frame, so that the sprite is placed by the point the shapes were drawn around; the two
  // must be changed together.
  Sketch k(40, 14, 20, 7);
  k.layer({.shadow_width = 2});
  k.rect(-17, -4, 17, 4, material::red_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(-12, -3, 12, -2, art::flat(palette::orange));
  return one_frame(k.render(), 20, 7);
}

engine::SpriteFrames puck_picture() {
  Sketch k(18, 14, 9, 7);
  k.layer();
  k.ellipse(0, 0, 7, 5, material::yellow_cloth);
  return one_frame(k.render(), 9, 7);
}

// The bell at rest (0) and ringing, tipped with lines of sound (1).
engine::SpriteFrames bell_picture() {
  return sketched_frames(2, 44, 28, 22, 14, [](Sketch& k, int frame) {
    // Only the crown moves by these 2 pixels. The rim keeps its place, so the bell seems to tilt
    // instead of sliding.
    const double tip = frame == 1 ? 2 : 0;
    k.layer({.shadow_width = 2});
    k.polygon({{-6 + tip, -9}, {6 + tip, -9}, {11, 7}, {-11, 7}}, material::yellow_cloth);
    k.ellipse(tip, -9, 6, 3, material::yellow_cloth);
    k.layer();
    k.ellipse(0, 8, 3, 2, material::orange_cloth);
    if (frame == 1) {
      k.layer({.outline = false, .shade = false});
      // The same two strokes on both sides: for s = 1 they cover x 15 to 17 and 18 to 20, inside
      // the canvas, which ends at 22.
      for (double s : {-1.0, 1.0}) {
        k.rect(s * 16 - 1, -6, s * 16 + 1, -2, art::flat(palette::cloud));
        k.rect(s * 19 - 1, 0, s * 19 + 1, 4, art::flat(palette::cloud));
      }
    }
  });
}

// The power bar: thirty places from left to right, the strong ones green, a pointer over
// the place of the frame.
constexpr int bar_places = 30, place_width = 10;
engine::SpriteFrames power_bar_picture() {
  // Thirty places of 10 make 300 pixels. The canvas has 2 more at each end, with the origin in the
  // middle, so the bar runs from -150 to 150.
  constexpr int width = bar_places * place_width;
  return sketched_frames(bar_places, width + 4, 30, width / 2 + 2, 18, [](Sketch& k, int frame) {
    k.layer({.shadow_width = 1});
    for (int i = 0; i < bar_places; ++i) {
      // Ten of the thirty places are green, in two runs of five. This only colours the bar: the
      // blow takes its strength from the power bar's strong(), so the two have to name the same
      // places.
      const bool strong = (i >= 5 && i <= 9) || (i >= 20 && i <= 24);
      k.rect(-width / 2.0 + i * place_width, -4, -width / 2.0 + (i + 1) * place_width, 8,
             strong ? material::green_cloth : material::red_cloth);
    }
    k.layer();
    // The middle of the frame's place: frame 0 gives -145, frame 7 gives -75 and frame 29 gives
    // 145. The pointer is 5 wide to each side and so never leaves the bar.
    const double at = -width / 2.0 + frame * place_width + place_width / 2.0;
    k.polygon({{at - 5, -14}, {at + 5, -14}, {at, -6}}, material::white_cloth);
  });
}

// ---------------------------------------------------------------- the ice-cream stand

struct posed {
  Pose pose;
  Facing facing;
  int frame;
};

// A person's picture whose frames come from several poses.
engine::SpriteFrames posed_picture(const FigureLook& look, std::vector<posed> frames, bool cone_in_hand) {
  // The list's length sets the number of frames, so each frame a customer or the chef is set to
  // needs its entry here.
  return sketched_frames(int(frames.size()), art::figure_width, art::figure_height, art::figure_origin_x,
                         art::figure_origin_y, [&](Sketch& k, int f) {
    const posed& p = frames[size_t(f)];
    art::draw_figure(k, look, p.pose, p.facing, p.frame, 0);
    // Frame 2 is the one the chef gives a customer who has been served. The cone is drawn for a
    // figure facing right and mirrored for one facing left, so it is at the chin of both.
    if (cone_in_hand && f == 2) {  // holding the cone at his chin
      k.set_mirrored(p.facing == Facing::left);
      k.layer({.shadow_width = 1});
      k.polygon({{9, -20}, {15, -20}, {12, -12}}, material::brown);
      k.layer();
      k.ellipse(12, -22, 3.5, 3, material::light_blue);
      k.set_mirrored(false);
    }
  });
}

// The ice-cream cart, spotted with white, its top edge at the picture's origin.
engine::SpriteFrames cart_picture() {
  Sketch k(84, 50, 42, 1);
  k.layer({.shadow_width = 3});
  k.rect(-40, 0, 40, 46, material::light_blue);
  k.layer({.outline = false, .shade = false});
  // Six spots, at x -34, -20, -6, 8, 22 and 36; the last just reaches the cart's edge at 40.
  for (double x = -34; x < 38; x += 14) k.ellipse(x, 16, 4, 4, art::flat(palette::cloud));
  return one_frame(k.render(), 42, 1);
}

engine::SpriteFrames cone_picture() {
  return sketched_frames(4, 16, 22, 8, 11, [](Sketch& k, int frame) {
    // Only the scoop moves. Frame 0 is upright, so a cone at rest looks still, and a startled one
    // leans left, straightens and leans right through frames 1 to 3.
    static constexpr double sway[4] = {0, -1.5, 0, 1.5};
    k.layer({.shadow_width = 1});
    k.polygon({{-3, -1}, {3, -1}, {0, 8}}, material::brown);
    k.layer();
    k.ellipse(sway[frame], -3, 4, 3.5, material::light_blue);
  });
}

engine::SpriteFrames chef_hat_picture(double lean) {
  return sketched_frames(3, 24, 34, 12, 28, [&](Sketch& k, int frame) {
    // Each frame raises the hat by 4 pixels, so the hop's frames 1, 2, 1 and 0 lift it by 4, 8, 4
    // and 0. At the highest its top is 24 above the origin, and the canvas has room for 28.
    const double lift = frame * 4;
    k.layer({.shadow_width = 2});
    k.rect(-6 + lean, -6 - lift, 6 + lean, 0 - lift, material::white_cloth);
    k.ellipse(lean, -10 - lift, 8, 6, material::white_cloth);
  });
}

engine::SpriteFrames flag_picture() {
  return sketched_frames(4, 30, 20, 2, 16, [](Sketch& k, int frame) {
    // Only the flag's far corner takes this offset, moving between y -13 and -9, while the edge at
    // the pole stays fixed.
    static constexpr double wave[4] = {0, 2, 0, -2};
    k.layer({.shadow_width = 1});
    k.rect(-1, -16, 1, 4, material::dark_brown);
    k.layer();
    k.polygon({{1, -15}, {24, -11 + wave[frame]}, {1, -5}}, material::yellow_cloth);
  });
}

// ---------------------------------------------------------------- sounds

// The bell: a bright ring that dies away.
SoundSpec bell_sound() {
  // The second tone lies about a fifth above the first. Being quieter and shorter, it brightens
  // the stroke and leaves the lower tone to ring on.
  return {.tones = {{.wave = Wave::triangle, .freq = 1568, .attack = 0.002, .sustain = 0.05,
                     .decay = 0.6, .volume = 0.8, .vibrato_rate = 7, .vibrato_depth = 0.004},
                    {.wave = Wave::square, .freq = 2349, .attack = 0.002, .sustain = 0.02,
                     .decay = 0.35, .volume = 0.25, .duty = 0.25}},
          .volume = 0.35};
}

}  // namespace

void paint_strength_tester(engine::Image& background) {
  // The sketch is as large as the background and its origin is the top left corner, so the numbers
  // below are positions in the room. Later shapes cover earlier ones, which makes the order of
  // drawing matter.
  Sketch k(background.width(), background.height(), 0, 0);
  // The big tent on the left, its top under the flag.
  k.layer({.outline = false, .shadow_width = 4});
  k.polygon({{30, 150}, {150, 60}, {270, 150}}, material::red_cloth);
  k.layer({.outline = false, .shadow_width = 3});
  // Six stripes of 37 pixels run from x 40 to 262, beneath a roof that overhangs them on both
  // sides. They start with red.
  for (int i = 0; i < 6; ++i)
    k.rect(40 + i * 37, 150, 77 + i * 37, 296, i % 2 ? material::white_cloth : material::red_cloth);
  k.layer({.outline = false, .shade = false});
  // The entrance is painted after the stripes, as it has to cover them.
  k.polygon({{130, 296}, {150, 200}, {170, 296}}, art::flat(palette::wine));
  // The post, marked in bands of colour, on its base; the bell hangs from its top.
  k.layer({.shadow_width = 2});
  // The base begins 4 pixels above the post's lower end, so that no gap shows between the two.
  k.rect(post_x - 26, post_bottom - 4, post_x + 26, 298, material::dark_brown);
  k.rect(post_x - 6, post_top, post_x + 6, post_bottom, material::white_cloth);
  k.layer({.outline = false, .shade = false});
  const palette::Shades bands[4] = {material::green_cloth, material::yellow_cloth, material::orange_cloth,
                                    material::red_cloth};
  for (int i = 0; i < 4; ++i) {
    // The bands lie 46 pixels apart, at y 106, 152, 198 and 244. The colours are taken in reverse,
    // putting red at the top, by the bell, and green at the bottom.
    const double top = post_top + 8 + i * 46;
    k.rect(post_x - 5, top, post_x + 5, top + 3, bands[3 - i]);
  }
  k.layer({.shadow_width = 1});
  k.rect(post_x - 12, post_top - 10, post_x + 12, post_top - 6, material::metal);
  // The ice-cream stand's striped umbrella; its cart stands in front of the chef.
  k.layer({.shadow_width = 2});
  k.rect(688, 140, 692, 246, material::metal);
  k.layer({.shadow_width = 2});
  // Six wedges share the point (690, 130), right above the pole, and each is 18 wide at the rim.
  // Together they span x 636 to 744, which centres the umbrella on the pole.
  for (int i = 0; i < 6; ++i)
    k.polygon({{690, 130}, {636.0 + i * 18, 166}, {654.0 + i * 18, 166}}, i % 2 ? material::white_cloth : material::teal_cloth);
  // All is drawn on the one sketch and laid over the background in a single step, so whatever the
  // room had painted before shows where the sketch is empty.
  background.blit(k.render(), 0, 0);
}

// The strength tester's objects ask for their pictures by these names, so a name changed here must
// be changed in their set_sprite calls too. What is registered are painters, functions that make
// the frames when they are called.
void define_strength_tester_art(engine::GameDef& def) {
  auto figure = [&](const char* name, const FigureLook& look, Pose pose, Facing facing) {
    def.sprites.define(name, art::figure_painter(look, pose, facing));
  };
  def.sprites.define("herohammer_sprite", [] { return striker_picture(art::hero_look()); });
  def.sprites.define("herohammerwalkleft_sprite", [] { return hammer_walk_picture(art::hero_look()); });
  def.sprites.define("highstrikerplayerhammer_sprite", [] { return striker_picture(visitor); });
  def.sprites.define("highstrikerplayerhammerwalk_sprite", [] { return hammer_walk_picture(visitor); });
  figure("highstrikerplayerwalk_sprite", visitor, Pose::walk, Facing::left);
  figure("highstrikermanstand_sprite", attendant, Pose::stand, Facing::right);
  figure("highstrikermanwave_sprite", attendant, Pose::talk, Facing::right);
  figure("highstrikermanwalkleft_sprite", attendant, Pose::walk, Facing::left);
  figure("highstrikermanwalkright_sprite", attendant, Pose::walk, Facing::right);
  def.sprites.define("highstrikermangivehammer_sprite", give_hammer_picture);
  def.sprites.define("highstrikertarget_sprite", pad_picture);
  def.sprites.define("highstrikerpoint_sprite", puck_picture);
  def.sprites.define("highstrikerbell_sprite", bell_picture);
  def.sprites.define("powerbar_sprite", power_bar_picture);
  // The chef facing front has three equal frames, the same number as his side pictures, though he
  // is only set to frame 0 of them.
  def.sprites.define("chef_sprite", [] {
    return posed_picture(chef, {{Pose::stand, Facing::down, 0}, {Pose::stand, Facing::down, 0},
                                {Pose::stand, Facing::down, 0}}, false);
  });
  // The side is captured by value, since the loop variable is gone by the time a painter may run.
  for (Facing side : {Facing::right, Facing::left})
    def.sprites.define(side == Facing::right ? "chefright_sprite" : "chefleft_sprite", [side] {
      // The order of the poses is the one the chef's timers count on: 0 standing, 1 holding out
      // the cone and 2 handing it over.
      return posed_picture(chef, {{Pose::stand, side, 0}, {Pose::talk, side, 1}, {Pose::toss, side, 1}}, false);
    });
  // The three hats differ only by a lean of one pixel, to the side the chef faces, and the hat
  // picks the one that matches his sprite.
  def.sprites.define("chefhat_sprite", [] { return chef_hat_picture(0); });
  def.sprites.define("chefhatright_sprite", [] { return chef_hat_picture(1); });
  def.sprites.define("chefhatleft_sprite", [] { return chef_hat_picture(-1); });
  // The man faces left and the woman right, each towards the chef, who turns right for the man and
  // left for the woman.
  def.sprites.define("mancarnival_sprite", [] {
    return posed_picture(customer_man, {{Pose::stand, Facing::left, 0}, {Pose::talk, Facing::left, 1},
                                        {Pose::stand, Facing::left, 0}}, true);
  });
  def.sprites.define("womancarnival_sprite", [] {
    return posed_picture(customer_woman, {{Pose::stand, Facing::right, 0}, {Pose::talk, Facing::right, 1},
                                          {Pose::stand, Facing::right, 0}}, true);
  });
  def.sprites.define("icecream_sprite", cone_picture);
  def.sprites.define("icecreamcart_sprite", cart_picture);
  def.sprites.define("tentbigflag_sprite", flag_picture);
  def.sounds.define("bell_sound", bell_sound);
}

}  // namespace coinville
