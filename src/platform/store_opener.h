#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/services.h"

namespace platform {

// True for an http:// or https:// address with a host and no blanks or control characters:
// the only addresses handed to the desktop's opener.
bool is_web_url(std::string_view url);

// Opens pages with the desktop's URL opener (xdg-open), started directly with an argument
// list (no shell) and not waited for.
class DesktopStoreOpener : public engine::StoreOpener {
 public:
  explicit DesktopStoreOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopStoreOpener() override;
  bool open(const std::string& url) override;

 private:
  void reap_finished();

  std::string program_;
  std::vector<pid_t> children_;  // openers started and not yet reaped
};

}  // namespace platform
