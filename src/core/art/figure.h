#pragma once
// The one painter of every person in the town: a person is a few lines of description
// (skin, hair, clothes, hat, size) and a pose, and the painter draws the frames.
#include <vector>

#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "engine/sprite.h"

namespace coinville::art {

enum class Hair { none, short_cut, spiky, long_hair, bun, ponytail, curly };
enum class Headwear { none, cap, hat, beanie };
enum class Sleeves { short_sleeves, long_sleeves };
enum class Bottom { trousers, shorts, skirt };

struct FigureLook {
  Shades skin = palette::material::skin_light;
  Hair hair = Hair::short_cut;
  Shades hair_colour = palette::material::brown;
  Headwear headwear = Headwear::none;
  Shades headwear_colour = palette::material::red_cloth;
  Shades top = palette::material::white_cloth;
  Sleeves sleeves = Sleeves::short_sleeves;
  Bottom bottom = Bottom::trousers;
  Shades bottom_colour = palette::material::blue;
  Shades shoes = palette::material::dark_brown;
  bool glasses = false, moustache = false, beard = false;
  bool apron = false;
  Shades apron_colour = palette::material::white_cloth;
  int height = 80;  // adults and the hero 80, children about 56
};

// Which way a figure looks: up is seen from behind (walking into a door), down from the front.
enum class Facing { right, left, up, down };

enum class Pose {
  stand,         // any facing
  walk,          // any facing, 6 frames; frame 1 is a footfall
  run,           // side, 10 frames; frames 1 and 6 are footfalls
  talk,          // side, 2 frames: a gesture, the mouth open in frame 1
  cheer,         // front, 2 frames: arms up, then fists pumped
  sit_down,      // front, 7 frames: seated upright (0), leaning back by frame 6
  stand_up,      // front, 7 frames: from leaning back (0) to standing (6)
  fight_stance,  // side, 1 frame
  kick,          // side, 3 frames each: chamber, kick, back
  kick_low,
  kick_high,
  climb,         // side, 4 frames: hands on a vine 16 pixels in front
  slide,         // side, 1 frame: sliding feet first
  skate,         // side, 1 frame: balanced on a board (the board is the caller's)
  carry_tray,    // any facing, 6 walking frames holding a tray up beside the body
  arcade,        // from behind, 1 frame: hands on a cabinet's controls
  carry_basket,  // front, 6 walking frames, both hands holding a basket before the waist
  toss,          // side, 2 frames: the hand swung back (0), then forward at shoulder height (1)
  throw_up,      // from behind, 3 frames: a ball held ready (0), the arm drawn back (1), thrown
                 // (2); facing up throws straight up, left and right diagonally up that way
  swing,         // side, 7 frames: both hands on a long handle, raised (0), drawn back (1),
                 // then down in front (6); the tool is the caller's, held at swing_grip()
  scratch_head,  // side, 2 frames: a hand scratching the back of the head
  jump,          // side, 1 frame: knees drawn up, both arms reaching up and forward
  fall,          // side, 3 frames: tipping over backwards, arms and legs flung up
  bow,           // side, 3 frames: upright, bowing, the deep bow, hands at the thighs
  dizzy,         // side, 4 frames: knocked back (0), staggering (1), swaying (2), shaking it
                 // off (3)
};

// Where the hands of `swing` hold the handle in a frame, relative to the origin, facing
// right, and the handle's direction there (degrees from straight down, towards the front).
struct Grip {
  Point hands;
  double handle_deg;
};
Grip swing_grip(int frame);

int pose_frames(Pose pose);

// Every figure frame has this size, with the origin at the middle of the body: a standing
// figure at y 256 has its lowest pixel (the ink under the shoes) on y 295, so it stands on
// the pavement line at 296.
inline constexpr int figure_width = 64, figure_height = 96;
inline constexpr int figure_origin_x = 32, figure_origin_y = 54;
inline constexpr int feet_row = 39;  // lowest painted row below the origin when standing
// Poses that stand lower or higher because their picture is shown moved: the fighter moves
// 4 pixels down into his stance, the seated figure 2 pixels up onto the seat.
inline constexpr int stance_feet_row = feet_row - 4;
inline constexpr int seat_feet_row = feet_row + 2;

// Where the tray of `carry_tray` is, relative to the origin: what stands on it is drawn
// 20 pixels beside and 26 above the figure.
inline constexpr double tray_reach = 20, tray_top = -19;

// Where the hands of `carry_basket` hold the basket's rim, relative to the origin (one hand
// on either side).
inline constexpr double basket_grip_x = 14, basket_grip_y = -2;

engine::SpriteFrames paint_figure(const FigureLook& look, Pose pose, Facing facing);
// Frames painted in the figure frame (poses of one person put together) as one picture.
engine::SpriteFrames figure_picture(std::vector<engine::Image> frames);
// The same as a sprite's painter, so that a person's pictures are painted on first use.
engine::SpritePainter figure_painter(FigureLook look, Pose pose, Facing facing);

// One frame of a pose, raised by `lift`, for pictures whose frames come from several poses
// or facings (a person who turns: facing left, facing us, facing right).
struct FigureShot {
  Pose pose;
  Facing facing;
  int frame = 0;
  double lift = 0;
};
// One such frame at the painter's standard size and origin.
engine::Image figure_image(const FigureLook& look, FigureShot shot);
// A picture whose frames are these shots, painted on first use.
engine::SpritePainter figure_frames(FigureLook look, std::vector<FigureShot> shots);

// One frame drawn into a sketch whose origin is the figure's origin (for pictures that put a
// figure into a prop: a balloon basket, a skateboard). `lift` raises the whole figure.
void draw_figure(Sketch& sketch, const FigureLook& look, Pose pose, Facing facing, int frame,
                 double lift = 0);

}  // namespace coinville::art
