#pragma once
// The drawing back end: what the render system hands a frame to. Everything arrives in view pixels
// (origin top left, y down, 540 x 960 by default); a back end fits the view into its output with a
// letterbox (engine/render/letterbox.h). Back ends: engine/render/sdl_renderer.h draws with SDL2,
// engine/render/headless_renderer.h draws nothing.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/text_label.h"
#include "engine/scene/transform.h"

namespace engine {

class ShapeRenderer;

/// One text to draw: `to_view` maps the label's local space (y up) to view pixels. A back end draws
/// the shadow (when its alpha is above 0) first, then the outline (when its width and alpha are),
/// then the text, all from `text`.
struct TextRun {
  std::string_view text;
  float size = 0.5f;  // em height, local units
  bool bold = false;
  TextAlign align = TextAlign::center;
  Affine to_view;
  Color color;
  TextShadow shadow;    // its alpha already multiplied by the text's
  TextOutline outline;  // the same
};

/// One shape to draw: `to_view` maps the shape's local space to view pixels, where one local unit
/// shows about `pixels_per_unit` pixels large.
struct ShapeRun {
  const ShapeRenderer* shape = nullptr;
  Affine to_view;
  float pixels_per_unit = 1;
  Color color;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Starts a frame: the view (view_w x view_h) is filled with `background`, the bars with black.
  virtual void begin_frame(int view_w, int view_h, Color background) = 0;
  /// Filled triangles, three corners each, in view pixels; blended by the colour's alpha.
  virtual void fill_triangles(std::span<const Vec2> corners, Color color) = 0;
  /// A shape; returns the number of triangles handed on. The default fills the shape's triangles
  /// (shape_triangles); a back end may draw a kept picture of it instead.
  virtual std::size_t draw_shape(const ShapeRun& run);
  virtual void draw_text(const TextRun& run) = 0;
  /// Output pixels per view pixel in the current frame (after begin_frame).
  virtual double output_scale() const { return 1; }
  /// Shows the frame. (Read pixels, where a back end can, before this.)
  virtual void present() = 0;

  /// The shape's triangles in view pixels, appended to `out` (three corners each).
  static void shape_triangles(const ShapeRun& run, std::vector<Vec2>& out);

 private:
  std::vector<Vec2> corners_;  // reused between shapes
};

}  // namespace engine
