// The city streets' lanterns, manhole, phone booths and the detective.
#include "districts/city/streets/street_art.h"

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/frame_art.h"

namespace coinville::street_art {

using engine::SoundSpec;
using engine::SpriteFrames;
using engine::Wave;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Pose;
using art::Sketch;

namespace {

// ---------------------------------------------------------------- the lantern puzzle

// A warm cone of lamplight from the lantern's head down to the pavement: bright (0), faint (1).
SpriteFrames lantern_glow() {
  return sketched_frames(2, 70, 150, 35, 80, [](Sketch& k, int frame) {
    k.layer({.outline = false, .shade = false});
    // Half the cone's width at the pavement: 60 across when bright, 36 when faint. Its top is 12
    // across in both frames.
    const double spread = frame == 0 ? 30 : 18;
    // The cone is 130 high, as far as from y 166 in a painted lantern's head to the foot of its
    // post at 296; that fits a glow whose origin is at y 232.
    k.polygon({{-6, -66}, {6, -66}, {spread, 64}, {-spread, 64}}, art::flat(palette::sun));
    k.ellipse(0, -70, frame == 0 ? 14 : 9, frame == 0 ? 12 : 8, art::flat(palette::cloud));
  });
}

SpriteFrames manhole_cover() {
  Sketch k(48, 14, 24, 7);
  k.layer({.shadow_width = 1});
  k.ellipse(0, 0, 20, 5, material::grey_cloth);
  k.layer({.outline = false, .shade = false});
  k.dots(-12, -1, 12, 0, palette::grey3);
  // The rendered image is given its origin anew, and it must match the Sketch's or the cover would
  // sit off its place.
  return one_frame(k.render(), 24, 7);
}

// ---------------------------------------------------------------- the phone booths

// A red telephone box; frames 1 to 4 shake it as it rings.
void draw_booth(Sketch& k, double shake) {
  k.layer({.shadow_width = 2});
  // The shake is added to the x of every part and to no y, so the booth sways sideways as one
  // piece; a part drawn without it would stay behind.
  k.rect(-22 + shake, -60, 22 + shake, 64, material::red_cloth);
  k.ellipse(shake, -60, 22, 8, material::red_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(-16 + shake, -50, 16 + shake, 50, material::glass);
  k.rect(-12 + shake, -70, 12 + shake, -64, art::flat(palette::cloud));
}

SpriteFrames phone_booth() {
  return sketched_frames(5, 64, 150, 32, 86, [](Sketch& k, int frame) {
    // One offset for each of the five frames: still, then left, middle, right, middle. A larger
    // frame count needs more entries here, or the index runs past the end.
    const double shakes[] = {0, -2, 0, 2, 0};
    draw_booth(k, shakes[frame]);
  });
}

// The booth with someone inside, seen through the glass.
SpriteFrames booth_with(const FigureLook& look, Facing facing) {
  // The look is captured by reference, which holds because the frames are painted before
  // sketched_frames returns.
  return sketched_frames(1, 64, 150, 32, 86, [&](Sketch& k, int) {
    draw_booth(k, 0);
    // Drawn after the whole booth, so the figure covers the glass instead of being hidden by it.
    art::draw_figure(k, look, Pose::stand, facing, 0, 14);
    k.layer({.outline = false, .shade = false});
    // The glass ends at y 50 and the box at 64; this repaints the strip between them. It needs no
    // shake, as the booth here is drawn with 0.
    k.rect(-22, 50, 22, 64, material::red_cloth);  // the booth's foot in front of his legs
  });
}

// MACDOUGAL: a beige trench coat and a brown hat.
constexpr FigureLook detective{.skin = material::skin_medium,
                               .hair = art::Hair::short_cut,
                               .hair_colour = material::dark_brown,
                               .headwear = art::Headwear::hat,
                               .headwear_colour = material::brown,
                               .top = material::yellow_cloth,
                               .sleeves = art::Sleeves::long_sleeves,
                               .bottom_colour = material::dark_cloth,
                               .shoes = material::dark_brown,
                               .moustache = true};

SpriteFrames detective_booth() {
  SpriteFrames empty = phone_booth();
  SpriteFrames full = booth_with(detective, Facing::down);
  SpriteFrames out;
  // Frame 0 is the empty booth at rest, frame 1 the same booth with him in it. Both come from 64
  // by 150 sketches with one origin, so switching frames does not move the booth.
  out.frames = {empty.frames[0], full.frames[0]};
  out.origin_x = empty.origin_x;
  out.origin_y = empty.origin_y;
  return out;
}

SoundSpec phonering_sound() {
  SoundSpec s{.volume = 0.3, .max_copies = 1};
  // Even tones are 1100 and odd ones 880, starting 0.05 apart. Attack, sustain and decay add up to
  // 0.047, so each tone ends just before the next begins and the ring lasts about 0.4.
  for (int i = 0; i < 8; ++i)
    s.tones.push_back({.wave = Wave::square, .start = i * 0.05, .freq = i % 2 ? 880.0 : 1100.0,
                       .attack = 0.002, .sustain = 0.035, .decay = 0.01, .duty = 0.25});
  return s;
}

}  // namespace

void define_street_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("lanternlight_sprite", lantern_glow);
  s.define("manholecover_sprite", manhole_cover);
  s.define("phonebooth_sprite", phone_booth);
  // A picture is defined by a function without arguments, so booth_with, which needs a look and a
  // facing, is wrapped in a lambda.
  s.define("herophonebooth_sprite", [] { return booth_with(art::hero_look(), Facing::left); });
  s.define("phoneboothdetective_sprite", detective_booth);
  // The walking pictures use the same look as the booth's, so a change to it reaches both.
  s.define("detectivewalkright_sprite", art::figure_painter(detective, Pose::walk, Facing::right));
  s.define("detectivewalkleft_sprite", art::figure_painter(detective, Pose::walk, Facing::left));
  def.sounds.define("phonering_sound", phonering_sound);
}

void paint_lanterns(engine::Image& img) {
  // The sketch is as large as the room with its origin at the corner, so the numbers below are
  // room coordinates.
  Sketch k(800, 400, 0, 0);
  // The four posts stand 184 apart, evenly about the room's middle at x 400, where the manhole is.
  for (double x : {124.0, 308.0, 492.0, 676.0}) {
    k.layer({.shadow_width = 2});
    k.rect(x - 3, 164, x + 3, 296, material::dark_cloth);
    k.rect(x - 7, 288, x + 7, 296, material::dark_cloth);
    k.layer();
    // The head overlaps the top of the post from y 164 to 168, so it is drawn after it.
    k.polygon({{x - 9, 152}, {x + 9, 152}, {x + 6, 168}, {x - 6, 168}}, material::yellow_cloth);
    k.rect(x - 11, 148, x + 11, 153, material::dark_cloth);
  }
  k.layer({.outline = false, .shade = false});
  // One wider and one higher in radius than the cover's 20 by 5, so a cover centred here leaves a
  // thin dark rim.
  k.ellipse(400, 299, 21, 6, art::flat(palette::ink));  // the manhole under its cover
  img.blit(k.render(), 0, 0);
}

}  // namespace coinville::street_art
