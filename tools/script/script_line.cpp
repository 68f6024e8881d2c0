/*
 * Cuts script text into lines and lines into words, and writes text back in quoted form. A
 * malformed line is reported in SplitLine::error and not thrown, so callers must look there before
 * they trust the words, which may hold those read before the mistake.
 */
#include "script/script_line.h"

#include <algorithm>

namespace script {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  // The <= yields a last line even when it is empty: "a\n" gives "a" and "", and an empty text
  // gives one empty line.
  for (size_t begin = 0; begin <= text.size();) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

SplitLine split_line(std::string_view line) {
  SplitLine out;
  size_t i = 0;
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
    } else if (line[i] == '#') {
      break;
    } else if (line[i] == '"') {
      // Made before any character is read, so "" is still a word, though an empty one.
      Word w{"", true};
      for (++i;; ++i) {
        if (i >= line.size()) {
          out.error = "unterminated quoted text";
          return out;
        }
        if (line[i] == '"') break;
        // Other escapes are kept as written: \t stays a backslash and a t.
        if (line[i] == '\\' && i + 1 < line.size()) {
          const char next = line[i + 1];
          if (next == '"' || next == '\\' || next == 'n') {
            w.text += next == 'n' ? '\n' : next;
            ++i;
            continue;
          }
        }
        w.text += line[i];
      }
      ++i;
      // Refuses "a"b, which would otherwise split into two words without a blank.
      if (i < line.size() && !blank(line[i]) && line[i] != '#') {
        out.error = "quoted text must be followed by a blank";
        return out;
      }
      out.words.push_back(std::move(w));
    } else {
      Word w;
      while (i < line.size() && !blank(line[i]) && line[i] != '#' && line[i] != '"') w.text += line[i++];
      if (i < line.size() && line[i] == '"') {
        out.error = "a quote inside a word";
        return out;
      }
      out.words.push_back(std::move(w));
    }
  }
  return out;
}

std::string quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + '"';
}

}  // namespace script
