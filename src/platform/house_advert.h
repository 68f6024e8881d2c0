#pragma once
#include <deque>
#include <string>

#include "engine/image.h"
#include "engine/services.h"

namespace platform {

// The advertising service of this desktop build: no outside service, but a card of our
// own. Like a real service it serves adverts only once it is initialised with both
// identifiers; without them every request fails. A requested advert "loads" after a short
// delay counted in steps; shown, it covers the game until the player closes it with a key,
// a button or a touch.
class HouseAdvert : public engine::AdvertService {
 public:
  static constexpr int default_load_steps = 120;  // two seconds

  explicit HouseAdvert(int load_steps = default_load_steps) : load_steps_(load_steps) {}

  void initialise(const std::string& app_id, const std::string& unit_id) override;
  void request() override;
  bool ready() const override { return loaded_; }
  void show() override;
  std::optional<engine::AdvertEvent> poll() override;

  // --- the platform's side
  void tick();  // one step of time passes
  bool showing() const { return showing_; }
  void close(); // the player closed the card
  const engine::Image& card();  // the picture shown, painted on first use

  const std::string& app_id() const { return app_id_; }
  const std::string& unit_id() const { return unit_id_; }
  bool configured() const { return !app_id_.empty() && !unit_id_.empty(); }

 private:
  int load_steps_;
  int loading_ = 0;  // steps left until the requested advert has loaded; 0 when none is
  bool loaded_ = false, showing_ = false;
  std::deque<engine::AdvertEvent> events_;
  std::string app_id_, unit_id_;
  engine::Image card_;
};

// Paints the house advert card: the game's name over a sunny town, and word that this is a
// short break and how to play on.
engine::Image paint_house_advert_card(int width, int height);

}  // namespace platform
