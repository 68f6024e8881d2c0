#pragma once
// The carousel of carnival05: its horses, the boy's horse and its poles running round a flat
// loop (right along the front, up the right edge, left along the back, down the left edge),
// each piece handing over to the piece of the other side at an edge; the floor that holds
// the hero's ride; the roof and the pillar; and the balloon holder beside it, whose son
// rides the boy's horse.
#include <string_view>

#include "core/scenery/looping.h"
#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// The ride's floor: holds the hero's ride, and lets him off on the next press of fire.
class carouselfloor_object : public engine::Instance {
  COINVILLE_KIND(carouselfloor_object)

 public:
  double horsechange = 0;  // 0 nobody riding, 1 just mounted, 2 a horse carries him
  double horseswap = 0;    // 1 (2): the horse that carried him has just turned to the back (front)

  carouselfloor_object();
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void bind(engine::VarVisitor& v) override;
};

// One side of the loop as a piece runs it: where it turns onto the edge (and how far it
// jumps there), its motion along the edge, where the edge ends and where the piece of the
// other side starts, relative to it.
struct loop_side {
  double turn_x, jump, edge_vspeed, end_y, next_dx, next_dy;
  double side_hspeed;  // +2 along the front, -2 along the back
};

// The pictures of a piece on its side and on the edge it turns onto, plain and, for the
// horses the hero rides, with him on it.
struct piece_pictures {
  std::string_view side, edge;
  std::string_view ridden_side, ridden_edge;  // empty: nobody rides it
};

// A moving piece of the ride. It moves 2 px per step and tests its own position for exact
// values: along its side, then along the edge, then (done) it makes the piece of the other
// side and removes itself. A horse the hero can ride takes him at the front when he has just
// mounted, and hands him on to its successor at an edge.
class carousel_piece : public engine::Instance {
  COINVILLE_KIND(carousel_piece)

 public:
  double horseturn = 0;  // 0 along the side, 1 along the edge, 2 done

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
  // The rider has got off: the plain picture of the same phase.
  void drop_rider();

 protected:
  struct piece_kind {
    loop_side path;
    piece_pictures pictures;
    std::string_view successor;  // the kind of the other side's piece
    bool front = true;
    bool pole = false;  // plays through the edges; a back pole shows the front picture early
  };
  explicit carousel_piece(piece_kind kind);

 private:
  void take_rider_if_mounting();
  void hand_on_rider() const;
  bool rideable() const { return !kind_.pictures.ridden_side.empty(); }
  bool ridden() const;

  piece_kind kind_;
};

class carouselhorsefront_object : public carousel_piece {
  COINVILLE_KIND(carouselhorsefront_object)

 public:
  carouselhorsefront_object();
};

class carouselhorseback_object : public carousel_piece {
  COINVILLE_KIND(carouselhorseback_object)

 public:
  carouselhorseback_object();
};

class kidcarouselhorsefront_object : public carousel_piece {
  COINVILLE_KIND(kidcarouselhorsefront_object)

 public:
  kidcarouselhorsefront_object();
};

class kidcarouselhorseback_object : public carousel_piece {
  COINVILLE_KIND(kidcarouselhorseback_object)

 public:
  kidcarouselhorseback_object();
};

class carouselpolefront_object : public carousel_piece {
  COINVILLE_KIND(carouselpolefront_object)

 public:
  carouselpolefront_object();
};

class carouselpoleback_object : public carousel_piece {
  COINVILLE_KIND(carouselpoleback_object)

 public:
  carouselpoleback_object();
};

// The ride's roof edge with its bulbs, its centre pillar, a tent beside it, and the man
// holding balloons: pictures that only play.
class carouselroofside_object : public looping_picture {
  COINVILLE_KIND(carouselroofside_object)

 public:
  carouselroofside_object();
};

class carouselpillar_object : public looping_picture {
  COINVILLE_KIND(carouselpillar_object)

 public:
  carouselpillar_object();
};

class tent_object : public looping_picture {
  COINVILLE_KIND(tent_object)

 public:
  tent_object();
};

class manballoons_object : public looping_picture {
  COINVILLE_KIND(manballoons_object)

 public:
  manballoons_object();
};

// "PRESS  E  TO  INTERACT" while the hero stands on the ride's floor.
class carouselcontrol_object : public engine::Instance {
  COINVILLE_KIND(carouselcontrol_object)

 public:
  carouselcontrol_object();
  void on_draw(engine::Canvas& c) override;
};

// ---------------------------------------------------------------- carnival05

// The man holding balloons for his son on the carousel; he tells four chunks, one a talk.
class carnival05control_object : public talk_controller {
  COINVILLE_KIND(carnival05control_object)

 public:
  void next_chunk();  // the rows' actions
  void end_chat();

 protected:
  const talk_lines& lines() const override;
};

void define_carousel(engine::GameDef& def);
void define_carousel_art(engine::GameDef& def);
engine::BackgroundPainter carnival05_backdrop();
// The ride, the balloon holder and his first talk zone in carnival05.
void dress_carnival05(engine::RoomDef& room);

}  // namespace coinville
