#pragma once
// The SDL2 back end: shapes as SDL_RenderGeometry triangles, text through SdlText, the view fitted
// into the output with a letterbox. Draws into a window, or off-screen into a picture with the
// software renderer (no display needed), whose pixels can be read before present().

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/letterbox.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_text.h"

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
  void draw_text(const TextRun& run) override;
  void present() override;

  /// The frame drawn so far, as RGBA (alpha 255). Call before present().
  Image read_pixels() const;
  /// The fit of the view into the output of the current frame.
  const Letterbox& letterbox() const { return box_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the off-screen target, or null
  std::unique_ptr<SdlText> text_;
  Letterbox box_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
