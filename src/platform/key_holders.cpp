/*
 * Sends a key event only when a key's set of sources turns from empty to filled or back, so
 * repeated calls change nothing.
 */
#include "platform/key_holders.h"

namespace platform {

void KeyHolders::set(engine::Key key, int source, bool held) {
  std::set<int>& holders = holders_[size_t(key)];
  const bool was_held = !holders.empty();
  if (held)
    holders.insert(source);
  else
    holders.erase(source);
  if (!was_held && !holders.empty()) input_.key_down(key);
  if (was_held && holders.empty()) input_.key_up(key);
}

}  // namespace platform
