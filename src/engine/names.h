#pragma once
// What happens when the game names a sprite, sound, font or kind that was never defined,
// or defines a name a second time.
#include <stdexcept>
#include <string_view>

namespace engine {

// A name used but never defined, or defined twice: a fault in the game's code.
struct NameError : std::logic_error {
  using std::logic_error::logic_error;
};

// How an unknown name is met. By default it throws a NameError, so that tests and scripted
// runs find a misspelt name wherever play reaches it; the game for the player logs each
// such name once to standard error and goes on without it.
enum class UnknownNames { fail, log_once };
void meet_unknown_names(UnknownNames how);

// Reports `name`, a `what` ("sprite", "sound", "font", "kind", "room") that is not defined.
void unknown_name(std::string_view what, std::string_view name);

// Refuses a second definition of `name`: always throws a NameError.
[[noreturn]] void defined_twice(std::string_view what, std::string_view name);

}  // namespace engine
