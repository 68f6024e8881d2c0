#pragma once
// The log river's pictures and sounds, drawn in the town's style.
#include <vector>

#include "core/art/figure.h"
#include "engine/world.h"

namespace coinville::river_art {

// The logs, ripples, drops and bank, and the river seen from above.
void define_course_art(engine::GameDef& def);
void paint_river(engine::Image& img);
// The hero's pictures on the river and with the boat; the jump and the splash.
void define_log_hero_art(engine::GameDef& def);
// The boy, his boat, the caterpillars; home11 with the river behind its wall.
void define_home11_art(engine::GameDef& def);
engine::BackgroundPainter home11_backdrop();

// The toy boat afloat in home11 and lying on the still log.
void define_boat_art(engine::GameDef& def);

// The people here are drawn in a frame 16 px taller than the town's figure frame, so that a
// boat held overhead fits; the origin stays at the middle of the body.
inline constexpr int tall_frame_height = art::figure_height + 16;
inline constexpr int tall_origin_y = art::figure_origin_y + 16;

// Where a figure holds the boat: on its raised hand (the carrying poses, whose tray the boat
// takes the place of), or between its two hands.
enum class boat_hold { raised_hand, both_hands };

// One frame of a figure in a pose (raised by `lift`), or holding the boat.
engine::Image figure_frame(const art::FigureLook& look, art::Pose pose, art::Facing facing,
                           int frame, double lift = 0);
engine::Image figure_with_boat(const art::FigureLook& look, art::Pose pose, art::Facing facing,
                               int frame, boat_hold hold);
// Frames of the tall frame as one picture.
engine::SpriteFrames tall_picture(std::vector<engine::Image> frames);
// Every frame of a pose, holding the boat.
engine::SpriteFrames pose_with_boat(const art::FigureLook& look, art::Pose pose,
                                    art::Facing facing, boat_hold hold);

}  // namespace coinville::river_art
