/*
 * Builds the game's definition without running a world and looks up each listed picture by name,
 * checking that it is registered, has at least the frames listed for it and has a box that is not
 * empty.
 */
#include "game/game.h"
#include "engine/world.h"
#include "gtest/gtest.h"

namespace {

// The home street's code shows frames of these pictures by number: each must be there
// with the frames it is shown in.
TEST(StreetPictures, EveryPictureHasTheFramesItsCodeShows) {
  engine::GameDef def;
  coinville::define_game(def);
  struct Picture {
    const char* name;
    int frames;  // at least
  };
  const Picture pictures[] = {
      {"manbridge_sprite", 2},        {"mandinerwalk_sprite", 2},    {"mandinerstand_sprite", 1},
      {"pigeonflyleft_sprite", 2},    {"pigeonstandleft_sprite", 1}, {"girafferight_sprite", 2},
      {"giraffeleft_sprite", 1},      {"elephantright_sprite", 1},   {"elephantleft_sprite", 1},
      {"jumpfishright_sprite", 3},    {"jumpfishleft_sprite", 3},    {"jumpfishsplash_sprite", 1},
      {"television_sprite", 1},       {"herotelevision_sprite", 1},   {"whitenoise_sprite", 9},      {"televisionfishscreen_sprite", 1},
      {"goldfishright_sprite", 2},    {"goldfishleft_sprite", 2},    {"televisioncar_sprite", 2},
      {"televisiondancescreen_sprite", 1}, {"televisiondanceman_sprite", 2},
  };
  for (const Picture& p : pictures) {
    const engine::SpriteId id = def.sprites.find(p.name);
    // A missing name ends the whole test here, since the calls below need a real id.
    ASSERT_NE(id, engine::no_sprite) << p.name;
    EXPECT_GE(def.sprites.frame_count(id), p.frames) << p.name;
    EXPECT_FALSE(def.sprites.get(id).box.empty()) << p.name;
  }
  // An exact count, where the table's 9 is a lower bound: a tenth frame would pass the loop and
  // fail here.
  EXPECT_EQ(def.sprites.frame_count(def.sprites.find("whitenoise_sprite")), 9);
  EXPECT_NE(def.sounds.find("static_sound"), engine::no_sound);
}

}  // namespace
