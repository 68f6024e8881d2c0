#include "districts/zoo/vine_climb/screens.h"

#include <algorithm>
#include <cmath>

#include "core/title/title.h"
#include "districts/zoo/vine_climb/climb_art.h"
#include "districts/zoo/vine_climb/vine_climb.h"

namespace coinville::climb {

namespace {

// The hops a climber can make: a hop carries him 4 px per step, and after the 20 steps in
// which he passes vines he catches the next one; further than 120 px he comes down too low.
constexpr double shortest_hop = 80, longest_hop = 120;
constexpr double outer_reach = 360;  // the outer vines reach below the lowest hang place
constexpr double inner_reach = 260;  // an inner vine is caught by a hop from y 180
constexpr double coconut_clearance = 12;
constexpr double coconut_columns[] = {220, 340, 460, 580};

// The first screen is entered from the right and left by the leftmost vine; the screens
// after it alternate, and from the fourth on the columns between the vines drop coconuts.
const std::array<Screen, screens> six_screens = {{
    {.vines = {{160, 380}, {260, 300}, {360, 340}, {440, 280}, {540, 320}, {640, 400}},
     .flowers = {{260, 180, false}, {440, 120, true}, {540, 170, false}},
     .coconuts = false},
    {.vines = {{160, 380}, {280, 320}, {380, 300}, {480, 330}, {560, 290}, {640, 380}},
     .flowers = {{280, 140, false}, {480, 220, true}, {640, 120, false}},
     .coconuts = false},
    {.vines = {{160, 380}, {240, 300}, {340, 320}, {440, 260}, {540, 330}, {640, 380}},
     .flowers = {{240, 120, true}, {340, 250, false}, {440, 100, true}, {540, 190, false}},
     .coconuts = false},
    {.vines = {{160, 380}, {280, 330}, {400, 290}, {520, 340}, {640, 380}},
     .flowers = {{280, 150, false}, {400, 250, true}, {520, 120, false}, {640, 230, true}},
     .coconuts = true},
    {.vines = {{160, 380}, {280, 300}, {400, 340}, {520, 280}, {640, 380}},
     .flowers = {{160, 140, true}, {280, 240, false}, {400, 110, true}, {520, 200, false},
                 {640, 130, true}},
     .coconuts = true},
    {.vines = {{160, 380}, {280, 340}, {400, 300}, {520, 330}, {640, 380}},
     .flowers = {{160, 110, false}, {280, 200, true}, {280, 310, true}, {400, 150, true},
                 {520, 230, false}, {640, 100, true}},
     .coconuts = true},
}};

// zoo05's vines, left of the hero's wall: the walker's first jump from x 432 catches the
// rightmost, each hop lifts him higher, and from the leftmost (its hang place at x 150) he
// leaps off the left edge high enough to reach the first screen's rightmost vine.
constexpr Vine zoo05_vines[] = {{134, 180}, {200, 220}, {300, 260}, {400, 300}};
constexpr double keeper_flower_x = 300, keeper_flower_y = 160;

std::string two_digits(int n) {
  std::string digits(1, char('0' + n / 10));
  digits += char('0' + n % 10);
  return digits;
}

// A fault's words with the place it names.
std::string fault(std::string words, double x, std::string after = "") {
  words += std::to_string(int(x));
  words += after;
  return words;
}

void place_vines(engine::RoomDef& room, std::span<const Vine> vines) {
  for (const Vine& v : vines) room.place<vine_object>(v.x, v.foot);
}

engine::RoomDef screen_room_def(int screen, const Screen& s) {
  engine::RoomDef room{.name = screen_room(screen), .background = climb_art::screen_backdrop(screen)};
  place_vines(room, s.vines);
  for (const Flower& f : s.flowers) {
    // The first screen's flowers wait, still, for the end of "GET  READY".
    if (screen == 1 && f.starts_open) room.place<flowerredintro2_object>(f.x, f.y);
    else if (screen == 1) room.place<flowerredintro1_object>(f.x, f.y);
    else if (f.starts_open) room.place<flowerred2_object>(f.x, f.y);
    else room.place<flowerred1_object>(f.x, f.y);
  }
  if (s.coconuts) room.place<coconutcontrol_object>(0, 0);
  return room;
}

}  // namespace

std::string screen_room(int screen) {
  std::string name = "climb";
  name += two_digits(screen);
  return name;
}

const std::array<Screen, screens>& course() { return six_screens; }

std::vector<std::string> faults_of(const Screen& s) {
  std::vector<std::string> faults;
  if (s.vines.size() < 2 || s.vines.front().x != left_vine_x || s.vines.back().x != right_vine_x)
    faults.push_back("the outer vines are not at x 160 and x 640");
  else if (s.vines.front().foot < outer_reach || s.vines.back().foot < outer_reach)
    faults.push_back("an outer vine does not reach down to the lowest hang place");
  for (size_t i = 1; i < s.vines.size(); ++i) {
    const double gap = s.vines[i].x - s.vines[i - 1].x;
    if (gap < shortest_hop || gap > longest_hop)
      faults.push_back(fault("no hop spans the gap left of the vine at x ", s.vines[i].x));
    if (s.vines[i].foot < inner_reach)
      faults.push_back(fault("the vine at x ", s.vines[i].x, " is too short"));
  }
  if (s.flowers.empty()) faults.push_back("no flower grows on the screen");
  for (const Flower& f : s.flowers) {
    const auto on = std::find_if(s.vines.begin(), s.vines.end(),
                                 [&](const Vine& v) { return v.x == f.x && f.y < v.foot; });
    if (on == s.vines.end() || f.y < top_y || f.y > bottom_y)
      faults.push_back(fault("a flower at x ", f.x, " grows on no vine within reach"));
  }
  if (s.coconuts)
    for (const Vine& v : s.vines)
      for (double column : coconut_columns)
        if (std::fabs(v.x - column) < coconut_clearance)
          faults.push_back("a vine hangs in a coconut column");
  return faults;
}

std::vector<engine::RoomDef> climb_rooms() {
  std::vector<engine::RoomDef> rooms;
  for (int screen = 1; screen <= screens; ++screen)
    rooms.push_back(screen_room_def(screen, six_screens[size_t(screen - 1)]));
  rooms.push_back(engine::RoomDef{.name = fall_room, .background = climb_art::fall_backdrop()});
  return rooms;
}

void dress_zoo05(engine::RoomDef& zoo05) {
  zoo05.background = [street = zoo05.background](engine::Image& img) {
    if (street) street(img);
    climb_art::paint_zoo05_canopy(img);
  };
  place_vines(zoo05, zoo05_vines);
  zoo05.place<flowerredintro2_object>(keeper_flower_x, keeper_flower_y);
}

}  // namespace coinville::climb
