#pragma once
// The save slot: the whole running game written as text and read back. Reading checks
// everything before the running game is touched.
#include <memory>
#include <string>

#include "engine/world.h"

namespace engine {

// A saved game read back and checked, ready to replace the running one.
struct DecodedGame;

struct SnapshotCodec {
  static constexpr int format_version = 1;
  // Empty when the game holds a number that could not be read back (NaN, infinity).
  static std::string encode(const World& world);
  // Null when the text is not a whole, valid saved game of this format for this game.
  // Builds the instances without running their creation handlers.
  static std::unique_ptr<DecodedGame> decode(World& world, const std::string& text);
  // Replaces the running game by the decoded one.
  static void apply(World& world, DecodedGame& game);
  static void release(DecodedGame* game);  // frees a decoded game that was not applied

 private:
  // They reach the private state of World and Instance through this class's friendship.
  struct Writer;
  struct Reader;
};

}  // namespace engine
