/*
 * Checks how a bank turns named painters into sprites and how the sprites answer collision
 * questions. A painter is registered under a name, runs when its sprite is first needed, and
 * returns the frames from which size, mask box and, if precise, per-frame masks come. The
 * collision tests paint single pixels, so the expected box and masks can be read off the
 * coordinates.
 */
#include "engine/sprite.h"

#include "engine/names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A frame of the given size, transparent but for the listed opaque pixels.
Image frame_with(int w, int h, std::initializer_list<std::pair<int, int>> opaque) {
  Image img(w, h);
  for (auto [x, y] : opaque) img.at(x, y) = red;
  return img;
}

TEST(Sprite, MaskBoxCoversOpaquePixelsOfEveryFrame) {
  SpriteBank bank;
  SpriteId id = bank.define("two_frames_sprite", [] {
    Image second = frame_with(8, 6, {{6, 4}});
    second.at(7, 5) = red.with_alpha(0);  // fully transparent: not part of the mask
    return SpriteFrames{{frame_with(8, 6, {{2, 1}}), second}, 4, 3, false};
  });
  const Sprite& s = bank.get(id);
  EXPECT_EQ(s.name, "two_frames_sprite");
  EXPECT_EQ(s.width, 8);
  EXPECT_EQ(s.height, 6);
  EXPECT_EQ(s.origin_x, 4);
  EXPECT_EQ(s.origin_y, 3);
  // Frame 0 is opaque at (2, 1) and frame 1 at (6, 4), so the shared box runs from one to the
  // other, with right and bottom inclusive.
  EXPECT_EQ(s.box.left, 2);
  EXPECT_EQ(s.box.top, 1);
  EXPECT_EQ(s.box.right, 6);
  EXPECT_EQ(s.box.bottom, 4);
  // Without a precise mask every frame collides over the whole box.
  EXPECT_TRUE(s.solid_at(0, 6, 4));
  EXPECT_TRUE(s.solid_at(1, 2, 1));
  EXPECT_TRUE(s.solid_at(0, 4, 2));
  EXPECT_FALSE(s.solid_at(0, 7, 4));
  EXPECT_FALSE(s.solid_at(0, 2, 0));
}

TEST(Sprite, PreciseMaskIsPerFrameAndWrapsTheFrame) {
  SpriteBank bank;
  SpriteId id = bank.define("ring_sprite", [] {
    return SpriteFrames{{frame_with(4, 4, {{0, 0}}), frame_with(4, 4, {{3, 3}})}, 0, 0, true};
  });
  const Sprite& s = bank.get(id);
  ASSERT_EQ(s.opaque.size(), 2u);
  struct Case { int frame, x, y; bool solid; };
  // Frame numbers wrap in both directions: 2 is frame 0 and -1 is frame 1. A plain % would leave
  // -1 negative, hence the negative cases. Points outside the 4 by 4 image must not be solid.
  for (Case c : {Case{0, 0, 0, true}, Case{0, 3, 3, false}, Case{1, 3, 3, true}, Case{1, 0, 0, false},
                 Case{1, 1, 1, false}, Case{2, 0, 0, true}, Case{-1, 3, 3, true}, Case{-2, 0, 0, true},
                 Case{0, -1, 0, false}, Case{0, 4, 0, false}, Case{0, 0, 99, false}}) {
    EXPECT_EQ(s.solid_at(c.frame, c.x, c.y), c.solid) << c.frame << ": " << c.x << "," << c.y;
  }
}

TEST(SpriteBank, PaintsOnFirstUseOnlyAndRefusesASecondDefinition) {
  SpriteBank bank;
  int painted = 0;
  SpriteId id = bank.define("lazy_sprite", [&] {
    ++painted;
    return SpriteFrames{{Image(2, 2, red)}};
  });
  EXPECT_EQ(painted, 0);
  EXPECT_EQ(bank.find("lazy_sprite"), id);
  EXPECT_TRUE(bank.known("lazy_sprite"));
  EXPECT_EQ(bank.name(id), "lazy_sprite");
  bank.get(id);
  EXPECT_EQ(bank.frame_count(id), 1);
  EXPECT_EQ(painted, 1);

  EXPECT_THROW(bank.define("lazy_sprite", [] { return SpriteFrames{{Image(3, 1), Image(3, 1)}}; }),
               NameError);
  EXPECT_EQ(bank.size(), 1);
  EXPECT_EQ(bank.get(id).width, 2);
  EXPECT_EQ(painted, 1);
}

TEST(SpriteBank, UnknownIdsAndEmptyPaintersNeverCrash) {
  SpriteBank bank;
  EXPECT_EQ(bank.find("nothing_sprite"), no_sprite);
  EXPECT_FALSE(bank.known("nothing_sprite"));
  // An id that names nothing gets a sprite with no frames, whereas a defined sprite whose painter
  // is null or returns nothing gets one frame, 1 pixel wide, with an empty mask box.
  for (SpriteId bad : {no_sprite, 0, 7}) {
    EXPECT_EQ(bank.name(bad), "");
    EXPECT_EQ(bank.get(bad).frame_count(), 0);
    EXPECT_FALSE(bank.get(bad).solid_at(0, 0, 0));
  }
  SpriteId blank = bank.define("blank_sprite", [] { return SpriteFrames{}; });
  SpriteId unset = bank.define("unset_sprite", nullptr);
  for (SpriteId id : {blank, unset}) {
    const Sprite& s = bank.get(id);
    EXPECT_EQ(s.frame_count(), 1);
    EXPECT_EQ(s.width, 1);
    EXPECT_TRUE(s.box.empty());
    EXPECT_FALSE(s.solid_at(0, 0, 0));
  }
}

}  // namespace
}  // namespace engine
