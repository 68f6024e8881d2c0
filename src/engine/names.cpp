/*
 * Turns a bad name into a NameError or, for unknown names under log_once, a single line on
 * standard error. The mode is shared by the whole program; defined_twice throws whatever it is.
 */
#include "engine/names.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

std::atomic<UnknownNames> meeting{UnknownNames::fail};

std::string quoted(std::string_view what, std::string_view name, std::string_view problem) {
  return std::string(what) + " \"" + std::string(name) + "\" " + std::string(problem);
}

}  // namespace

void meet_unknown_names(UnknownNames how) { meeting = how; }

void unknown_name(std::string_view what, std::string_view name) {
  const std::string message = quoted(what, name, "is not defined");
  if (meeting == UnknownNames::fail) throw NameError(message);
  static std::mutex guard;
  static std::set<std::string> logged;
  const std::lock_guard lock(guard);
  // Keyed by the whole message, so a sprite and a sound of the same name are each logged.
  if (logged.insert(message).second) std::fprintf(stderr, "coinville: %s\n", message.c_str());
}

void defined_twice(std::string_view what, std::string_view name) {
  throw NameError(quoted(what, name, "is defined twice"));
}

}  // namespace engine
