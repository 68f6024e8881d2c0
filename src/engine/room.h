#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/image.h"
#include "engine/row_runs.h"
#include "engine/kind.h"
#include "engine/sprite.h"

namespace engine {

class Instance;

// An instance placed in a room, made in placement order each time the room is built.
struct Placed {
  std::string kind;
  double x = 0, y = 0;
  std::function<void(Instance&)> setup;  // runs after the creation handler
};

using BackgroundPainter = std::function<void(Image&)>;
// Makes a room's front layer out of its painted background (an empty image for none).
using FrontLayerCutter = std::function<Image(const Image& background)>;

// A room is data: name, size, kept or not, background, placed instances.
struct RoomDef {
  std::string name;
  int width = 800, height = 400;
  bool kept = false;  // keeps its instances and their variables while the hero is away
  Color clear = black;
  BackgroundPainter background;  // painted once, cached
  // A picture laid at (0, 0) among the instances at front_layer_depth, as if it were made
  // before every one of them: part of the backdrop that stands before things drawn deeper
  // (the tops of tall scenery before the clouds). Cut once from the painted background and
  // cached with it.
  FrontLayerCutter front_layer;
  double front_layer_depth = 0;
  std::vector<Placed> placed;
  // Pictures its first steps show that take long to paint (a big wheel, a whole stage):
  // painted ahead with its backdrop while the player is in a neighbouring room, so that
  // entering it does not stutter.
  std::vector<std::string> paint_ahead;
  // Rooms entered from here that are not its neighbours in the room order (a show's course,
  // a closing scene): their pictures are painted ahead too.
  std::vector<std::string> leads_to;
  bool view = false;  // rooms larger than the screen show an 800 by 400 view of it

  template <class T>
  RoomDef& place(double px, double py, std::function<void(Instance&)> setup = {}) {
    placed.push_back({T::kind_name, px, py, std::move(setup)});
    return *this;
  }
};

// The one room order of the game.
class RoomList {
 public:
  RoomDef& add(RoomDef room);
  int find(std::string_view name) const;  // -1 when unknown
  const RoomDef& at(int index) const { return *rooms_[size_t(index)]; }
  RoomDef& at(int index) { return *rooms_[size_t(index)]; }  // while the game is defined
  int size() const { return int(rooms_.size()); }
  // Painted on first use and cached; only the most recently shown few stay painted, so
  // that a long game through many rooms keeps its memory small.
  const Image& background(int index);
  const Image& front_layer(int index);  // empty when the room has none
  const RowRuns& background_runs(int index);  // of the picture background() gives
  static constexpr int painted_backgrounds = 4;
  void forget_painted();  // lets go of every painted background (benchmarks of painting)
  // Entering a room names the rooms the player may go to next (unknown indices are
  // skipped); their backgrounds, then their `paint_ahead` pictures, are painted ahead one a
  // call, so that reaching one of them does not pay for its painting in its first step.
  // Painting ahead counts as showing, so the budgets keep what was painted ahead over what
  // was shown longer ago.
  void plan_ahead(std::vector<int> rooms) { ahead_ = std::move(rooms); }
  void paint_one_ahead(SpriteBank& sprites);

 private:
  void drop_unseen_background();

  std::vector<std::unique_ptr<RoomDef>> rooms_;
  struct Backdrop {
    Image background, front_layer;
    RowRuns runs;  // of the background
  };
  const Backdrop& backdrop(int index);

  std::vector<std::unique_ptr<Backdrop>> backgrounds_;
  std::vector<uint64_t> last_shown_;  // per room, for dropping the longest unseen
  uint64_t shows_ = 0;
  std::vector<int> ahead_;  // rooms still to paint ahead, the first first
  std::unordered_map<std::string, int> by_name_;
};

}  // namespace engine
