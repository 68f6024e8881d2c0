/*
 * Checks a web address and starts a separate program to show it. Each child's process id is kept
 * until a later open() or the destructor collects it, so finished openers do not pile up as
 * zombies.
 */
#include "platform/store_opener.h"

#include <algorithm>
#include <cctype>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool is_web_url(std::string_view url) {
  std::string_view rest;
  if (starts_with_nocase(url, "https://"))
    rest = url.substr(8);
  else if (starts_with_nocase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  return std::all_of(url.begin(), url.end(), [](char c) {
    // As unsigned values, bytes above 0x7f pass; as a signed char they would be negative and fail
    // the test.
    const auto u = static_cast<unsigned char>(c);
    return u > ' ' && u != 0x7f;
  });
}

DesktopStoreOpener::~DesktopStoreOpener() { reap_finished(); }

bool DesktopStoreOpener::open(const std::string& url) {
  reap_finished();
  if (!is_web_url(url)) return false;
  std::string program = program_;
  // argv needs writable strings, hence the copies.
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // Success means the opener was started, not that a page appeared.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

// Collects openers that have finished, without waiting for the others.
void DesktopStoreOpener::reap_finished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // Zero means still running and is kept; a collected pid or an error of -1 is erased.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace platform
