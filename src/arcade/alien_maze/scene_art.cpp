// The pictures of the scenes: the boss's portrait, the hangar door, the ship, the bandits with
// their bags and seated, and the alien's last picture.
#include <cmath>

#include "arcade/alien_maze/alien_maze.h"
#include "arcade/alien_maze/art.h"

namespace coinville::alien_art {

namespace {

// The boss close up, leaning in over the alien's maze; frame 1 blinks its eye.
engine::SpriteFrames boss_portrait() {
  return sketched_frames(2, 300, 260, 150, 130, [](Sketch& k, int f) {
    k.layer();
    k.capsule({-90, 40}, {-130, 120}, 18, material::metal);
    k.capsule({90, 40}, {130, 120}, 18, material::metal);
    k.layer();
    k.rect(-80, 10, 80, 130, material::purple_cloth);
    k.rect(-60, 40, 60, 60, material::dark_cloth);
    k.layer();
    k.ellipse(0, -40, 78, 62, material::metal);
    k.layer({.outline = false});
    if (f == 0) k.ellipse(0, -40, 26, 20, material::red_cloth);
    else k.rect(-26, -44, 26, -36, material::red_cloth);
    k.rect(-36, -4, 36, 6, material::dark_cloth);
    for (int t = -30; t <= 30; t += 12) k.rect(t, -4, t + 6, 6, material::white_cloth);
  });
}

engine::SpriteFrames door() {
  return sketched_frames(1, 80, 102, 0, 0, [](Sketch& k, int) {
    k.layer();
    k.rect(0, 0, 80, 102, material::stone);
    for (int y = 10; y < 100; y += 14) k.rect(2, y, 78, y + 3, material::dark_cloth);
    k.layer({.outline = false});
    k.rect(4, 90, 76, 96, material::yellow_cloth);
  });
}

// A silver saucer with a glass dome on three legs that reach the ground 46 px below its
// middle; frames 1 to 3 are the bounce of its landing, its lights running round.
void paint_ship(Sketch& k, int f, bool empty) {
  const double sink = f == 1 ? 2 : f == 2 ? 3 : f == 3 ? 1 : 0;
  k.layer();
  for (double side : {-1.0, 1.0}) {
    k.capsule({side * 30, 10 + sink}, {side * 42, 44}, 2, material::stone);
    k.ellipse(side * 42, 45, 5, 2, material::stone);
  }
  k.layer();
  k.ellipse(0, -8 + sink, 24, 18, material::glass);
  if (!empty) {
    k.layer();
    k.ellipse(0, -6 + sink, 9, 9, material::green_cloth);
    k.dots(1, -8 + sink, 3, -6 + sink, palette::ink);
  }
  k.layer();
  k.ellipse(0, 6 + sink, 56, 14, material::metal);
  k.layer({.outline = false, .shade = false});
  for (int i = -2; i <= 2; ++i)
    k.ellipse(i * 20, 8 + sink, 3, 3, art::flat((i + f) % 2 ? palette::sun : palette::red));
}

engine::SpriteFrames ship(bool empty) {
  return sketched_frames(empty ? 1 : 4, 130, 90, 65, 40,
                         [empty](Sketch& k, int f) { paint_ship(k, f, empty); });
}

// A bandit walking off to the right with a bulging sack on his back.
engine::SpriteFrames bandit_with_bag() {
  return sketched_frames(4, 60, 60, 30, 34, [](Sketch& k, int f) {
    const double step = f % 2 ? 3 : -3;
    k.layer();
    k.ellipse(-12, -6, 13, 15, material::brown);
    k.dot(-14, -14, palette::sun);
    k.layer();
    k.rect(-6 + step, 8, -2 + step, 20, material::dark_cloth);
    k.rect(3 - step, 8, 7 - step, 20, material::dark_cloth);
    k.layer();
    k.ellipse(1, 2, 10, 9, material::red_cloth);
    k.layer();
    k.ellipse(3, -11, 8, 7, material::glass);
    k.layer({.outline = false});
    k.ellipse(6, -10, 4, 3, material::navy);
  });
}

// A bandit on the ground with his hands up, bobbing as he sits.
engine::SpriteFrames bandit_sitting() {
  return sketched_frames(4, 48, 48, 24, 24, [](Sketch& k, int f) {
    const double bob = f == 1 || f == 2 ? -1 : 0;
    k.layer();
    k.rect(-12, 12, 12, 18, material::dark_cloth);
    k.capsule({-9, 0 + bob}, {-13, -12 + bob + f % 2}, 3, material::red_cloth);
    k.capsule({9, 0 + bob}, {13, -12 + bob + (f + 1) % 2}, 3, material::red_cloth);
    k.layer();
    k.ellipse(0, 4 + bob, 11, 9, material::red_cloth);
    k.layer();
    k.ellipse(0, -8 + bob, 8, 7, material::glass);
    k.layer({.outline = false});
    k.ellipse(0, -7 + bob, 5, 3, material::navy);
  });
}

engine::SpriteFrames robot_sitting() {
  return sketched_frames(4, 56, 56, 28, 28, [](Sketch& k, int f) {
    const double bob = f % 2 ? -1 : 0;
    k.layer();
    k.rect(-16, 14, 16, 22, material::dark_cloth);
    k.layer();
    k.rect(-14, -4 + bob, 14, 14, material::purple_cloth);
    k.layer();
    k.ellipse(0, -10 + bob, 12, 9, material::metal);
    k.layer({.outline = false});
    k.rect(-5, -11 + bob, 5, -8 + bob, material::red_cloth);
  });
}

// The alien waving goodbye, big: eye open, closing, and a wink.
engine::SpriteFrames alien_farewell() {
  return sketched_frames(3, 200, 200, 100, 100, [](Sketch& k, int f) {
    k.layer();
    k.capsule({20, -60}, {40, -92}, 4, material::stone);
    k.ellipse(42, -96, 9, 9, material::red_cloth);
    k.layer();
    k.capsule({58, 10}, {86, f == 2 ? -40.0 : -20.0}, 9, material::leaves);
    k.layer();
    k.ellipse(0, 10, 64, 60, material::green_cloth);
    k.layer();
    if (f == 0) {
      k.ellipse(4, -4, 28, 28, material::white_cloth);
      k.layer({.outline = false});
      k.ellipse(8, -2, 10, 10, material::navy);
    } else {
      k.rect(-24, -6, 32, f == 1 ? 6 : 0, material::white_cloth);
    }
    k.layer({.outline = false});
    k.rect(-18, 36, 22, 40, material::dark_cloth);
  });
}

}  // namespace

void define_scene_pictures(engine::GameDef& def) {
  auto& s = def.sprites;
  s.define("vgintermission_sprite", boss_portrait);
  s.define("vgdoor_sprite", door);
  s.define("vgspaceship_sprite", [] { return ship(false); });
  s.define("vgspaceshipempty_sprite", [] { return ship(true); });
  s.define("vgguardbag_sprite", bandit_with_bag);
  s.define("vgguardsit_sprite", bandit_sitting);
  s.define("vgroboguardsit_sprite", robot_sitting);
  s.define("vgalienblink_sprite", alien_farewell);
}

}  // namespace coinville::alien_art

namespace coinville {

void define_alien_maze_art(engine::GameDef& def) {
  alien_art::define_field_pictures(def);
  alien_art::define_figure_pictures(def);
  alien_art::define_scene_pictures(def);
}

}  // namespace coinville
