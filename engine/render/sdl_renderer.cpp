#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/shape_renderer.h"

namespace engine {

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color to_sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
Uint32 rgba_of(SDL_Color c) {
  return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 | c.a;
}

// A map's 2 x 2 part (output pixels per local unit) in steps of 1/64.
std::int32_t step64(double v) { return static_cast<std::int32_t>(std::lround(v * 64.0)); }

// Turns and a uniform scale only (mirrored or not): a round shape then looks the same at any turn.
bool similar(double a, double b, double c, double d) {
  const double tol = 1e-4 * (std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d));
  return (std::abs(a - d) <= tol && std::abs(b + c) <= tol) || (std::abs(a + d) <= tol && std::abs(b - c) <= tol);
}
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
    : renderer_(renderer),
      surface_(surface),
      text_(std::make_unique<SdlText>(renderer)),
      sprites_(std::make_unique<SdlSprites>(
          renderer, surface && surface->format->format == SDL_PIXELFORMAT_ABGR8888 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888,
          [this] { flush(); })) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  pictures_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
  text_.reset();  // their textures belong to the renderer
  sprites_.reset();
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::begin_frame(int view_w, int view_h, Color background) {
  flush();
  sprites_->end_frame();
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  box_ = Letterbox::fit(std::max(out_w, 1), std::max(out_h, 1), view_w, view_h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect view{static_cast<int>(std::lround(box_.offset_x)), static_cast<int>(std::lround(box_.offset_y)),
                      static_cast<int>(std::lround(view_w * box_.scale)),
                      static_cast<int>(std::lround(view_h * box_.scale))};
  // Each pass over the output costs the software renderer about a millisecond: the bars are
  // cleared only when there are any, and the view is filled without blending.
  if (view.x > 0 || view.y > 0 || view.w < out_w || view.h < out_h) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  view_ = view;
  background_ = to_sdl(background);
  SDL_RenderSetClipRect(renderer_, &view);  // nothing spills onto the bars
  if (!keeping_) {
    background_rows_.assign(static_cast<std::size_t>(std::max(view.h, 0)), 0);
    pending_rows_ = static_cast<int>(background_rows_.size());
    fill_background();
    return;
  }
  // The view is filled with the background only where the first shapes drawn (when they are
  // opaque upright rectangles across the whole view, like a sky) leave it showing.
  background_rows_.assign(static_cast<std::size_t>(std::max(view.h, 0)), 0);
  pending_rows_ = static_cast<int>(background_rows_.size());
  background_pending_ = pending_rows_ > 0;
}

void SdlRenderer::fill_background() { fill_background_rows(view_.y, view_.y + view_.h); }

void SdlRenderer::fill_background_rows(int from, int to) {
  const int h = static_cast<int>(background_rows_.size());
  const int y0 = std::clamp(from - view_.y, 0, h), y1 = std::clamp(to - view_.y, 0, h);
  bool state_set = false;
  for (int y = y0; y < y1;) {
    if (background_rows_[static_cast<std::size_t>(y)]) {
      ++y;
      continue;
    }
    int end = y;
    while (end < y1 && !background_rows_[static_cast<std::size_t>(end)]) background_rows_[static_cast<std::size_t>(end++)] = 1;
    if (!state_set) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
      state_set = true;
    }
    const SDL_Rect r{view_.x, view_.y + y, view_.w, end - y};
    SDL_RenderFillRect(renderer_, &r);
    pending_rows_ -= end - y;
    y = end;
  }
  background_pending_ = pending_rows_ > 0;
}

void SdlRenderer::fill_background_under(std::span<const SDL_Vertex> vertices) {
  if (!background_pending_ || vertices.empty()) return;
  float top = vertices[0].position.y, bottom = top;
  for (const SDL_Vertex& v : vertices) {
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  // A row more on either side than any snapping of the corners can reach.
  fill_background_rows(static_cast<int>(std::floor(top)) - 1, static_cast<int>(std::ceil(bottom)) + 2);
}

void SdlRenderer::flush() {
  if (batch_indices_.empty()) return;
  SDL_RenderGeometry(renderer_, batch_page_, batch_vertices_.data(), static_cast<int>(batch_vertices_.size()),
                     batch_indices_.data(), static_cast<int>(batch_indices_.size()));
  batch_vertices_.clear();
  batch_indices_.clear();
  batch_page_ = nullptr;
}

// Two triangles (a, b, c) (a, c, d) that make an upright rectangle, filled as one. The software
// renderer snaps triangle corners to whole pixels (towards zero) and fills the pixels whose centres
// lie inside: the same pixels as the rectangle between the snapped corners.
bool SdlRenderer::fill_upright_rect(std::span<const Vec2> in, SDL_Color c) {
  if (in.size() != 6 || !(in[0] == in[3]) || !(in[2] == in[4])) return false;
  const Vec2 a = box_.to_output(in[0]), b = box_.to_output(in[1]), cc = box_.to_output(in[2]), d = box_.to_output(in[5]);
  const bool along_x = a.y == b.y && b.x == cc.x && cc.y == d.y && d.x == a.x;
  const bool along_y = a.x == b.x && b.y == cc.y && cc.x == d.x && d.y == a.y;
  if (!along_x && !along_y) return false;
  // Left of or above the output nothing shows, whichever way a corner snaps there.
  const int x0 = std::max(0, static_cast<int>(std::min(a.x, cc.x))), x1 = std::max(0, static_cast<int>(std::max(a.x, cc.x)));
  const int y0 = std::max(0, static_cast<int>(std::min(a.y, cc.y))), y1 = std::max(0, static_cast<int>(std::max(a.y, cc.y)));
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  if (background_pending_) {
    if (c.a == 255 && r.x <= view_.x && r.x + r.w >= view_.x + view_.w) {
      for (int y = std::max(r.y, view_.y); y < std::min(r.y + r.h, view_.y + view_.h); ++y) {
        std::uint8_t& row = background_rows_[static_cast<std::size_t>(y - view_.y)];
        pending_rows_ -= row == 0;
        row = 1;
      }
      background_pending_ = pending_rows_ > 0;
    } else {
      fill_background_rows(r.y, r.y + r.h);
    }
  }
  if (r.w > 0 && r.h > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
  }
  return true;
}

void SdlRenderer::fill_triangles(std::span<const Vec2> corners, Color color) {
  flush();
  const SDL_Color c = to_sdl(color);
  if (keeping_ && fill_upright_rect(corners, c)) return;
  vertices_.resize(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 p = box_.to_output(corners[i]);
    vertices_[i] = {{p.x, p.y}, c, {0, 0}};
  }
  fill_background_under(vertices_);
  // Opaque shapes need no blending, and the software renderer fills them far faster without it.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

std::size_t SdlRenderer::draw_shape(const ShapeRun& run) {
  if (!keeping_ || !pictures_) return Renderer::draw_shape(run);
  const Affine& m = run.to_view;
  const double s = box_.scale;
  const double a = m.a * s, b = m.b * s, c = m.c * s, d = m.d * s;
  const ShapeLook look = run.shape->look(run.pixels_per_unit);
  const SDL_Color col = to_sdl(run.color);
  SdlSprites::Key key{look.hash, rgba_of(col), {step64(a), step64(b), step64(c), step64(d)}};
  if (look.round && similar(a, b, c, d)) {
    const std::int32_t k = step64(std::sqrt(std::abs(a * d - b * c)));
    key.linear[0] = key.linear[3] = k;
    key.linear[1] = key.linear[2] = 0;
  }
  const Vec3 p = m.apply({look.pivot.x, look.pivot.y, 0});
  const SdlSprites::Sprite sprite = sprites_->find(key, box_.to_output({p.x, p.y}), [&](std::vector<Vec2>& out) {
    shape_triangles(run, out);
    for (Vec2& v : out) v = box_.to_output(v);
  });
  SdlSprites::Sprite drawn = sprite;
  if (!drawn.page) {
    corners_.clear();
    shape_triangles(run, corners_);
    if (corners_.empty()) return 0;
    flush();
    if (fill_upright_rect(corners_, col)) {
      sprites_->never_keep(key);
      return 2;
    }
    if (col.a < 255 && corners_.size() > 6) {
      // A translucent shape that changes (fading, say): drawn into a picture and blended once.
      for (Vec2& v : corners_) v = box_.to_output(v);
      drawn = sprites_->once(corners_, rgba_of(col));
    }
    if (!drawn.page) {
      corners_.clear();
      shape_triangles(run, corners_);
      fill_triangles(corners_, run.color);
      return corners_.size() / 3;
    }
  }
  const SdlSprites::Sprite& sprite_to_draw = drawn;
  if (background_pending_) fill_background_rows(drawn.at.y, drawn.at.y + drawn.src.h);
  const SdlSprites::Sprite& sp = sprite_to_draw;
  if (sp.page != batch_page_) flush();
  batch_page_ = sp.page;
  int page_w = 0, page_h = 0;
  SDL_QueryTexture(sp.page, nullptr, nullptr, &page_w, &page_h);
  const float u0 = static_cast<float>(sp.src.x) / static_cast<float>(page_w);
  const float v0 = static_cast<float>(sp.src.y) / static_cast<float>(page_h);
  const float u1 = static_cast<float>(sp.src.x + sp.src.w) / static_cast<float>(page_w);
  const float v1 = static_cast<float>(sp.src.y + sp.src.h) / static_cast<float>(page_h);
  const float x0 = static_cast<float>(sp.at.x), y0 = static_cast<float>(sp.at.y);
  const float x1 = x0 + static_cast<float>(sp.src.w), y1 = y0 + static_cast<float>(sp.src.h);
  const SDL_Color white{255, 255, 255, 255};
  const int first = static_cast<int>(batch_vertices_.size());
  batch_vertices_.push_back({{x0, y0}, white, {u0, v0}});
  batch_vertices_.push_back({{x1, y0}, white, {u1, v0}});
  batch_vertices_.push_back({{x1, y1}, white, {u1, v1}});
  batch_vertices_.push_back({{x0, y1}, white, {u0, v1}});
  for (int k : {0, 1, 2, 0, 2, 3}) batch_indices_.push_back(first + k);
  return 2;
}

void SdlRenderer::draw_text(const TextRun& run) {
  flush();
  const Affine& m = run.to_view;
  // Rasterise at the size the text shows at in output pixels, so it stays sharp at any scale.
  const double area = std::abs(m.a * m.d - m.b * m.c);
  const double shown_px = run.size * std::sqrt(area) * box_.scale;
  if (shown_px < 1.0) return;
  const int px = static_cast<int>(std::lround(std::min(shown_px, 512.0)));
  const int align = run.align == TextAlign::left ? TTF_WRAPPED_ALIGN_LEFT
                    : run.align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER;
  const std::string text(run.text);
  // Upright: copied in its own size, at whole pixels, untinted once it has kept its colour.
  const bool upright = keeping_ && std::abs(m.b) < 1e-6 * std::abs(m.a) && std::abs(m.c) < 1e-6 * std::abs(m.d) &&
                       m.a > 0 && m.d < 0 && std::abs(m.a + m.d) <= 1e-6 * m.a &&
                       std::abs(shown_px - px) < 1e-3;  // shown at the size it is rasterised at
  if (upright) {
    const auto copy = [&](Vec2 shift, Color color) {
      const SDL_Color c = to_sdl(color);
      const SdlText::Line* coloured = pictures_ ? text_->coloured_line(text, px, run.bold, align, c) : nullptr;
      const SdlText::Line& line = coloured ? *coloured : text_->line(text, px, run.bold, align);
      if (!line.texture) return;
      // The line's box in output pixels: centred vertically on its origin, placed by the alignment.
      const Vec3 o = m.apply({shift.x, shift.y, 0});
      const Vec2 at = box_.to_output({o.x, o.y});
      const double left = run.align == TextAlign::left ? 0 : run.align == TextAlign::right ? -line.width : -line.width * 0.5;
      // Snapped towards zero, as the renderers snap the corners of the turned quad below.
      const SDL_Rect dst{static_cast<int>(at.x + left), static_cast<int>(at.y - line.height * 0.5), line.width, line.height};
      const SDL_Color tint = coloured ? SDL_Color{255, 255, 255, 255} : c;
      if (background_pending_) fill_background_rows(dst.y - 1, dst.y + dst.h + 1);
      SDL_SetTextureColorMod(line.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(line.texture, tint.a);
      SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
    };
    if (run.shadow.color.a > 0) copy(run.shadow.offset, run.shadow.color);
    copy({}, run.color);
    return;
  }
  const SdlText::Line& line = text_->line(text, px, run.bold, align);
  if (!line.texture) return;
  // The texture's box in the label's local space (y up): one texture pixel is size / px units.
  const float k = run.size / static_cast<float>(px);
  const float w = line.width * k, h = line.height * k;
  const float x0 = run.align == TextAlign::left ? 0 : run.align == TextAlign::right ? -w : -w * 0.5f;
  SDL_SetTextureColorMod(line.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(line.texture, 255);
  // One textured quad, shifted by `shift` (local units): the shadow, then the text over it.
  const auto quad = [&](Vec2 shift, Color color) {
    const Vec3 local[4] = {{x0 + shift.x, h * 0.5f + shift.y, 0},
                           {x0 + w + shift.x, h * 0.5f + shift.y, 0},
                           {x0 + w + shift.x, -h * 0.5f + shift.y, 0},
                           {x0 + shift.x, -h * 0.5f + shift.y, 0}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color qc = to_sdl(color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const Vec3 q = m.apply(local[i]);
      const Vec2 p = box_.to_output({q.x, q.y});
      v[i] = {{p.x, p.y}, qc, uv[i]};
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    fill_background_under(v);
    SDL_RenderGeometry(renderer_, line.texture, v, 4, order, 6);
  };
  if (run.shadow.color.a > 0) quad(run.shadow.offset, run.shadow.color);
  quad({}, run.color);
}

void SdlRenderer::present() {
  flush();
  if (background_pending_) fill_background();
  SDL_RenderPresent(renderer_);
  text_->end_frame();
}

Image SdlRenderer::read_pixels() {
  flush();
  if (background_pending_) fill_background();
  Image img;
  SDL_GetRendererOutputSize(renderer_, &img.width, &img.height);
  img.pixels.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), img.width * 4);
  for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

}  // namespace engine
