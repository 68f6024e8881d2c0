// A name is defined once; a name used but never defined fails loudly, or is logged once when
// the game is set to go on.
#include "engine/names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/font.h"
#include "engine/instance.h"
#include "engine/kind.h"
#include "engine/sound.h"
#include "engine/sprite.h"

namespace engine {
namespace {

// Two separate classes under one kind name give the registry a real clash, unlike adding one class
// twice, which is allowed.
class first_robin_object : public Instance {
  COINVILLE_KIND(robin_object)
};
class second_robin_object : public Instance {
  COINVILLE_KIND(robin_object)
};

// Gives the four registries one shape, so each test can loop over them; what is also the word
// their messages start with.
struct Bank {
  const char* what;
  std::function<void(std::string)> define;
  std::function<bool(std::string_view)> resolves;  // true when the name gave an id
};

// The functions keep references to the four registries, so those must outlive the returned list.
std::vector<Bank> banks(SpriteBank& sprites, SoundBank& sounds, FontBank& fonts, KindRegistry& kinds) {
  return {
      {"sprite", [&](std::string n) { sprites.define(n, nullptr); },
       [&](std::string_view n) { return sprites.resolve(n) != no_sprite; }},
      {"sound", [&](std::string n) { sounds.define(n, nullptr); },
       [&](std::string_view n) { return sounds.resolve(n) != no_sound; }},
      {"font", [&](std::string n) { fonts.define(n, nullptr); },
       [&](std::string_view n) { return fonts.resolve(n) != no_font; }},
      {"kind",  // both classes are named robin_object
       [&, added = 0](std::string) mutable {
         // The count lives in the function object itself: the first call adds one class, the next
         // the other, and the name passed in is ignored.
         if (added++ == 0) kinds.add<first_robin_object>();
         else kinds.add<second_robin_object>();
       },
       [&](std::string_view n) { return kinds.resolve(n) != no_kind; }},
  };
}

// Gives back the text of the error so that its wording can be compared; exceptions of other types
// pass through and fail the test.
std::string message_of(const std::function<void()>& act) {
  try {
    act();
  } catch (const NameError& e) {
    return e.what();
  }
  return "nothing thrown";
}

TEST(Names, EveryBankRefusesASecondDefinitionNamingIt) {
  SpriteBank sprites;
  SoundBank sounds;
  FontBank fonts;
  KindRegistry kinds;
  for (const Bank& bank : banks(sprites, sounds, fonts, kinds)) {
    SCOPED_TRACE(bank.what);
    bank.define("robin_object");
    EXPECT_TRUE(bank.resolves("robin_object"));
    EXPECT_EQ(message_of([&] { bank.define("robin_object"); }),
              std::string(bank.what) + " \"robin_object\" is defined twice");
  }
  // Adding the same kind again reaches its one entry.
  EXPECT_NO_THROW(kinds.add<first_robin_object>());
}

TEST(Names, AnUnknownNameFailsOrIsLoggedOnceAndGivesNothing) {
  SpriteBank sprites;
  SoundBank sounds;
  FontBank fonts;
  KindRegistry kinds;
  for (const Bank& bank : banks(sprites, sounds, fonts, kinds)) {
    SCOPED_TRACE(bank.what);
    EXPECT_EQ(message_of([&] { bank.resolves("wren_object"); }),
              std::string(bank.what) + " \"wren_object\" is not defined");
    meet_unknown_names(UnknownNames::log_once);
    // The capture spans both lookups, so the one expected line also shows that the second lookup
    // logged nothing.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bank.resolves("wren_object"));
    EXPECT_FALSE(bank.resolves("wren_object"));
    const std::string logged = testing::internal::GetCapturedStderr();
    // The setting belongs to no single bank, so it must be put back before the next pass, which
    // expects a throw again.
    meet_unknown_names(UnknownNames::fail);
    EXPECT_EQ(logged, "coinville: " + std::string(bank.what) + " \"wren_object\" is not defined\n");
  }
}

}  // namespace
}  // namespace engine
