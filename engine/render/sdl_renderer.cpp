#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color to_sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::for_window(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) throw std::runtime_error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  try {
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
  } catch (...) {
    SDL_DestroyRenderer(r);
    throw;
  }
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("cannot create an off-screen picture: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
  }
  try {
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
  } catch (...) {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    throw;
  }
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), text_(std::make_unique<SdlText>(renderer)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  text_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::begin_frame(int view_w, int view_h, Color background) {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  box_ = Letterbox::fit(std::max(out_w, 1), std::max(out_h, 1), view_w, view_h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect view{static_cast<int>(std::lround(box_.offset_x)), static_cast<int>(std::lround(box_.offset_y)),
                      static_cast<int>(std::lround(view_w * box_.scale)),
                      static_cast<int>(std::lround(view_h * box_.scale))};
  const SDL_Color bg = to_sdl(background);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &view);
  SDL_RenderSetClipRect(renderer_, &view);  // nothing spills onto the bars
}

void SdlRenderer::fill_triangles(std::span<const Vec2> corners, Color color) {
  const SDL_Color c = to_sdl(color);
  vertices_.resize(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 p = box_.to_output(corners[i]);
    vertices_[i] = {{p.x, p.y}, c, {0, 0}};
  }
  // Opaque shapes need no blending, and the software renderer fills them far faster without it.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderer::draw_text(const TextRun& run) {
  const Affine& m = run.to_view;
  // Rasterise at the size the text shows at in output pixels, so it stays sharp at any scale.
  const double area = std::abs(m.a * m.d - m.b * m.c);
  const double shown_px = run.size * std::sqrt(area) * box_.scale;
  if (shown_px < 1.0) return;
  const int px = static_cast<int>(std::lround(std::min(shown_px, 512.0)));
  const int align = run.align == TextAlign::left ? TTF_WRAPPED_ALIGN_LEFT
                    : run.align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER;
  const SdlText::Line& line = text_->line(std::string(run.text), px, run.bold, align);
  if (!line.texture) return;
  // The texture's box in the label's local space (y up): one texture pixel is size / px units.
  const float k = run.size / static_cast<float>(px);
  const float w = line.width * k, h = line.height * k;
  const float x0 = run.align == TextAlign::left ? 0 : run.align == TextAlign::right ? -w : -w * 0.5f;
  // One textured quad, shifted by `shift` (local units): the shadow, then the text over it.
  const auto quad = [&](Vec2 shift, Color color) {
    const Vec3 local[4] = {{x0 + shift.x, h * 0.5f + shift.y, 0},
                           {x0 + w + shift.x, h * 0.5f + shift.y, 0},
                           {x0 + w + shift.x, -h * 0.5f + shift.y, 0},
                           {x0 + shift.x, -h * 0.5f + shift.y, 0}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color c = to_sdl(color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const Vec3 q = m.apply(local[i]);
      const Vec2 p = box_.to_output({q.x, q.y});
      v[i] = {{p.x, p.y}, c, uv[i]};
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, line.texture, v, 4, order, 6);
  };
  if (run.shadow.color.a > 0) quad(run.shadow.offset, run.shadow.color);
  quad({}, run.color);
}

void SdlRenderer::present() {
  SDL_RenderPresent(renderer_);
  text_->end_frame();
}

Image SdlRenderer::read_pixels() const {
  Image img;
  SDL_GetRendererOutputSize(renderer_, &img.width, &img.height);
  img.pixels.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), img.width * 4);
  for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

}  // namespace engine
