/*
 * Starts timer 0 with a random wait of 300 to 600 steps and sends a leaping fish whenever
 * next_leap_timer runs out.
 */
#include "core/river_fish.h"
#include "districts/home/controllers.h"

namespace coinville {

namespace {
constexpr double first_wait = 300, first_spread = 300;
}  // namespace

void home10control_object::on_create() { timer[0] = first_wait + random().real(first_spread); }

void home10control_object::on_timer(int n) {
  if (n == jumpfish_object::next_leap_timer) send_leaping_fish(*this);
}

}  // namespace coinville
