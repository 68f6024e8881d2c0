// The castle defence's schedule, as the design gives it. A cell reads left to right: a kind
// (Z zombie, R red demon, B blue demon, A archer, W wizard) and its lane (1, 2, 3; * any of
// the three; 1/3 the top or the bottom one); a=k sets archerpattern; d=k, or d=j/k drawn
// between two, sets demonbluepattern; "(R* if d=k)" sends a red demon only while
// demonbluepattern is k.
#include "arcade/castle_defence/wave_timeline.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace coinville::wave_timeline {

namespace {

// One row of a wave's table: time is a value of the wave clock, actions the notation that
// parse_cell turns into a list.
struct cell {
  int time;
  const char* actions;
};

// Times must rise within a wave: entries() keeps the rows as written, and at() returns the first
// row with a matching time, so a second row for the same time would never be found there. Things
// that happen together share one cell, like "Z* R*" at 1400.
constexpr cell wave1[] = {
    {100, "Z2"},     {200, "Z1"},  {300, "Z3"},     {400, "Z*"},  {500, "Z*"},  {700, "Z*"},
    {800, "R*"},     {900, "Z*"},  {1000, "R*"},    {1100, "Z*"}, {1200, "R*"}, {1400, "Z* R*"},
    {1500, "R*"},    {1700, "Z* R*"}, {1800, "R*"}, {1900, "Z*"}, {2000, "R*"},
};
constexpr cell wave2[] = {
    {100, "R*"},  {200, "R*"},  {300, "W*"},    {500, "Z*"},  {600, "R*"},  {700, "Z*"},
    {800, "R*"},  {900, "Z*"},  {1000, "Z* R*"}, {1200, "W2"}, {1300, "R*"}, {1400, "Z*"},
    {1500, "W*"}, {1700, "R2"}, {1800, "W1/3"}, {2000, "Z*"}, {2100, "R*"}, {2300, "R*"},
};
constexpr cell wave3[] = {
    {100, "R*"},      {200, "Z* R*"},   {300, "R*"},      {400, "W*"},      {500, "Z2"},
    {600, "Z*"},      {700, "R*"},      {1000, "R* A*"},  {1200, "Z* R*"},  {1300, "W2"},
    {1400, "Z* A1/3"}, {1500, "Z*"},    {1800, "R* A2"},  {1900, "R*"},     {2000, "Z*"},
    {2100, "R*"},     {2200, "a=3 A1"}, {2300, "a=2 A2"}, {2400, "a=1 A3"},
};
constexpr cell wave4[] = {
    {100, "Z* B*"},      {200, "R* B*"},      {400, "R* a=0 A2"}, {500, "W1/3"},
    {600, "Z*"},         {700, "Z* B*"},      {800, "W*"},        {1100, "R*"},
    {1200, "B*"},        {1300, "R2 a=3 A2"}, {1400, "a=2 A1 B*"}, {1500, "a=1 A3"},
    {1800, "Z* B*"},     {1900, "R* B*"},     {2100, "Z* R* B*"}, {2200, "R* B*"},
    {2300, "a=3 A3"},    {2400, "a=2 A1 B*"}, {2500, "a=1 A2"},
};
// A condition can look back to an earlier row: 1900 draws 2 or 3 for demonbluepattern, and the red
// demon of 2100 comes only if 2 was drawn. Moving a d= row therefore changes what the later rows
// test.
constexpr cell wave5[] = {
    {100, "R*"},
    {200, "d=1 B*"},
    {300, "W2"},
    {400, "Z* R* a=0 A1/3"},
    {900, "d=2 B*"},
    {1100, "R*"},
    {1200, "d=3 B*"},
    {1300, "a=3 A2"},
    {1400, "a=2 A3"},
    {1500, "a=1 A1"},
    {1800, "d=0/1 B3 (R* if d=0)"},
    {1900, "d=2/3 B3"},
    {2100, "(R* if d=2)"},
    {2200, "d=1/2 B*"},
    {2300, "(R* if d=1)"},
    {2400, "d=0/1 B1 (R* if d=0)"},
    {2500, "d=2/3 B1"},
    {2700, "(R* if d=2)"},
    {2800, "d=0/1 B3 (R* if d=0)"},
};
// The swordsman comes alone, on the middle lane; his bar comes with him.
constexpr cell wave6[] = {{100, "S2"}};

// A pair of pointers, because the wave tables differ in length.
struct wave_cells {
  const cell* begin;
  const cell* end;
};
// The position in this list is the wave number, which entries() counts from 1.
constexpr wave_cells waves[] = {
    {std::begin(wave1), std::end(wave1)}, {std::begin(wave2), std::end(wave2)},
    {std::begin(wave3), std::end(wave3)}, {std::begin(wave4), std::end(wave4)},
    {std::begin(wave5), std::end(wave5)}, {std::begin(wave6), std::end(wave6)},
};

monster monster_of(char code) {
  switch (code) {
    case 'Z': return monster::zombie;
    case 'R': return monster::red_demon;
    case 'B': return monster::blue_demon;
    case 'A': return monster::archer;
    case 'W': return monster::wizard;
    case 'S': return monster::swordsman;
    default: throw std::invalid_argument("unknown monster in the wave timeline");
  }
}

// "2", "*" or "1/3"; for values "0/1".
std::vector<int> choices_of(std::string_view s) {
  if (s == "*") return {1, 2, 3};
  std::vector<int> out;
  // Each digit is a choice of its own and other characters are skipped: "1/3" gives 1 and 3, "0)"
  // gives 0, and "12" would give 1 and 2, not twelve.
  for (char c : s)
    if (c >= '0' && c <= '9') out.push_back(c - '0');
  if (out.empty()) throw std::invalid_argument("empty choice in the wave timeline");
  return out;
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ') ++j;
    // Trailing spaces leave j equal to i, so no empty word gets out; parse_cell reads word[0] and
    // relies on that.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace

// The actions keep the order of the words: "d=0/1 B3 (R* if d=0)" gives the draw first, then the
// blue demon, then the red one with only_if_demonblue 0.
std::vector<action> parse_cell(std::string_view text) {
  std::vector<action> out;
  const auto w = words(text);
  for (size_t i = 0; i < w.size(); ++i) {
    std::string_view word = w[i];
    if (word.starts_with("a=") || word.starts_with("d=")) {
      out.push_back({.what = word[0] == 'a' ? action::op::set_archerpattern
                                            : action::op::set_demonbluepattern,
                     .choices = choices_of(word.substr(2))});
    } else if (word.starts_with("(")) {
      // "(R*", "if", "d=k)"
      if (i + 2 >= w.size() || w[i + 1] != "if" || !w[i + 2].starts_with("d="))
        throw std::invalid_argument("bad condition in the wave timeline");
      // The letter and lane sit one character further in, behind the bracket. From "d=0)" the
      // value is 0, as choices_of passes over the closing bracket; only the first value of a
      // condition counts.
      out.push_back({.what = action::op::create, .kind = monster_of(word[1]),
                     .choices = choices_of(word.substr(2)),
                     .only_if_demonblue = choices_of(w[i + 2].substr(2)).front()});
      // Skips "if" and "d=k)", which would otherwise be read as words of their own.
      i += 2;
    } else {
      out.push_back({.what = action::op::create, .kind = monster_of(word[0]),
                     .choices = choices_of(word.substr(1))});
    }
  }
  return out;
}

const std::vector<entry>& entries() {
  // Parsed on the first call and kept for the rest of the run, so the pointers at() hands out stay
  // valid. A bad cell throws here, on first use, not at compile time.
  static const std::vector<entry> all = [] {
    std::vector<entry> out;
    int wave = 1;
    for (const wave_cells& cells : waves) {
      for (const cell* c = cells.begin; c != cells.end; ++c)
        out.push_back({wave, c->time, parse_cell(c->actions)});
      ++wave;
    }
    return out;
  }();
  return all;
}

const entry* at(int wave, int time) {
  const auto& all = entries();
  auto e = std::find_if(all.begin(), all.end(),
                        [&](const entry& x) { return x.wave == wave && x.time == time; });
  return e == all.end() ? nullptr : &*e;
}

// Wave 5 gives 2800; a wave with no entries gives 0.
int last_time(int wave) {
  int last = 0;
  for (const entry& e : entries())
    if (e.wave == wave) last = std::max(last, e.time);
  return last;
}

}  // namespace coinville::wave_timeline
