#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"
#include "engine/sprite.h"

namespace engine {

class Raster;

enum class Align { left, center, right };
enum class VAlign { top, middle, bottom };

// One recorded draw call, so that tests assert what was drawn rather than pixels.
struct DrawRecord {
  enum class Type { sprite, image, rect, line, circle, text };
  Type type = Type::sprite;
  std::string name;  // sprite or font name
  int frame = 0;     // whole frame drawn
  std::string text;
  double x = 0, y = 0;
  int color = 16777215;  // blue-green-red
  Align align = Align::left;
  bool screen_layer = false;  // drawn on the layer over the room (not moved by the view)
  bool outlined = false;      // a text drawn with its font's dark ring round every glyph
};

// The software canvas the game draws on (800 by 400 for the town). Positions are room
// positions; the view origin is subtracted, except on the screen layer.
class Canvas {
 public:
  explicit Canvas(int width = 800, int height = 400);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const Image& image() const { return image_; }

  // Headless runs can skip the pixels and keep only the record.
  void set_rasterize(bool on) { rasterize_ = on; }
  bool rasterize() const { return rasterize_; }
  void set_recording(bool on) { recording_ = on; }
  bool draws_nothing() const { return !rasterize_ && !recording_; }
  std::span<const DrawRecord> records() const { return {records_.data(), recorded_}; }
  void clear_records() { recorded_ = 0; }

  void set_view(double x, double y) { view_x_ = x; view_y_ = y; }
  void set_screen_layer(bool on) { screen_layer_ = on; }
  void set_clip(int x, int y, int w, int h);
  void reset_clip();

  void clear(Color c);
  void sprite(const Sprite& s, double frame, double x, double y, double xscale = 1,
              double yscale = 1, double angle = 0, Color blend = white, double alpha = 1);
  void image(const Image& img, double x, double y, double alpha = 1, const RowRuns* runs = nullptr);
  // A room's backdrop at the room's top left over the colour `clear`; the clear is left out
  // where an opaque backdrop covers the whole canvas.
  void backdrop(Color clear, const Image& img, const RowRuns& runs);
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha = 1,
            bool outline = false);
  void line(double x1, double y1, double x2, double y2, Color c, double width = 1,
            double alpha = 1);
  void circle(double cx, double cy, double r, Color c, bool outline = false, double alpha = 1);
  // Text at (x, y) aligned as asked; '\n' starts a new line. Runs of blanks are kept.
  void text(const Font& font, double x, double y, std::string_view s, Color c = white,
            Align h = Align::left, VAlign v = VAlign::top, double alpha = 1);
  // The same with the font's dark ring under every glyph, recorded once as one text.
  void outlined_text(const Font& font, double x, double y, std::string_view s, Color c = white,
                     Align h = Align::left, VAlign v = VAlign::top, double alpha = 1);

 private:
  void put_text(const Font& font, double x, double y, std::string_view s, Color c, Align h,
                VAlign v, double alpha, bool outlined);
  void record(DrawRecord::Type type, std::string_view name, int frame, std::string_view text, double x, double y,
              int color, Align align = Align::left, bool outlined = false);
  // Where a room position lands on the canvas: the view is subtracted unless on the screen layer.
  double screen_x(double x) const { return screen_layer_ ? x : x - view_x_; }
  double screen_y(double y) const { return screen_layer_ ? y : y - view_y_; }
  Raster raster();  // pixel access limited to the clip rectangle

  Image image_;
  bool rasterize_ = true, recording_ = true, screen_layer_ = false;
  double view_x_ = 0, view_y_ = 0;
  int clip_x0_ = 0, clip_y0_ = 0, clip_x1_ = 0, clip_y1_ = 0;  // x1, y1 exclusive
  // The first `recorded_` are this step's; the rest keep their strings' storage for reuse.
  std::vector<DrawRecord> records_;
  size_t recorded_ = 0;
};

}  // namespace engine
