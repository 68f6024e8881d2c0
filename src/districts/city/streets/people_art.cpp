// The people of the city's streets, by the town's figure painter: the couple at the bus stop,
// the eight walkers, the theatre-goers, the shoppers, the musician and the site men.
#include "core/art/figure.h"
#include "core/frame_art.h"
#include "districts/city/streets/street_art.h"

namespace coinville::street_art {

using engine::SpriteFrames;
namespace material = palette::material;
using art::Facing;
using art::FigureLook;
using art::Hair;
using art::Headwear;
using art::Pose;
using art::Sketch;

namespace {

// Frames picked from a figure picture, or painted with something added over each.
SpriteFrames frames_of(std::initializer_list<SpriteFrames> parts, std::initializer_list<int> picks) {
  // It works in two ways. With a single part, every pick is a frame of that part: {sit}, {0, 1}
  // gives sit's frames 0 and 1. With several parts, each pick takes the next part: {stand, stand,
  // talk}, {0, 0, 1} gives stand 0, stand 0, talk 1. There must then be no more picks than parts,
  // and each pick must be a frame its part has, as nothing is checked here.
  SpriteFrames out;
  auto part = parts.begin();
  for (int pick : picks) {
    // The frame is copied, so callers can draw over the result without changing the picture it
    // came from, even when one frame is picked twice.
    out.frames.push_back(part->frames[size_t(pick)]);
    if (parts.size() > 1) ++part;
  }
  // The first part's origin serves for all frames, so parts joined here must share one origin or
  // the figure would jump between frames.
  out.origin_x = parts.begin()->origin_x;
  out.origin_y = parts.begin()->origin_y;
  return out;
}

SpriteFrames paint(const FigureLook& look, Pose pose, Facing facing) {
  return art::paint_figure(look, pose, facing);
}

// Seated on the bench: upright (0), and leaning into a word (1) while talking.
SpriteFrames seated(const FigureLook& look) {
  // The sit_down pose must have at least two frames for these picks.
  const SpriteFrames sit = paint(look, Pose::sit_down, Facing::down);
  return frames_of({sit}, {0, 1});
}

// Turning from the bench: seated facing the street (0), then up and facing `way` (1).
SpriteFrames turning(const FigureLook& look, Facing way) {
  // Two parts, so the picks are frame 0 of the seated picture, then frame 0 of the standing one.
  return frames_of({paint(look, Pose::sit_down, Facing::down), paint(look, Pose::stand, way)}, {0, 0});
}

// Fields left out of a look keep FigureLook's defaults, and those given must follow the order of
// its declaration, as C++ requires of designated initializers. This one look feeds the man's
// seated, turning and walking pictures, so a change here keeps them alike.
constexpr FigureLook city_man{.skin = material::skin_dark, .hair = Hair::short_cut,
                              .hair_colour = material::black_hair, .top = material::teal_cloth,
                              .sleeves = art::Sleeves::long_sleeves,
                              .bottom_colour = material::grey_cloth, .glasses = true};
constexpr FigureLook city_woman{.skin = material::skin_light, .hair = Hair::long_hair,
                                .hair_colour = material::blond, .top = material::red_cloth,
                                .bottom = art::Bottom::skirt, .bottom_colour = material::navy,
                                .shoes = material::red_cloth};

// The eight walkers: office workers, students and shoppers of the city.
constexpr FigureLook walkers[8] = {
    {.skin = material::skin_medium, .hair = Hair::short_cut, .hair_colour = material::dark_brown,
     .top = material::grey_cloth, .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::dark_cloth},
    {.skin = material::skin_light, .hair = Hair::ponytail, .hair_colour = material::brown,
     .top = material::green_cloth, .bottom_colour = material::blue},
    {.skin = material::skin_dark, .hair = Hair::curly, .hair_colour = material::black_hair,
     .headwear = Headwear::cap, .headwear_colour = material::yellow_cloth, .top = material::orange_cloth},
    {.skin = material::skin_light, .hair = Hair::bun, .hair_colour = material::grey_hair,
     .top = material::purple_cloth, .sleeves = art::Sleeves::long_sleeves,
     .bottom = art::Bottom::skirt, .bottom_colour = material::grey_cloth},
    {.skin = material::skin_medium, .hair = Hair::spiky, .hair_colour = material::blond,
     .top = material::light_blue, .bottom = art::Bottom::shorts, .bottom_colour = material::brown},
    {.skin = material::skin_dark, .hair = Hair::long_hair, .hair_colour = material::black_hair,
     .top = material::yellow_cloth, .bottom_colour = material::navy},
    {.skin = material::skin_light, .hair = Hair::short_cut, .hair_colour = material::brown,
     .headwear = Headwear::hat, .headwear_colour = material::dark_cloth, .top = material::navy,
     .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::navy, .moustache = true},
    {.skin = material::skin_medium, .hair = Hair::ponytail, .hair_colour = material::red_cloth,
     .top = material::white_cloth, .bottom_colour = material::red_cloth, .glasses = true},
};

// Dressed for the theatre: a woman in a long gown, a man in a dark suit, their daughter.
constexpr FigureLook theatre_woman{.skin = material::skin_medium, .hair = Hair::bun,
                                   .hair_colour = material::dark_brown, .top = material::purple_cloth,
                                   .sleeves = art::Sleeves::long_sleeves, .bottom = art::Bottom::skirt,
                                   .bottom_colour = material::purple_cloth, .shoes = material::dark_cloth};
// Top, trousers and shoes share one cloth, which is what makes the separate parts read as a suit.
constexpr FigureLook theatre_man{.skin = material::skin_medium, .hair = Hair::short_cut,
                                 .hair_colour = material::black_hair, .top = material::dark_cloth,
                                 .sleeves = art::Sleeves::long_sleeves,
                                 .bottom_colour = material::dark_cloth, .shoes = material::dark_cloth,
                                 .beard = true};
// The only look here that sets its own height; the two shovelling men get theirs, 72 and 84, from
// shovelling().
constexpr FigureLook theatre_girl{.skin = material::skin_medium, .hair = Hair::ponytail,
                                  .hair_colour = material::dark_brown, .top = material::yellow_cloth,
                                  .bottom = art::Bottom::skirt, .bottom_colour = material::yellow_cloth,
                                  .shoes = material::red_cloth, .height = 56};

// The order counts: entry 0 becomes the sprites numbered 1, entry 2 those numbered 3.
constexpr FigureLook shoppers[3] = {
    {.skin = material::skin_light, .hair = Hair::curly, .hair_colour = material::grey_hair,
     .top = material::green_cloth, .sleeves = art::Sleeves::long_sleeves,
     .bottom = art::Bottom::skirt, .bottom_colour = material::brown, .glasses = true},
    {.skin = material::skin_dark, .hair = Hair::short_cut, .hair_colour = material::black_hair,
     .headwear = Headwear::beanie, .headwear_colour = material::red_cloth, .top = material::blue},
    {.skin = material::skin_medium, .hair = Hair::long_hair, .hair_colour = material::brown,
     .top = material::orange_cloth, .bottom_colour = material::navy},
};

constexpr FigureLook musician{.skin = material::skin_light, .hair = Hair::long_hair,
                              .hair_colour = material::brown, .headwear = Headwear::beanie,
                              .headwear_colour = material::green_cloth, .top = material::purple_cloth,
                              .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::blue,
                              .beard = true};

// Shared by all the site men: the two with shovels, the man in the hole, the driller and the road
// worker. Only the shovelling pair change it, and they do so on a copy.
constexpr FigureLook site_worker{.skin = material::skin_medium, .hair = Hair::short_cut,
                                 .hair_colour = material::brown, .headwear = Headwear::cap,
                                 .headwear_colour = material::yellow_cloth, .top = material::orange_cloth,
                                 .sleeves = art::Sleeves::long_sleeves, .bottom_colour = material::blue,
                                 .shoes = material::dark_brown};

// A figure with a shopping bag in the near hand.
SpriteFrames with_bag(const FigureLook& look, Pose pose, Facing facing) {
  // The bag is painted at the same spot in every frame and for either facing, so it stays still
  // while the legs walk.
  SpriteFrames out = paint(look, pose, facing);
  for (engine::Image& f : out.frames) {
    // The sketch has the size and origin of a figure picture, so its coordinates are the figure's
    // own and the blit at 0, 0 lands the bag in the right place. The other painters below rely on
    // the same match.
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    k.layer();
    k.rect(-12, 6, 2, 20, material::yellow_cloth);
    // A second layer without outline or shading, so the small marks keep their plain colour on top
    // of the bag.
    k.layer({.outline = false, .shade = false});
    k.dots(-8, 3, -3, 6, palette::wood_dark);
    f.blit(k.render(), 0, 0);
  }
  return out;
}

// The musician with his guitar across him: strumming (0, 1), and stopped to talk (2).
SpriteFrames musician_playing() {
  const SpriteFrames talk = paint(musician, Pose::talk, Facing::right);
  const SpriteFrames stand = paint(musician, Pose::stand, Facing::down);
  // Both strumming frames start as the same standing picture; only what is drawn over them
  // differs. The third is frame 1 of the talking pose, facing right.
  SpriteFrames out = frames_of({stand, stand, talk}, {0, 0, 1});
  // The loop stops at 2, so the guitar is drawn on the strumming frames only and the talking frame
  // stays as it was painted.
  for (int f = 0; f < 2; ++f) {
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    k.layer({.shadow_width = 2});
    k.ellipse(-4, 8, 11, 9, material::orange_cloth);
    // The neck starts at 2, 2, inside the guitar's body, so no gap shows where they join.
    k.capsule({2, 2}, {18, -14}, 2, material::dark_brown);
    k.layer({.outline = false, .shade = false});
    k.ellipse(-4, 8, 3, 3, art::flat(palette::ink));
    // From frame 0 to frame 1 the hand moves 2 to the right and 1 down; nothing else in the
    // picture changes, so this alone is the strumming.
    k.dots(-14 + f * 2, 0 + f, -10 + f * 2, 2 + f, palette::skin1);  // the strumming hand
    out.frames[size_t(f)].blit(k.render(), 0, 0);
  }
  return out;
}

// A site man at work with a shovel: lifting (0, 1), resting on it (frame 0 still).
SpriteFrames shovelling(const FigureLook& look, Facing facing, int height) {
  // The look passed in is const and shared with other pictures, so the height is set on a copy.
  FigureLook l = look;
  l.height = height;
  const SpriteFrames base = paint(l, Pose::stand, facing);
  // The man himself is the same in both frames; the movement is all in the shovel.
  SpriteFrames out = frames_of({base}, {0, 0});
  for (int f = 0; f < 2; ++f) {
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    // The shovel's coordinates are written for a man facing right; mirroring the sketch puts it on
    // the other side for one facing left.
    if (facing == Facing::left) k.set_mirrored(true);
    k.layer();
    // Frame 1 lifts the top of the shaft by the full 8, from -2 to -10, but its foot by half, from
    // 38 to 34. The blade uses the same half, going from 34..42 to 30..38, so it stays joined to
    // the shaft. The figures are not scaled by height: both men hold a shovel of one size.
    const double tilt = f == 0 ? 0 : -8;
    k.capsule({10, -2 + tilt}, {20, 38 + tilt / 2}, 1.5, material::dark_brown);
    k.polygon({{16, 34 + tilt / 2}, {26, 34 + tilt / 2}, {24, 42 + tilt / 2}, {18, 42 + tilt / 2}},
              material::metal);
    out.frames[size_t(f)].blit(k.render(), 0, 0);
  }
  return out;
}

// The man in the hole, looking left (0), at you (1), right (2).
SpriteFrames hole_worker() {
  // The order of the parts is the order of the frames, so whoever sets the frame by direction
  // depends on it. Each part is a separate picture, hence pick 0 for all three.
  return frames_of({paint(site_worker, Pose::stand, Facing::left),
                    paint(site_worker, Pose::stand, Facing::down),
                    paint(site_worker, Pose::stand, Facing::right)},
                   {0, 0, 0});
}

// The driller: shaking over his drill (2 frames), or looking about (left, front, right).
SpriteFrames driller(bool drilling) {
  // The looking-about picture has the same three frames in the same order as hole_worker; the
  // drill is not drawn in it.
  if (!drilling)
    return frames_of({paint(site_worker, Pose::stand, Facing::left),
                      paint(site_worker, Pose::stand, Facing::down),
                      paint(site_worker, Pose::stand, Facing::right)},
                     {0, 0, 0});
  const SpriteFrames base = paint(site_worker, Pose::stand, Facing::down);
  SpriteFrames out;
  for (int f = 0; f < 2; ++f) {
    // A fresh image is needed because the man is shifted: drawn over his own picture, the
    // unshifted one would still show beneath.
    engine::Image img(base.frames[0].width(), base.frames[0].height());
    img.blit(base.frames[0], 0, f);  // shaken by the drill
    Sketch k(art::figure_width, art::figure_height, art::figure_origin_x, art::figure_origin_y);
    k.layer({.shadow_width = 2});
    // The drill's body and handle move down by f together with the man, so his grip on them holds
    // in both frames.
    k.rect(-4, 4 + f, 4, 30 + f, material::red_cloth);
    k.rect(-12, 2 + f, 12, 7 + f, material::dark_cloth);
    k.layer();
    // The steel has no f in it: it stays at 30 to 40 in both frames, so the point keeps its place
    // on the ground while man and machine shake above it. The body ends at 30 or 31, so the two
    // always meet.
    k.rect(-1, 30, 1, 40, material::metal);
    img.blit(k.render(), 0, 0);
    out.frames.push_back(img);
  }
  // These frames are not put together by frames_of, so the origin has to be carried over by hand.
  // It is the same for both, which lets the shift of 1 show as shaking.
  out.origin_x = base.origin_x;
  out.origin_y = base.origin_y;
  return out;
}

}  // namespace

// Each sprite is given as a function that paints it, not as a finished picture. Other code finds
// sprites by these exact strings, so a name changed here must change there too.
void define_people_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("cityman_sprite", [] { return seated(city_man); });
  s.define("citywoman_sprite", [] { return seated(city_woman); });
  // The man sits on the left and turns right, the woman sits on the right and turns left: each
  // turns towards the side where the other was sitting.
  s.define("citymanturn_sprite", [] { return turning(city_man, Facing::right); });
  s.define("citywomanturn_sprite", [] { return turning(city_woman, Facing::left); });
  s.define("citymanwalkleft_sprite", art::figure_painter(city_man, Pose::walk, Facing::left));
  s.define("citymanwalkright_sprite", art::figure_painter(city_man, Pose::walk, Facing::right));
  s.define("citywomanwalkleft_sprite", art::figure_painter(city_woman, Pose::walk, Facing::left));
  s.define("citywomanwalkright_sprite", art::figure_painter(city_woman, Pose::walk, Facing::right));
  // The bound must match the size of walkers. Names count from 1 while the array counts from 0:
  // walkers[0] gives citypeopleright1_sprite and citypeopleleft1_sprite, walkers[7] the pair
  // numbered 8.
  for (int k = 0; k < 8; ++k) {
    const std::string n = std::to_string(k + 1);
    s.define("citypeopleright" + n + "_sprite", art::figure_painter(walkers[k], Pose::walk, Facing::right));
    s.define("citypeopleleft" + n + "_sprite", art::figure_painter(walkers[k], Pose::walk, Facing::left));
  }
  // The theatre-goers are painted facing right only, walking and standing; a walk to the left
  // would need sprites of its own.
  s.define("theatrewomanwalk_sprite", art::figure_painter(theatre_woman, Pose::walk, Facing::right));
  s.define("theatrewomanstand_sprite", art::figure_painter(theatre_woman, Pose::stand, Facing::right));
  s.define("theatremanwalk_sprite", art::figure_painter(theatre_man, Pose::walk, Facing::right));
  s.define("theatremanstand_sprite", art::figure_painter(theatre_man, Pose::stand, Facing::right));
  s.define("theatregirlwalk_sprite", art::figure_painter(theatre_girl, Pose::walk, Facing::right));
  s.define("theatregirlstand_sprite", art::figure_painter(theatre_girl, Pose::stand, Facing::right));
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    // The look is captured by value, so each painter owns its copy and does not depend on the
    // loop's variables when it runs.
    const FigureLook look = shoppers[k];
    // The standing shopper faces down and the walking one left; both go through with_bag, so the
    // bag does not vanish when the sprite changes.
    s.define("supermarketpersondown" + n + "_sprite", [look] { return with_bag(look, Pose::stand, Facing::down); });
    s.define("supermarketperson" + n + "_sprite", [look] { return with_bag(look, Pose::walk, Facing::left); });
  }
  s.define("musician_sprite", musician_playing);
  // One painter makes both men: the small one, 72 high, faces right and the tall one, 84 high,
  // faces left with his shovel mirrored.
  s.define("sitemansmall_sprite", [] { return shovelling(site_worker, Facing::right, 72); });
  s.define("sitemantall_sprite", [] { return shovelling(site_worker, Facing::left, 84); });
  s.define("sitemanwork_sprite", hole_worker);
  s.define("sitemandrill_sprite", [] { return driller(true); });
  s.define("sitemandrilllook_sprite", [] { return driller(false); });
  s.define("roadworker_sprite", art::figure_painter(site_worker, Pose::stand, Facing::left));
}

}  // namespace coinville::street_art
