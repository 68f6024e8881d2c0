#pragma once
// The closing pictures' scenes, one per challenge, in the order of the pictures, and the
// one picture of a challenge not won. Each paints a scene of scene_width by scene_height.
#include "core/ending/scene.h"

namespace coinville::scene {

inline constexpr int scene_width = 340, scene_height = 220;

// Home street
void apple_tree(Scene& s);
void diner_tray(Scene& s);
void log_river_boat(Scene& s);
void wishing_well(Scene& s);
// Zoo and beach
void vines(Scene& s);
void seal_with_ball(Scene& s);
void sand_sculpture(Scene& s);
void dinghy(Scene& s);
void volcano_find(Scene& s);
// Carnival
void fishing_rod(Scene& s);
void strength_tester(Scene& s);
void targets(Scene& s);
// City
void skateboard_mail(Scene& s);
void dojo(Scene& s);
void magic_hat(Scene& s);
void elevator(Scene& s);
// Park
void animals_to_count(Scene& s);
void bird_in_maze(Scene& s);
void balloon(Scene& s);
void sprint(Scene& s);

// A challenge not won: a misty blank with a question mark.
void not_won(Scene& s);

}  // namespace coinville::scene
