#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Calls visit(line, index) for every '\n'-separated line of a text, empty ones included.
template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
  int index = 0;
  for (size_t start = 0;; ++index) {
    size_t end = text.find('\n', start);
    visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), index);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

}  // namespace engine
