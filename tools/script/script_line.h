#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace script {

// The lines of a script text, without their line breaks.
std::vector<std::string_view> lines_of(std::string_view text);

// One word of a script line; a text in double quotes is one word, blanks kept.
struct Word {
  std::string text;
  bool quoted = false;
};

struct SplitLine {
  std::vector<Word> words;
  std::string error;  // empty when the line is well formed
};

// Splits a script line into words. `#` outside quotes starts a comment. Inside quotes,
// \" stands for a quote, \\ for a backslash and \n for a line break.
SplitLine split_line(std::string_view line);

// A text in double quotes as a script writes it (the reverse of split_line), for messages.
std::string quote(std::string_view text);

}  // namespace script
