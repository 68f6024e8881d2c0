// The parade past the bench: which animals each of its eight moments sends, by pattern and
// variety, and from where.
#include <array>

#include "core/var_names.h"
#include "districts/park/animal_count/animal_count.h"

namespace coinville {

namespace parade {

namespace {

// One row of the schedule: at a moment, under a variety (0 whatever it is), the animal each
// pattern sends. A bird stands for the moment's flock.
struct Row {
  int moment;
  int variety;
  // Indexed by pattern minus 1, since patterns are numbered from 1 to 4.
  std::array<animal, 4> by_pattern;
};

using enum animal;
constexpr std::array<animal, 4> flock = {bird, bird, bird, bird};

// Several rows of a moment can apply together, and a moment may also send nothing. At moment 6
// with pattern 1, variety 1 sends a dog and a smallfish but variety 2 only the dog; at moment 7,
// variety 2 matches no row.
constexpr Row schedule[] = {
    {0, 1, {duck, pigeon, dog, duck}},
    {0, 2, {fish, smallfish, duck, butterfly}},
    {1, 1, {butterfly, butterfly, smallfish, horse}},
    {1, 0, flock},
    {2, 1, {smallfish, dog, butterfly, smallfish}},
    {2, 2, {horse, duck, pigeon, dog}},
    {3, 0, {pigeon, horse, horse, pigeon}},
    {4, 1, {duck, butterfly, fish, fish}},
    {4, 2, {fish, smallfish, dog, butterfly}},
    {5, 1, {butterfly, fish, smallfish, dog}},
    {5, 0, flock},
    {6, 0, {dog, dog, duck, butterfly}},
    {6, 1, {smallfish, butterfly, butterfly, smallfish}},
    {7, 1, {butterfly, duck, dog, duck}},
};

// What a moment draws before it sends its animals: the size of its flock (none where the
// largest is 0) and whether its variety is drawn anew.
struct Draws {
  int fewest_birds, most_birds;
  bool variety;
};

// Indexed by moment. A flock row needs bird numbers here, and most_birds must not exceed the three
// places in flock_left and flock_right.
constexpr Draws draws[moments] = {
    {0, 0, true}, {1, 3, true}, {0, 0, true}, {0, 0, false},
    {0, 0, true}, {2, 3, true}, {0, 0, true}, {0, 0, true},
};

bool applies(const Row& row, int moment, int variety) {
  return row.moment == moment && (row.variety == 0 || row.variety == variety);
}

// The places of entry by kind, from the left and from the right, and the height.
struct Entry {
  double left_x, right_x, y;
};

constexpr Entry entry_of(animal a) {
  switch (a) {
    case duck: return {-100, 900, 334};
    case fish: return {-100, 900, 340};
    case smallfish: return {-100, 900, 252};
    case dog: return {-100, 900, 280};
    case horse: return {-100, 900, 222};
    case butterfly: return {-100, 900, 150};
    // The pigeon starts at the top edge, just inside the room, because it glides down to the bath
    // instead of crossing level.
    case pigeon: return {2, 798, 0};
    case bird: return {-100, 900, 60};
  }
  return {};
}

constexpr double butterfly_rise = 100, bird_rise = 40;
// The staggered places keep a flock's birds apart. The farthest, -220 and 1020, still lie within
// the -300 and 1100 past which a bird is removed.
constexpr double flock_left[] = {-100, -170, -220}, flock_right[] = {900, 970, 1020};

}  // namespace

// Counts by the same rows that run_moment sends, with the flock size supplied by the caller. An
// empty `only` counts all kinds: moment 1, pattern 4, variety 1 and a flock of 3 give 1 horse + 3
// birds = 4.
int animals_at(int moment, int pattern, int variety, int flock_size, std::optional<animal> only) {
  int n = 0;
  for (const Row& row : schedule) {
    const animal a = row.by_pattern[size_t(pattern - 1)];
    if (applies(row, moment, variety) && (!only || *only == a)) n += a == bird ? flock_size : 1;
  }
  return n;
}

// The caller picks the side through x, and the height comes from the kind. Callers need not count
// what they send: spot_animal::on_create adds to animalcount while exactly one counting control
// exists.
void send(const engine::Instance& by, animal a, double x) {
  const double y = entry_of(a).y;
  switch (a) {
    case duck: by.create<spotduck_object>(x, y); return;
    case fish: by.create<spotfish_object>(x, y); return;
    case smallfish: by.create<spotsmallfish_object>(x, y); return;
    case dog: by.create<spotdog_object>(x, y); return;
    case horse: by.create<spothorse_object>(x, y); return;
    case butterfly:
      by.create<spotbutterfly_object>(x, y + by.random().real(butterfly_rise));
      return;
    case pigeon: by.create<spotpigeon_object>(x, y); return;
    case bird: by.create<spotbird_object>(x, y + by.random().real(bird_rise)); return;
  }
}

}  // namespace parade

void spotpattern_object::bind(engine::VarVisitor& v) {
  v(NAMED(spottime))(NAMED(patternchoice))(NAMED(patternvariety))(NAMED(birdamount))
      (NAMED(horsechoice))(NAMED(butterflychoice))(NAMED(pigeonchoice))(NAMED(dogchoice))
      (NAMED(duckchoice))(NAMED(fishchoice))(NAMED(smallfishchoice))(NAMED(birdchoice));
}

void spotpattern_object::on_create() {
  spottime = challenge_time;
  patternchoice = random().integer(1, 4);
  // Each kind draws its side once, 1 for left and 2 for right, so all ducks of one parade enter
  // from the same side.
  for (double* choice : {&horsechoice, &butterflychoice, &pigeonchoice, &dogchoice, &duckchoice,
                         &fishchoice, &smallfishchoice, &birdchoice})
    *choice = random().integer(1, 2);
  for (int moment = 1; moment < parade::moments; ++moment)
    timer[moment] = moment * parade::moment_steps;
  // Moment 0 has no timer and runs at once, so the pattern and the sides must already be drawn.
  run_moment(0);
}

// The timer's number is the moment's number.
void spotpattern_object::on_timer(int n) {
  if (n >= 1 && n < parade::moments) run_moment(n);
}

void spotpattern_object::run_moment(int moment) {
  using parade::animal;
  const parade::Draws& d = parade::draws[moment];
  // Both draws come before the rows are tested, because applies() reads the variety and the flock
  // loop reads birdamount. Without a draw the earlier value stays: moment 3 keeps moment 2's
  // variety, which its single row ignores.
  if (d.most_birds > 0) birdamount = random().integer(d.fewest_birds, d.most_birds);
  if (d.variety) patternvariety = random().integer(1, 2);
  auto from_left = [&](animal a) {
    switch (a) {
      case animal::duck: return duckchoice == 1;
      case animal::fish: return fishchoice == 1;
      case animal::smallfish: return smallfishchoice == 1;
      case animal::dog: return dogchoice == 1;
      case animal::horse: return horsechoice == 1;
      case animal::butterfly: return butterflychoice == 1;
      case animal::pigeon: return pigeonchoice == 1;
      case animal::bird: return birdchoice == 1;
    }
    return true;
  };
  for (const parade::Row& row : parade::schedule) {
    if (!parade::applies(row, moment, int(patternvariety))) continue;
    const animal a = row.by_pattern[size_t(patternchoice - 1)];
    const bool left = from_left(a);
    if (a == animal::bird) {
      // Bird i takes place i, so a flock of 2 from the left starts at -100 and -170.
      for (int i = 0; i < int(birdamount); ++i)
        parade::send(*this, a, left ? parade::flock_left[i] : parade::flock_right[i]);
    } else {
      const parade::Entry e = parade::entry_of(a);
      parade::send(*this, a, left ? e.left_x : e.right_x);
    }
  }
}

}  // namespace coinville
