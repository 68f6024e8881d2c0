#pragma once
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/kind.h"
#include "engine/vars.h"

namespace engine {

class World;
class Random;
struct KindInfo;
using InstanceId = int;
inline constexpr InstanceId no_instance = -1;
inline constexpr int timer_count = 12;
class Instance;

// An instance's twelve timers. A timer is set by the number of steps that should pass
// until its handler runs, and the world keeps that time whenever it is set: during the
// timer phase it adds the step that the phase would still take off a timer it has yet to
// count in the same step. Reading gives the count as it stands.
class Timers {
 public:
  class Timer {
   public:
    operator double() const { return owner_.steps_[n_]; }
    Timer& operator=(double steps) {  // 0 or less switches it off
      owner_.set(n_, steps);
      return *this;
    }
    Timer& operator=(const Timer& other) { return *this = double(other); }

   private:
    friend class Timers;
    Timer(Timers& owner, int n) : owner_(owner), n_(n) {}
    Timers& owner_;
    int n_;
  };

  explicit Timers(Instance& owner) : owner_(owner) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  Timer operator[](int n) { return Timer(*this, n); }
  double operator[](int n) const { return steps_[n]; }
  void switch_off_all() {
    for (double& t : steps_) t = 0;
  }

 private:
  friend class World;
  void set(int n, double steps);  // defined in world.h
  Instance& owner_;
  double steps_[timer_count] = {};  // above 0: counting down; 0 or less: off
};

// The base of every object kind. Handlers are virtual with empty defaults; a kind
// overrides what it uses. Built-in state is public, as game code reads and writes it
// directly. Instances refer to each other by id, never by a pointer kept across steps.
class Instance {
 public:
  Instance() = default;
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // ---- built-in state
  double x = 0, y = 0, xprevious = 0, yprevious = 0, xstart = 0, ystart = 0;
  double hspeed = 0, vspeed = 0;
  double gravity = 0, gravity_direction = 270;  // degrees, 270 is down
  double friction = 0;
  SpriteId sprite = no_sprite;
  SpriteId mask = no_sprite;  // collision mask picture; no_sprite uses `sprite`
  double frame = 0, image_speed = 1;
  double xscale = 1, yscale = 1, angle = 0, alpha = 1;
  Color blend = white;
  double depth = 0;
  bool visible = true, persistent = false, solid = false;
  Timers timer{*this};

  // Speed and direction are the horizontal and vertical speed seen in polar form
  // (degrees, counter-clockwise, 0 is right, 90 is up).
  double speed() const;
  double direction() const;
  void set_speed(double s);
  void set_direction(double degrees);
  void set_motion(double degrees, double s);
  void move_towards(double tx, double ty, double s);  // sets the motion towards a point

  // ---- handlers
  virtual void on_create() {}
  virtual void on_step() {}
  virtual void on_timer(int /*n*/) {}
  virtual void on_draw(Canvas& c) { draw_self(c); }  // default: the sprite as it stands
  virtual void on_draw_screen(Canvas&) {}             // the layer over the room
  virtual void on_key_held(Key) {}
  virtual void on_key_pressed(Key) {}
  virtual void on_key_released(Key) {}
  virtual void on_no_key() {}                         // a step in which no key is held
  // A kind that reads the game controller as an input of its own gets its stick and button
  // here, every step they are held, and no longer sees them as Left, Right and fire.
  virtual bool reads_controller() const { return false; }
  virtual void on_controller(Pad) {}
  virtual void on_touch(Instance& /*other*/) {}       // for the kinds registered with touch<>()
  virtual void on_animation_end() {}
  virtual void on_screen_pressed() {}                 // a touch or click began over the instance
  virtual void on_screen_released() {}                // a touch or click ended over the instance
  // Lists the kind's own variables by name: v("freeze", freeze)("heromove", heromove);
  virtual void bind(VarVisitor&) {}

  // ---- identity
  InstanceId id() const { return id_; }
  KindId kind() const { return kind_; }
  const std::string& kind_name() const;
  bool alive() const { return !dead_; }
  bool is(KindId k) const;
  template <class T>
  bool is() const { return is(kind_id<T>()); }
  template <class T>
  T* as() { return is<T>() ? dynamic_cast<T*>(this) : nullptr; }
  World& world() const { return *world_; }

  // ---- services for game code (defined in world.h)
  void draw_self(Canvas& c) const;
  void set_sprite(std::string_view name);  // keeps the frame
  bool shows(std::string_view sprite_name) const;
  const std::string& sprite_name() const;
  int frame_count() const;
  void destroy();
  Input& input() const;
  Random& random() const;
  void play(std::string_view sound, bool loop = false) const;
  void stop(std::string_view sound) const;

  template <class T> T* create(double at_x, double at_y) const;
  template <class T> T* first() const;
  template <class T> int count() const;
  template <class T> bool exists() const { return count<T>() > 0; }
  template <class T> bool exactly_one() const { return count<T>() == 1; }
  template <class T> void destroy_all() const;
  template <class T, class F> void each(F&& f) const;
  // A variable of the first instance of T, or 0 when there is none.
  template <class T> double read(double T::*var) const;
  // Sets a variable on every instance of T.
  template <class T> void write(double T::*var, double value) const;
  // The first instance of T that this one would touch if it stood at (at_x, at_y).
  template <class T> T* touching_at(double at_x, double at_y) const;
  template <class T> T* touching() const { return touching_at<T>(x, y); }

 private:
  friend class World;
  friend class Timers;
  friend struct SnapshotCodec;
  World* world_ = nullptr;
  InstanceId id_ = no_instance;
  KindId kind_ = no_kind;
  bool dead_ = false;
  long order_ = 0;  // creation order within the game
  int phase_place_ = -1;  // its place in the phase list it was last taken into; -1 before
  bool may_time_ = false;  // set with any timer: it may be counting one down
};

}  // namespace engine
