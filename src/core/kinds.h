#pragma once
#include "engine/kind.h"

namespace coinville {

// Registers several kinds at once.
template <class... Kinds>
void add_kinds(engine::KindRegistry& kinds) {
  (kinds.add<Kinds>(), ...);
}

// Registers kinds whose instances never move once made (walls, fixed pieces): collision
// queries keep them in a grid.
template <class... Kinds>
void add_fixed_kinds(engine::KindRegistry& kinds) {
  (kinds.add<Kinds>().stands_fixed(), ...);
}

}  // namespace coinville
