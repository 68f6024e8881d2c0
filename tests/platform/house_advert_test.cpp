#include "platform/house_advert.h"

#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::AdvertEvent;

void ticks(HouseAdvert& ad, int n) {
  for (int i = 0; i < n; ++i) ad.tick();
}

constexpr const char* app_id = "app~0123456789";
constexpr const char* unit_id = "unit/0123456789";

TEST(HouseAdvert, WithoutBothIdentifiersNoAdvertEverLoads) {
  for (auto [app, unit] : {std::pair{"", ""}, std::pair{app_id, ""}, std::pair{"", unit_id}}) {
    SCOPED_TRACE(std::string(app) + " / " + unit);
    HouseAdvert ad(10);
    ad.initialise(app, unit);
    ad.request();
    ticks(ad, 10);
    auto answer = ad.poll();  // the request fails, as a real service's would
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->type, AdvertEvent::Type::loaded);
    EXPECT_FALSE(answer->success);
    ad.request();  // asked again: fails again
    ticks(ad, 100);
    ad.show();
    EXPECT_FALSE(ad.ready());
    EXPECT_FALSE(ad.showing());
    ASSERT_TRUE(ad.poll());
    EXPECT_FALSE(ad.poll());
  }
}

TEST(HouseAdvert, RequestLoadsAfterTheDelayShowsUntilClosedThenAnswersClosed) {
  HouseAdvert ad(120);
  ad.initialise(app_id, unit_id);
  EXPECT_FALSE(ad.ready());
  ticks(ad, 200);
  EXPECT_FALSE(ad.ready());  // nothing requested, nothing loads
  EXPECT_FALSE(ad.poll());

  ad.request();
  ticks(ad, 119);
  EXPECT_FALSE(ad.ready());
  EXPECT_FALSE(ad.poll());
  ad.tick();
  EXPECT_TRUE(ad.ready());
  auto loaded = ad.poll();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->type, AdvertEvent::Type::loaded);
  EXPECT_TRUE(loaded->success);
  EXPECT_FALSE(ad.poll());  // each answer once

  ad.show();
  EXPECT_TRUE(ad.showing());
  EXPECT_FALSE(ad.ready());  // a shown advert is used up
  ticks(ad, 600);
  EXPECT_TRUE(ad.showing());  // stays until the player closes it
  EXPECT_FALSE(ad.poll());
  ad.close();
  EXPECT_FALSE(ad.showing());
  auto closed = ad.poll();
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->type, AdvertEvent::Type::closed);
}

TEST(HouseAdvert, OutOfTurnCallsChangeNothing) {
  HouseAdvert ad(10);
  ad.initialise(app_id, unit_id);
  ad.show();  // nothing loaded
  ad.close(); // nothing showing
  EXPECT_FALSE(ad.showing());
  EXPECT_FALSE(ad.poll());

  ad.request();
  ticks(ad, 5);
  ad.request();  // already loading: the delay does not start over
  ticks(ad, 5);
  EXPECT_TRUE(ad.ready());
  ad.request();  // already loaded: no second advert
  ticks(ad, 20);
  ASSERT_TRUE(ad.poll());
  EXPECT_FALSE(ad.poll());

  ad.show();
  ad.show();  // shown once
  ad.close();
  ad.close();
  ASSERT_TRUE(ad.poll());
  EXPECT_FALSE(ad.poll());
}

TEST(HouseAdvert, KeepsTheIdentifiersAndPaintsAFullCanvasCard) {
  HouseAdvert ad;
  ad.initialise(app_id, unit_id);
  EXPECT_EQ(ad.app_id(), app_id);
  EXPECT_EQ(ad.unit_id(), unit_id);
  const engine::Image& card = ad.card();
  ASSERT_EQ(card.width(), 800);
  ASSERT_EQ(card.height(), 400);
  std::set<int> colours;
  int see_through = 0;  // the card hides the game completely
  for (const engine::Color& c : card.pixels()) {
    see_through += c.a != 255;
    colours.insert(c.to_bgr());
  }
  EXPECT_EQ(see_through, 0);
  EXPECT_GE(colours.size(), 6u);  // a picture, not a blank
}

}  // namespace
}  // namespace platform
