#pragma once
// Internal to the runtime: the room change asked for during a step, carried out at its
// end by World. Shared by the step and the save slot, which both ask for changes.
#include <memory>

#include "engine/snapshot.h"
#include "engine/world.h"

namespace engine {

struct World::PendingChange {
  enum class Type { room, restart_room, restart_game, load };
  Type type = Type::room;
  int room = 0;
  std::unique_ptr<DecodedGame, void (*)(DecodedGame*)> loaded{nullptr, SnapshotCodec::release};

  int priority() const { return type == Type::load ? 2 : type == Type::restart_game ? 1 : 0; }
};

}  // namespace engine
