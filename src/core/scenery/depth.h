#pragma once

namespace coinville {

// The scenery stands behind the people who walk the street, in front of the background;
// what a piece holds or throws is a little nearer.
inline constexpr double scenery_depth = 10;

}  // namespace coinville
