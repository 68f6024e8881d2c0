/*
 * Keeps an advert on request and shows it on demand. The set-up polls the service's answers every
 * step and raises the game-wide flag; a touched trigger lowers it and asks for the showing, so the
 * two classes meet only in that flag. Without an advert service nothing is requested or shown.
 */
#include "core/touch/adverts.h"

namespace coinville {

namespace {

// Null when the run has no platform services or these offer no adverts, so every caller tests it.
engine::AdvertService* advert_service(const engine::Instance& self) {
  return self.world().services ? self.world().services->adverts : nullptr;
}

double& loaded_flag(const engine::Instance& self) {
  return self.world().globals()[interstitial_loaded];
}

}  // namespace

void pubblicita::on_create() {
  if (engine::AdvertService* adverts = advert_service(*this)) {
    const engine::Services& s = *world().services;
    adverts->initialise(s.advert_app_id, s.advert_unit_id);
    adverts->request();
  }
  loaded_flag(*this) = 0;
}

void pubblicita::on_step() {
  engine::AdvertService* adverts = advert_service(*this);
  if (!adverts) return;
  double& loaded = loaded_flag(*this);
  while (const std::optional<engine::AdvertEvent> answer = adverts->poll()) {
    if (answer->type == engine::AdvertEvent::Type::loaded && answer->success) loaded = 1;
    if (answer->type == engine::AdvertEvent::Type::closed) adverts->request();
  }
  // Also raises the flag when the service is ready but no successful loaded event came through the
  // poll.
  if (adverts->ready() && loaded != 1) loaded = 1;
}

void mostrapubblicita::on_create() { set_sprite("advertzone_sprite"); }

void mostrapubblicita::on_touch(engine::Instance&) {
  double& loaded = loaded_flag(*this);
  if (loaded == 1) {
    loaded = 0;
    if (engine::AdvertService* adverts = advert_service(*this)) adverts->show();
  }
  destroy();
}

}  // namespace coinville
