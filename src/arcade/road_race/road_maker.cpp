// The road maker: the road table run entry by entry, with each entry's spawn placed from
// the road's position as it stands once the entry's piece is laid.
#include "arcade/road_race/road.h"
#include "arcade/road_race/road_table.h"
#include "arcade/road_race/vehicles.h"

namespace coinville {

namespace {

// Counts steps and runs one table entry every 20, laying a road piece and then whatever the entry
// places on it. The maker's xroad and xcar carry the road's position from entry to entry, and a
// bend or a crossing moves both by the same amount. The piece shifts them itself while it is being
// created, so the spawn has to come after it.
constexpr double steps_per_entry = 20;

using road_table::spawn;

// Picks a lane of the entry's width and returns a place in it.
double lane_x(vgroadmaker_object& maker, road_table::width lanes) {
  // Wide road uses lanes 1 to 3 and narrow road 4 to 6: a roll of 2 gives lane 3 or lane 6.
  maker.carposition = (lanes == road_table::width::wide ? 1 : 4) + maker.random().integer(0, 2);
  const road_table::lane_band band = road_table::lane(int(maker.carposition));
  return maker.xcar + band.offset + maker.random().real(band.width);
}

void lay_water_crossing(vgroadmaker_object& maker, const road_table::entry& e) {
  const bool wide = e.lanes == road_table::width::wide;
  maker.create<vgwater_object>(0, road_table::piece_y);
  if (wide) maker.create<vgwaterroadwidedown_object>(maker.xroad, road_table::piece_y);
  else maker.create<vgwaterroadnarrowdown_object>(maker.xroad, road_table::piece_y);
  // The lower end is already laid at the old x; moving both values here places the upper end, and
  // all later road, to the side by the entry's amount.
  maker.xroad += e.amount;
  maker.xcar += e.amount;
  if (wide) maker.create<vgwaterroadwideup_object>(maker.xroad, road_table::piece_y);
  else maker.create<vgwaterroadnarrowup_object>(maker.xroad, road_table::piece_y);
}

void place_spawn(vgroadmaker_object& maker, const road_table::entry& e) {
  switch (e.what) {
    case spawn::none: break;
    case spawn::cpu_car:
      maker.create<vgcarcpu_object>(lane_x(maker, e.lanes), road_table::vehicle_y);
      break;
    case spawn::motorbike:
      maker.create<vgbikecpu_object>(lane_x(maker, e.lanes), road_table::vehicle_y);
      break;
    case spawn::fast_car:
      maker.create<vgcarfastcpu_object>(lane_x(maker, e.lanes), road_table::fast_car_y);
      break;
    case spawn::ramp_three:
      maker.rampposition = maker.random().integer(1, 3);
      // Positions 1, 2 and 3 give one spacing left of the centre, the centre itself, and one
      // spacing right.
      maker.create<vgramp_object>(maker.xcar + (maker.rampposition - 2) * road_table::ramp_spacing,
                                  road_table::ramp_y);
      break;
    case spawn::ramp_single: maker.create<vgramp_object>(maker.xcar, road_table::ramp_y); break;
    case spawn::water: lay_water_crossing(maker, e); break;
    case spawn::ice: maker.create<vgice_object>(maker.xcar + e.amount, road_table::vehicle_y); break;
    case spawn::train:
      maker.train = e.direction;
      maker.create<vgtraintracks_object>(0, road_table::piece_y);
      // For a train the amount is an x of its own, not an offset from the road centre as it is for
      // ice.
      maker.create<vgtrain_object>(e.amount, road_table::piece_y);
      break;
  }
}

}  // namespace

void vgroadmaker_object::on_create() {
  count = -2;
  maker = 0;
  xroad = 0;
  xcar = 400;
}

void vgroadmaker_object::on_step() {
  count += 1;
  // Starting at -2, the count first reaches 20 on the 22nd step; later entries follow every 20. It
  // holds whole numbers, so the exact comparison is sound.
  if (count != steps_per_entry) return;
  maker += 1;
  count = 0;
  const road_table::entry* e = road_table::at(maker);
  // Past the end of the table nothing more is laid, though the counters run on.
  if (!e) return;
  // Must be set before the piece is created, since the piece and its markings read it to choose
  // their pictures and the shift.
  road = e->road;
  create<vgroad_object>(xroad, road_table::piece_y);  // moves the road on a bend
  place_spawn(*this, *e);
}

}  // namespace coinville
