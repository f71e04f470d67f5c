#pragma once
// The SDL2 back end: shapes as SDL_RenderGeometry triangles, text through SdlText, the view fitted
// into the output with a letterbox. Draws into a window, or off-screen into a picture with the
// software renderer (no display needed), whose pixels can be read before present().
//
// Shortcuts (on unless set_keeping(false)): upright rectangles are filled as rectangles, the
// background only where no opaque rectangle across the view covers it (rows are filled as the
// first shape over them needs them), and upright texts are
// copied in their own size at whole pixels. With the software renderer also kept pictures: a shape
// that keeps its look is copied from a picture of it (engine/render/sdl_sprites.h), consecutive
// copies from one page of pictures go to SDL in one call, and texts that keep their colour are
// made in it and copied untinted; the software renderer fills triangles and tints slowly, while an
// OpenGL renderer (even a software one) does both fast and would only shade the pictures' empty
// corners too. Without the shortcuts every shape is drawn from its triangles and every text
// tinted, as a reference: the two pictures differ at most by edges moved by a pixel.
//
// With the software renderer (off-screen, or into a window's frame buffer: both keep the picture from
// frame to frame), a frame is also drawn only where it may differ from the one before (set_reusing(false) draws it whole): the calls of a frame are recorded,
// compared with those of the frame before (engine/render/frame_damage.h) and drawn again, clipped,
// only inside the rectangles around what changed. The picture is the same, pixel for pixel, as one
// drawn whole with the same shortcuts.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/frame_damage.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_sprites.h"
#include "engine/render/sdl_text.h"
#include "engine/render/shape_renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
 public:
  /// A renderer for `window` (hardware accelerated when SDL can, the software one otherwise;
  /// SDL_RENDER_DRIVER chooses). Throws std::runtime_error when none can be made or the fonts are missing.
  static std::unique_ptr<SdlRenderer> for_window(SDL_Window* window);
  /// An off-screen picture of width x height pixels drawn by the software renderer. Throws as above.
  static std::unique_ptr<SdlRenderer> offscreen(int width, int height);

  ~SdlRenderer() override;

  void begin_frame(int view_w, int view_h, Color background) override;
  void fill_triangles(std::span<const Vec2> corners, Color color) override;
  std::size_t draw_shape(const ShapeRun& run) override;
  void draw_text(const TextRun& run) override;
  double output_scale() const override { return box_.scale; }
  void present() override;

  /// Whether the shortcuts are used (see above); on by default.
  void set_keeping(bool keep) { keeping_ = keep; }
  bool keeping() const { return keeping_; }
  /// Whether a frame of the software renderer is drawn only where it changed (see above); on by default.
  void set_reusing(bool reuse) { reusing_ = reuse; }
  /// The kept pictures of shapes.
  const SdlSprites& sprites() const { return *sprites_; }

  /// The frame drawn so far, as RGBA (alpha 255). Call before present().
  Image read_pixels();
  /// The fit of the view into the output of the current frame.
  const Letterbox& letterbox() const { return box_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

  // What the public calls do when the frame is drawn at once (not recorded).
  void start_output();
  void fill_triangles_now(std::span<const Vec2> corners, Color color);
  std::size_t draw_shape_now(const ShapeRun& run);
  void draw_text_now(const TextRun& run);
  SdlSprites::Key sprite_key(const ShapeRun& run, const ShapeLook& look) const;
  // Recording: the call's box in output pixels, from points in view pixels (a margin added).
  PixelRect output_box(std::span<const Vec2> view_points) const;
  void record(std::uint64_t key, PixelRect box, std::uint8_t kind, std::size_t index);
  void run_call(std::size_t i);
  // How call i will be drawn (which kept picture, say), asked without changing anything.
  std::uint64_t outlook(std::size_t i) const;
  // Draws the recorded frame, only where it differs from the one before when it can.
  void finish_frame();
  // Widens changed rectangles to hold the texts they cut whole (see the source).
  void whole_texts(std::vector<PixelRect>& rects) const;

  bool fill_upright_rect(std::span<const Vec2> corners, SDL_Color c);
  void flush();
  void fill_background();
  // The background where it is still pending, in the rows [from, to) of the output.
  void fill_background_rows(int from, int to);
  // ... in the rows these vertices (output pixels) may paint.
  void fill_background_under(std::span<const SDL_Vertex> vertices);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the off-screen target (owned), or null
  // Where the software renderer draws, in memory we may write: the off-screen target or the window's
  // frame buffer (both keep the last frame between frames). Null with any other renderer.
  SDL_Surface* target_;
  SDL_Window* window_ = nullptr;  // set when drawing into a window's frame buffer
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<SdlSprites> sprites_;
  bool keeping_ = true;
  bool pictures_ = false;  // kept pictures of shapes and coloured texts: the software renderer only
  Letterbox box_;
  SDL_Rect view_{};  // the view in output pixels
  SDL_Color background_{};
  // Frame reuse. A recorded call: its key and box (calls_), what kind it is and where its arguments
  // are kept. A call outside the changed rectangles is run without output (output_ false): it
  // only looks up the kept pictures and texts, as drawing it would.
  struct CallArgs {
    std::uint8_t kind;    // 0 triangles, 1 shape, 2 text
    std::uint32_t index;  // into the arguments of its kind
    std::uint32_t count;  // triangles: corners in call_corners_ from index
    Color color;
  };
  bool reusing_ = true;
  bool recording_ = false;  // the frame's calls are recorded, to be drawn at present() or read_pixels()
  bool output_ = true;
  std::vector<DrawCall> calls_, last_calls_;  // of this frame, of the frame on the output
  bool last_valid_ = false;                   // the output holds the frame of last_calls_ ...
  std::uint64_t last_frame_key_ = 0;          // ... with these letterbox and background
  std::uint64_t frame_key_ = 0;
  std::vector<CallArgs> call_args_;
  std::vector<Vec2> call_corners_;
  std::vector<ShapeRun> call_shapes_;
  std::vector<SdlSprites::Key> call_sprite_keys_;
  std::vector<TextRun> call_texts_;
  std::vector<std::string> call_strings_;
  struct LocalBounds {
    Vec2 lo, hi;  // of the tessellation, relative to the look's pivot
    std::size_t triangles;
  };
  std::unordered_map<std::uint64_t, LocalBounds> bounds_;  // by look
  bool background_pending_ = false;                        // some rows of the view are not filled yet
  // Rows of the view filled with the background or covered by an opaque rectangle across it: a
  // shape is drawn over the background of its own rows only, the rest waits for a cover.
  std::vector<std::uint8_t> background_rows_;
  int pending_rows_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Vec2> corners_;
  // Quads copied from one page, not yet handed to SDL.
  SDL_Texture* batch_page_ = nullptr;
  std::vector<SDL_Vertex> batch_vertices_;
  std::vector<int> batch_indices_;
};

}  // namespace engine
