#pragma once
#include <optional>
#include <string>

namespace engine {

// Opens a web page (the game's page in the store) in the desktop's browser.
struct StoreOpener {
  virtual ~StoreOpener() = default;
  // Starts opening `url` without waiting for it; false when it was refused or could not start.
  virtual bool open(const std::string& url) = 0;
};

// An answer of the advertising service, polled by the game.
struct AdvertEvent {
  enum class Type { loaded, closed };
  Type type = Type::loaded;
  bool success = true;  // for `loaded`: whether the advert could be loaded
};

// Full-screen adverts between scenes: one is requested, loads in the background, and is
// shown when the game chooses; the answers come later as events.
struct AdvertService {
  virtual ~AdvertService() = default;
  virtual void initialise(const std::string& app_id, const std::string& unit_id) = 0;
  virtual void request() = 0;     // start loading an advert
  virtual bool ready() const = 0; // one is loaded and not yet shown
  virtual void show() = 0;        // shows the loaded advert; nothing when none is ready
  virtual std::optional<AdvertEvent> poll() = 0;  // the next answer, oldest first
};

// What the platform offers the game beyond the runtime. Any pointer may be null (headless
// runs have none): the game then does without.
struct Services {
  StoreOpener* store = nullptr;
  AdvertService* adverts = nullptr;
  std::string store_url;           // the address of the game's store page
  std::string advert_app_id;       // the advertising identifiers, as configured
  std::string advert_unit_id;
  bool touch_pad_visible = false;  // draw the on-screen pad (touch screens)
};

}  // namespace engine
