#pragma once
// Timer chains of the park's people and animals.

namespace coinville {

// A timer handler that sets a timer the same step still counts down (a higher-numbered one,
// or one of an instance later in the creation order) sees it counted once at once: one step
// more keeps the wait the scene is timed by.
inline constexpr double counted_at_once = 1;

}  // namespace coinville
