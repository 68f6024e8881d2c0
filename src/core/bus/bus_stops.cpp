/*
 * Turns a destination number into its stop and a map x back into the number, each with a fallback
 * value.
 */
#include "core/bus/bus_stops.h"

#include <cmath>
#include <iterator>

#include "engine/numbers.h"

namespace coinville {

const BusStop& bus_stop(double destination) {
  const double n = std::floor(destination);
  // A fraction counts as unknown: 2.5 floors to 2, differs, and gives the first stop.
  const bool known = n == destination && n >= 1 && n <= double(std::size(bus_stops));
  return bus_stops[known ? size_t(n) - 1 : 0];
}

double destination_at(double x) {
  for (size_t i = 0; i < std::size(bus_stops); ++i)
    if (engine::near(bus_stops[i].map_x, x)) return double(i + 1);
  return 0;
}

}  // namespace coinville
