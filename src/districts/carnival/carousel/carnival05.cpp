// carnival05: the balloon holder's four chunks of talk, the carousel's placing and the
// registration of the ride.
#include "core/kinds.h"
#include "districts/carnival/carousel/carousel.h"

namespace coinville {

namespace {

constexpr double man_x = 110, zone_x = 154;

const talk_lines balloon_man_lines = {
    {0, "A  LOT  OF  PEOPLE  SEEM  TO  THINK  I'M  A"},
    {1, "BALLOON  SALESMAN,  BUT  ACTUALLY  I'M"},
    {2, "JUST  HOLDING  ON  TO  THESE  FOR  MY  SON!"},
    {3, &carnival05control_object::next_chunk},
    {4, "SEE  THAT  BOY  ON  THE  MERRY-GO-ROUND?"},
    {5, "THAT'S  MY  SON!"},
    {6, "HE'S  HAVING  A  GREAT  TIME  AT  THIS  CARNIVAL!"},
    {7, &carnival05control_object::next_chunk},
    {8, "ROUND  AND  ROUND  HE  GOES!"},
    {9, "I  DON'T  THINK  HE'S  EVER  GOING  TO"},
    {10, "GET  TIRED  OF  THAT  MERRY-GO-ROUND!"},
    {11, &carnival05control_object::next_chunk},
    {12, "IT  LOOKS  LIKE  I'LL  BE  WAITING"},
    {13, "HERE  FOR  A  LONG  TIME!"},
    {14, "I  DON'T  MIND,  THOUGH!"},
    {15, "I'M  JUST  GLAD  MY  SON'S  ENJOYING  HIMSELF!"},
    {16, &carnival05control_object::end_chat},
};

// Where the ride's pieces start: two horses and the boy's spread round the loop, each with
// its pole.
struct start_place {
  double x, y;
};
constexpr start_place front_horses[] = {{276, 212}, {462, 212}};
constexpr start_place front_poles[] = {{266, 196}, {452, 196}};
constexpr start_place kid_horse{430, 196}, kid_pole{440, 180};

}  // namespace

const talk_lines& carnival05control_object::lines() const { return balloon_man_lines; }

// The end of a chunk: the next talk opens on the next chunk, at a new zone beside him.
void carnival05control_object::next_chunk() {
  end_talk(talk + 1);
  make_talk_zone(*this, zone_x);
}

void carnival05control_object::end_chat() { end_talk(talk); }

void define_carousel(engine::GameDef& def) {
  def.kinds.add_group<carousel_piece>();
  add_kinds<carouselfloor_object, carouselhorsefront_object, carouselhorseback_object,
            kidcarouselhorsefront_object, kidcarouselhorseback_object, carouselpolefront_object,
            carouselpoleback_object, carouselroofside_object, carouselpillar_object, tent_object,
            manballoons_object, carouselcontrol_object, carnival05control_object>(def.kinds);
  define_carousel_art(def);
}

void dress_carnival05(engine::RoomDef& room) {
  room.background = carnival05_backdrop();
  room.place<carouselcontrol_object>(0, 0);
  room.place<carouselfloor_object>(400, 256);
  room.place<carouselpoleback_object>(kid_pole.x, kid_pole.y);
  room.place<kidcarouselhorseback_object>(kid_horse.x, kid_horse.y);
  room.place<carouselpillar_object>(400, 196);
  for (const start_place& p : front_poles) room.place<carouselpolefront_object>(p.x, p.y);
  for (const start_place& p : front_horses) room.place<carouselhorsefront_object>(p.x, p.y);
  room.place<carouselroofside_object>(400, 128);
  room.place<tent_object>(690, 256);
  room.place<manballoons_object>(man_x, 256);
  room.place<block2_object>(zone_x, 260);
}

}  // namespace coinville
