/*
 * Runs an advert through a countdown and two flags: request() starts the countdown, tick() ends it
 * and queues the outcome, show() uses up the loaded advert and close() queues its end. poll()
 * hands out the queued events one per call, oldest first.
 */
#include "platform/house_advert.h"

#include <algorithm>

namespace platform {

void HouseAdvert::initialise(const std::string& app_id, const std::string& unit_id) {
  app_id_ = app_id;
  unit_id_ = unit_id;
}

void HouseAdvert::request() {
  if (loaded_ || loading_ > 0) return;  // one advert at a time
  // At least one step, because zero means that no request is running and tick() would never finish
  // it.
  loading_ = std::max(1, load_steps_);
}

void HouseAdvert::show() {
  if (!loaded_ || showing_) return;
  loaded_ = false;
  showing_ = true;
}

std::optional<engine::AdvertEvent> HouseAdvert::poll() {
  if (events_.empty()) return std::nullopt;
  engine::AdvertEvent e = events_.front();
  events_.pop_front();
  return e;
}

void HouseAdvert::tick() {
  if (loading_ == 0 || --loading_ > 0) return;
  loaded_ = configured();
  events_.push_back({engine::AdvertEvent::Type::loaded, loaded_});
}

void HouseAdvert::close() {
  if (!showing_) return;
  showing_ = false;
  events_.push_back({engine::AdvertEvent::Type::closed, true});
}

const engine::Image& HouseAdvert::card() {
  if (card_.empty()) card_ = paint_house_advert_card(800, 400);
  return card_;
}

}  // namespace platform
