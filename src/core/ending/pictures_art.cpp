// endingpictures_sprite: every scene in a carved wooden frame, origin in the middle.
#include <array>

#include "core/ending/closing_pictures.h"
#include "core/ending/ending_art.h"
#include "core/ending/scenes.h"
#include "engine/sprite.h"

namespace coinville {

namespace {

using scene::Scene;

constexpr int border = 10;
constexpr int picture_width = scene::scene_width + 2 * border;
constexpr int picture_height = scene::scene_height + 2 * border;

// The scenes in the order of the pictures: frame k + 1 shows scenes[k].
constexpr std::array<void (*)(Scene&), closing_pictures::count> scenes = {
    scene::apple_tree,       scene::diner_tray,      scene::log_river_boat, scene::vines,
    scene::seal_with_ball,   scene::wishing_well,    scene::sand_sculpture, scene::dinghy,
    scene::volcano_find,     scene::fishing_rod,     scene::strength_tester, scene::targets,
    scene::skateboard_mail,  scene::dojo,            scene::magic_hat,      scene::elevator,
    scene::animals_to_count, scene::bird_in_maze,    scene::balloon,        scene::sprint,
};

// A gilded wooden frame: ink outside, a dark wood moulding lit on its upper left, a thin
// gold lip around the picture.
engine::Image framed(const Scene& inside) {
  using palette::Color;
  engine::Image out(picture_width, picture_height, palette::ink);
  const int w = picture_width, h = picture_height;
  auto ring = [&](int inset, int width, Color c) {
    out.fill_rect(inset, inset, w - 2 * inset, width, c);
    out.fill_rect(inset, h - inset - width, w - 2 * inset, width, c);
    out.fill_rect(inset, inset, width, h - 2 * inset, c);
    out.fill_rect(w - inset - width, inset, width, h - 2 * inset, c);
  };
  ring(1, border - 2, palette::wood);
  // Light on the top and left of the moulding, shade on the right and bottom.
  out.fill_rect(1, 1, w - 2, 2, palette::orange);
  out.fill_rect(1, 1, 2, h - 2, palette::orange);
  out.fill_rect(1, h - 3, w - 2, 2, palette::wood_dark);
  out.fill_rect(w - 3, 1, 2, h - 2, palette::wood_dark);
  ring(border - 2, 1, palette::sun);
  ring(border - 1, 1, palette::ink);
  out.blit(inside.image(), border, border);
  return out;
}

engine::Image picture(void (*paint)(Scene&)) {
  Scene s(scene::scene_width, scene::scene_height);
  paint(s);
  return framed(s);
}

}  // namespace

engine::SpriteFrames paint_closing_pictures() {
  engine::SpriteFrames out;
  out.origin_x = picture_width / 2;
  out.origin_y = picture_height / 2;
  out.frames.push_back(picture(scene::not_won));
  for (auto paint : scenes) out.frames.push_back(picture(paint));
  return out;
}

}  // namespace coinville
