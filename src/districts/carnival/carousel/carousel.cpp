// The carousel's moving pieces and the hero's ride on it.
#include "districts/carnival/carousel/carousel.h"

#include "core/hero.h"
#include "core/named.h"
#include "core/still_picture.h"
#include "core/text.h"
#include "core/var_names.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double piece_animation = 0.1;  // frames per step
constexpr double hero_back_x = 400, hero_back_y = 256;
// The back pole's turn is at x 268, so 270 is one 2 px step before it.
constexpr double back_pole_turns_front_at = 270;

// Drawn from back to front: the back pieces, the pillar, the front pieces, the roof.
constexpr double back_depth = 20, front_depth = -5;

// Each end must lie a multiple of 2 px from where the piece starts, or the position tests miss it.
// A front horse starting at (276, 212) runs to x 540, jumps to 532, climbs to y 196 and makes its
// back horse at (524, 196). That one runs to 260, jumps to 268, drops to 212 and makes a front
// horse at (276, 212), closing the loop.
constexpr loop_side horse_front{.turn_x = 540, .jump = -8, .edge_vspeed = -2, .end_y = 196,
                                .next_dx = -8, .next_dy = 0, .side_hspeed = 2};
constexpr loop_side horse_back{.turn_x = 260, .jump = 8, .edge_vspeed = 2, .end_y = 212,
                               .next_dx = 8, .next_dy = 0, .side_hspeed = -2};
// Poles take a slightly different path but keep time with the horses: 133 moves along the side and
// 7 up the edge, against a horse's 132 and 8, so both hand over after 140. Changing one path alone
// would let horses and poles drift apart.
constexpr loop_side pole_front{.turn_x = 532, .jump = 0, .edge_vspeed = -2, .end_y = 182,
                               .next_dx = 2, .next_dy = -2, .side_hspeed = 2};
constexpr loop_side pole_back{.turn_x = 268, .jump = 0, .edge_vspeed = 2, .end_y = 194,
                              .next_dx = -2, .next_dy = 2, .side_hspeed = -2};

// The floor holds the ride state that the horses share; callers must cope with a null result when
// the room has no floor.
carouselfloor_object* floor_of(const engine::Instance& by) {
  return by.first<carouselfloor_object>();
}

// The starting frame is a parameter so that a change of picture in mid-ride can carry on from the
// current frame.
void show_playing(engine::Instance& piece, std::string_view picture, double from_frame) {
  piece.set_sprite(picture);
  piece.frame = from_frame;
  piece.image_speed = piece_animation;
}

}  // namespace

// ---------------------------------------------------------------- the floor

carouselfloor_object::carouselfloor_object() { depth = 30; }

void carouselfloor_object::on_create() {
  horsechange = 0;
  horseswap = 0;
  show_still(*this, "carouselfloor_sprite");
}

// The hero made here does not take this press: he comes to life after the key phase's
// handlers were chosen, so he cannot mount again at once.
void carouselfloor_object::on_key_pressed(engine::Key k) {
  // While horsechange is still 1 no horse has taken the hero yet, so the press is ignored and he
  // can't get off before he is carried.
  if (k != engine::Key::fire || horsechange != 2) return;
  horsechange = 0;
  create<hero_object>(hero_back_x, hero_back_y);
  each<carousel_piece>([](carousel_piece& piece) { piece.drop_rider(); });
}

void carouselfloor_object::bind(engine::VarVisitor& v) { v(NAMED(horsechange))(NAMED(horseswap)); }

// ---------------------------------------------------------------- the pieces

carousel_piece::carousel_piece(piece_kind kind) : kind_(kind) {
  // Larger depths are drawn first: floor 30, back pieces 20, pillar 10, front pieces -5, roof -20.
  depth = kind.front ? front_depth : back_depth;
}

void carousel_piece::on_create() {
  horseturn = 0;
  show_playing(*this, kind_.pictures.side, 0);
  hspeed = kind_.path.side_hspeed;
  vspeed = 0;
  // The horse that carried the rider round the edge has handed him on to this one.
  carouselfloor_object* floor = floor_of(*this);
  // Only a horse on the side named by horseswap claims the rider: 2 for a new front horse, 1 for a
  // new back one. Clearing the flag afterwards keeps later horses from claiming him too.
  if (!rideable() || !floor || floor->horseswap != (kind_.front ? 2 : 1)) return;
  show_playing(*this, kind_.pictures.ridden_side, 0);
  floor->horseswap = 0;
}

bool carousel_piece::ridden() const {
  // No separate flag records the rider: the picture shown is the state, so any change of picture
  // must choose between the plain and ridden versions.
  return rideable() && (shows(kind_.pictures.ridden_side) || shows(kind_.pictures.ridden_edge));
}

void carousel_piece::on_step() {
  const loop_side& path = kind_.path;
  // The horseturn test matters for poles, whose jump is 0: they stay at turn_x all along the edge
  // and would otherwise take this branch every step and never reach the end.
  if (horseturn == 0 && engine::near(x, path.turn_x)) {
    horseturn = 1;
    const bool carrying = ridden();
    set_sprite(carrying ? kind_.pictures.ridden_edge : kind_.pictures.edge);
    // Horses hold frame 0 along the edge, while poles go on playing.
    if (!kind_.pole) {
      frame = 0;
      image_speed = 0;
    }
    x += path.jump;
    hspeed = 0;
    vspeed = path.edge_vspeed;
  } else if (horseturn == 1 && engine::near(y, path.end_y)) {
    horseturn = 2;
    // The flag has to be set before the successor is made, because the new horse looks for it in
    // on_create.
    if (ridden()) hand_on_rider();
    create_named(*this, kind_.successor, x + path.next_dx, y + path.next_dy);
    destroy();
    // Leaving here keeps a horse that has just been removed from taking a newly mounted hero.
    return;
  }
  if (kind_.pole && !kind_.front && engine::near(x, back_pole_turns_front_at))
    set_sprite(kind_.pictures.edge);
  take_rider_if_mounting();
}

// The first plain horse at the front to look, after the hero has just mounted, carries him.
void carousel_piece::take_rider_if_mounting() {
  carouselfloor_object* floor = floor_of(*this);
  // If no plain horse is at the front, horsechange stays 1 and the hero waits. With the room's two
  // horses starting at x 276 and 462, 93 moves apart in a loop of 280, that gap lasts about 47
  // steps.
  if (!rideable() || !kind_.front || !floor || floor->horsechange != 1) return;
  // Set at once, so that a second front horse looking in the same step doesn't take him as well.
  floor->horsechange = 2;
  const bool on_edge = shows(kind_.pictures.edge);
  show_playing(*this, on_edge ? kind_.pictures.ridden_edge : kind_.pictures.ridden_side, frame);
}

void carousel_piece::hand_on_rider() const {
  if (carouselfloor_object* floor = floor_of(*this)) floor->horseswap = kind_.front ? 1 : 2;
}

void carousel_piece::drop_rider() {
  if (!rideable()) return;
  // The frame is kept so the horse's motion doesn't skip; on the edge the plain picture stands
  // still, as it does after an ordinary turn.
  if (shows(kind_.pictures.ridden_side)) show_playing(*this, kind_.pictures.side, frame);
  if (shows(kind_.pictures.ridden_edge)) show_still(*this, kind_.pictures.edge);
}

void carousel_piece::bind(engine::VarVisitor& v) { v(NAMED(horseturn)); }

carouselhorsefront_object::carouselhorsefront_object()
    : carousel_piece({horse_front,
                      {"carouselhorseright_sprite", "carouselhorseup_sprite",
                       "herocarouselhorseright_sprite", "herocarouselhorseup_sprite"},
                      "carouselhorseback_object"}) {}

carouselhorseback_object::carouselhorseback_object()
    : carousel_piece({horse_back,
                      {"carouselhorseleft_sprite", "carouselhorsedown_sprite",
                       "herocarouselhorseleft_sprite", "herocarouselhorsedown_sprite"},
                      "carouselhorsefront_object", false}) {}

// Leaving out the ridden pictures makes rideable() false, so the boy's horses follow the same path
// but never take or hand on the hero.
kidcarouselhorsefront_object::kidcarouselhorsefront_object()
    : carousel_piece({horse_front, {"kidcarouselhorseright_sprite", "kidcarouselhorseup_sprite"},
                      "kidcarouselhorseback_object"}) {}

kidcarouselhorseback_object::kidcarouselhorseback_object()
    : carousel_piece({horse_back, {"kidcarouselhorseleft_sprite", "kidcarouselhorsedown_sprite"},
                      "kidcarouselhorsefront_object", false}) {}

carouselpolefront_object::carouselpolefront_object()
    : carousel_piece({pole_front, {"carouselpolefront_sprite", "carouselpolefront_sprite"},
                      "carouselpoleback_object", true, true}) {}

// The edge picture is the front pole's, so the pole already looks like its successor while it
// comes down the left edge.
carouselpoleback_object::carouselpoleback_object()
    : carousel_piece({pole_back, {"carouselpoleback_sprite", "carouselpolefront_sprite"},
                      "carouselpolefront_object", false, true}) {}

// ---------------------------------------------------------------- fixed parts and prompt

carouselroofside_object::carouselroofside_object()
    : looping_picture("carouselroofside_sprite", 0, 0.5) {
  depth = -20;
}

carouselpillar_object::carouselpillar_object() : looping_picture("carouselpillar_sprite", 0, 0.25) {
  depth = 10;
}

tent_object::tent_object() : looping_picture("tent_sprite", 0, 0.5) {}

manballoons_object::manballoons_object() : looping_picture("manballoons_sprite", 0, 0.1) {}

carouselcontrol_object::carouselcontrol_object() { depth = text_depth; }

void carouselcontrol_object::on_draw(engine::Canvas& c) {
  const carouselfloor_object* floor = floor_of(*this);
  // The prompt depends on a hero_object touching the floor, not on horsechange.
  if (floor && floor->touching<hero_object>()) draw_outlined_text(c, *this, 10, 2, "PRESS  E  TO  INTERACT");
}

}  // namespace coinville
