#pragma once
#include "engine/kind.h"

namespace coinville {

// Registers several kinds at once.
template <class... Kinds>
void add_kinds(engine::KindRegistry& kinds) {
  (kinds.add<Kinds>(), ...);
}

}  // namespace coinville
