#pragma once
// city07, the right end of the city: a building site closes the road. Its road worker says
// so once; two site men take turns at work, a worker climbs out of a hole now and then, and
// a man drills.
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

class city07control_object : public talk_controller {
  COINVILLE_KIND(city07control_object)

 public:
  double sitemen = 0;  // who works first: 1 the small man, 2 the tall one

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void end_road_talk();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The two site men, resting (frame 0, still) or working, as the controller says.
class siteman : public engine::Instance {
  COINVILLE_KIND(siteman)

 public:
  void on_create() override;
  void work();
  void rest();

 protected:
  siteman(const char* picture, int number) : picture_(picture), number_(number) {}

 private:
  const char* picture_;
  int number_;  // the controller's `sitemen` when this man works first
};
class sitemansmall_object : public siteman {
  COINVILLE_KIND(sitemansmall_object)

 public:
  sitemansmall_object() : siteman("sitemansmall_sprite", 1) {}
};
class sitemantall_object : public siteman {
  COINVILLE_KIND(sitemantall_object)

 public:
  sitemantall_object() : siteman("sitemantall_sprite", 2) {}
};

// The worker in the hole: he climbs out, looks both ways and climbs back in.
class sitemanwork_object : public engine::Instance {
  COINVILLE_KIND(sitemanwork_object)

 public:
  static constexpr double down_y = 374, up_y = 330;
  double directionlook = 0;  // 1 looks to frame 0 first, 2 to frame 2 first

  sitemanwork_object() { depth = 15; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;  // only what stands out of the hole
  void bind(engine::VarVisitor& v) override;
};

// The man with the drill: drilling, then looking about, then drilling again.
class sitemandrill_object : public engine::Instance {
  COINVILLE_KIND(sitemandrill_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The road worker who explains the closed road.
class roadworker_object : public engine::Instance {
  COINVILLE_KIND(roadworker_object)

 public:
  void on_create() override;
};

void define_road_site(engine::GameDef& def);
void lay_out_city07(engine::RoomDef& room);

}  // namespace coinville
