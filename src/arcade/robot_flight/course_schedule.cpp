// The course of the robot flight, entry by entry.
#include "arcade/robot_flight/course_schedule.h"

#include <algorithm>

namespace coinville::course_schedule {

namespace {

// These helpers only fill a spawn_at, so that the table below reads as a list of pieces; they
// create nothing in the world.
spawn_at floor(double x, double y) { return {spawn::floor, x, y}; }
spawn_at ceiling(double x, double y) { return {spawn::ceiling, x, y}; }
// The spiders of the course share the height spider_y, so the table gives x alone.
spawn_at spider(double x) { return {spawn::spider, x, spider_y}; }
spawn_at heart(double x, double y) { return {spawn::heart, x, y}; }
// The level travels in the x field and y keeps its default 0, so x must not be taken for a
// position here.
spawn_at speed_up(double level) { return {spawn::speed_up, level}; }
// The four kinds from here on carry no place or value of their own: x and y stay at the default 0.
const spawn_at bat{spawn::bat};
const spawn_at mosquito{spawn::mosquito};
const spawn_at dragon_warning{spawn::dragon_warning};
const spawn_at first_dragon{spawn::first_dragon};

// Times must rise strictly from entry to entry, since at() searches by halving. An entry out of
// order could be missed, and of two entries with one time only the first would be found, so spawns
// that fall together share an entry, as bat, floor and ceiling do at 7250.
const std::vector<entry> course = {
    {10, {ceiling(910, -28)}},
    {180, {floor(906, 256)}},
    {400, {floor(898, 176)}},
    {560, {ceiling(930, 4)}},
    {800, {floor(914, 256), ceiling(914, -76)}},
    {1050, {spider(922)}},
    {1170, {floor(910, 160)}},
    {1400, {heart(932, 310), floor(882, 272), ceiling(898, -44)}},
    {1600, {floor(914, 224), ceiling(898, -92)}},
    {1830, {spider(930)}},
    {1930, {floor(894, 160)}},
    {2700, {speed_up(1)}},
    {2800, {floor(911, 256), ceiling(911, -76)}},
    {2960, {spider(875), heart(977, 90)}},
    {2970, {ceiling(913, -76)}},
    {3030, {floor(909, 176)}},
    {3130, {ceiling(913, 20)}},
    {3210, {floor(897, 224)}},
    {3340, {ceiling(891, 20)}},
    {3400, {floor(919, 272)}},
    {3750, {bat}},
    {3900, {bat}},
    {4050, {bat}},
    {4060, {ceiling(875, 20)}},
    {4160, {floor(895, 160)}},
    {4350, {spider(897)}},
    {4370, {floor(905, 256), ceiling(905, -76)}},
    {4500, {floor(883, 176)}},
    {4610, {floor(873, 272), ceiling(889, -44)}},
    {4690, {heart(939, 310), floor(873, 224), ceiling(889, -92)}},
    {4820, {spider(895)}},
    {4840, {ceiling(871, 20)}},
    {5100, {bat}},
    {5200, {bat}},
    {5400, {speed_up(2), floor(904, 240)}},
    {5440, {ceiling(904, 4)}},
    {5480, {floor(904, 240)}},
    {5560, {spider(900)}},
    {5580, {floor(904, 256), ceiling(904, -76)}},
    {5600, {spider(900)}},
    {5660, {floor(904, 160)}},
    {5740, {floor(888, 272), ceiling(904, -44)}},
    {5750, {heart(962, 310)}},
    {5820, {floor(920, 240)}},
    {5830, {spider(892)}},
    {5870, {ceiling(896, 20)}},
    {6150, {ceiling(912, -28)}},
    {6220, {floor(872, 160)}},
    {6250, {mosquito}},
    {6320, {spider(900)}},
    {6340, {floor(872, 160)}},
    {6670, {mosquito}},
    {6680, {floor(872, 272), ceiling(888, -44)}},
    {6740, {floor(904, 224), ceiling(888, -92)}},
    {6820, {ceiling(872, 20)}},
    {7010, {bat}},
    {7090, {bat}},
    {7170, {bat}},
    {7250, {bat, floor(912, 224), ceiling(896, -92)}},
    {7350, {floor(864, 160)}},
    {7420, {floor(888, 272), ceiling(904, -44)}},
    {7480, {floor(920, 224), ceiling(904, -92)}},
    {7500, {heart(938, 90)}},
    {7580, {spider(900)}},
    {7600, {ceiling(856, 20)}},
    {7650, {floor(880, 192)}},
    {7720, {floor(904, 240), ceiling(904, -60)}},
    {7730, {spider(924)}},
    {7800, {spider(900)}},
    {8100, {speed_up(3), floor(905, 256), ceiling(905, -76)}},
    {8150, {floor(911, 224)}},
    {8200, {ceiling(901, 4)}},
    {8250, {floor(955, 224), ceiling(939, -92)}},
    {8450, {floor(915, 256), ceiling(915, -76)}},
    {8500, {floor(905, 272), ceiling(921, -44), mosquito}},
    {8550, {ceiling(1023, 20)}},
    {8620, {floor(1025, 160)}},
    {8700, {ceiling(881, -76)}},
    {8750, {floor(871, 272), ceiling(887, -44)}},
    {8780, {spider(1085)}},
    {8800, {floor(941, 272), ceiling(957, -44)}},
    {8850, {floor(963, 192)}},
    {8900, {floor(985, 272)}},
    {8940, {ceiling(897, -76)}},
    {8950, {floor(959, 272)}},
    {8980, {heart(907, 310)}},
    {9120, {bat}},
    {9180, {floor(1041, 160)}},
    {9200, {bat}},
    {9280, {ceiling(893, 20)}},
    {9300, {floor(1001, 272)}},
    {9350, {spider(1083)}},
    {9380, {floor(937, 224), ceiling(921, -92)}},
    {9450, {ceiling(907, 20)}},
    {9490, {spider(1119)}},
    {9520, {floor(989, 240), ceiling(989, -60)}},
    {9580, {floor(1025, 160)}},
    {9670, {ceiling(895, 20)}},
    {9720, {floor(965, 160)}},
    {9780, {spider(1173)}},
    {9790, {floor(1063, 256), ceiling(1063, -76)}},
    {9830, {spider(1179)}},
    {9900, {floor(865, 160)}},
    {10200, {dragon_warning}},
    {10400, {first_dragon}},
};

}  // namespace

// The span views the constant table without a copy, so it stays valid as long as the table does.
std::span<const entry> entries() { return course; }

// Matches the time exactly, without rounding or catching up: a counter that jumped from 9 to 11
// would miss the entry at 10. Asking twice for one time gives the same entry twice, so running it
// once is up to the caller.
const entry* at(double robottime) {
  // Finds the first entry not earlier than robottime: 400 lands on the entry of 400, 401 on that
  // of 560, and 10401 on the end.
  auto it = std::lower_bound(course.begin(), course.end(), robottime,
                             [](const entry& e, double t) { return e.time < t; });
  // The test against end() has to come first, because there is no entry to read there.
  return it != course.end() && it->time == robottime ? &*it : nullptr;
}

}  // namespace coinville::course_schedule
