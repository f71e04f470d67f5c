#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/sdl_color.h"
#include "engine/render/shape_renderer.h"

namespace engine {

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color to_sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// FNV-1a over the bytes of values: the keys of recorded calls.
class CallHash {
 public:
  explicit CallHash(std::uint64_t tag) { add(tag); }
  template <class T>
  CallHash& add(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    return *this;
  }
  CallHash& add_affine(const Affine& m) { return add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty); }
  CallHash& add_color(Color c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
  CallHash& add_text(std::string_view t) {
    for (char ch : t) add(ch);
    return add(t.size());
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// A map's 2 x 2 part (output pixels per local unit) in steps of 1/64.
std::int32_t step64(double v) { return static_cast<std::int32_t>(std::lround(v * 64.0)); }

// Turns and a uniform scale only (mirrored or not): a round shape then looks the same at any turn.
bool similar(double a, double b, double c, double d) {
  const double tol = 1e-4 * (std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d));
  return (std::abs(a - d) <= tol && std::abs(b + c) <= tol) ||
         (std::abs(a + d) <= tol && std::abs(b - c) <= tol);
}
// The pixel size a text is rasterised at (0: too small to draw), and SDL_ttf's alignment.
int text_px(const TextRun& run, double output_scale, double& shown_px) {
  const Affine& m = run.to_view;
  // Rasterise at the size the text shows at in output pixels, so it stays sharp at any scale.
  const double area = std::abs(m.a * m.d - m.b * m.c);
  shown_px = run.size * std::sqrt(area) * output_scale;
  return shown_px < 1.0 ? 0 : static_cast<int>(std::lround(std::min(shown_px, 512.0)));
}
int ttf_align(TextAlign a) {
  return a == TextAlign::left    ? TTF_WRAPPED_ALIGN_LEFT
         : a == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                 : TTF_WRAPPED_ALIGN_CENTER;
}
// Whether a text has an outline to draw, and its width in the pixels of a line rasterised at `px`
// (at least one): the outline is one line of the glyphs' rim, drawn under the text.
bool has_outline(const TextRun& run) { return run.outline.width > 0 && run.outline.color.a > 0; }
int outline_px(const TextRun& run, int px) {
  return std::max(1, static_cast<int>(std::lround(run.outline.width * static_cast<float>(px) / run.size)));
}
// Upright and shown at the size it is rasterised at: copied in its own size, at whole pixels.
bool upright(const Affine& m, double shown_px, int px) {
  return std::abs(m.b) < 1e-6 * std::abs(m.a) && std::abs(m.c) < 1e-6 * std::abs(m.d) && m.a > 0 && m.d < 0 &&
         std::abs(m.a + m.d) <= 1e-6 * m.a && std::abs(shown_px - px) < 1e-3;
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::for_window(SDL_Window* window) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  if (!r) throw std::runtime_error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  try {
    auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
    if (renderer->pictures_) renderer->window_ = window;  // the software renderer draws into its frame buffer
    return renderer;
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
      target_(surface),
      text_(std::make_unique<SdlText>(renderer)),
      sprites_(std::make_unique<SdlSprites>(renderer,
                                            surface && surface->format->format == SDL_PIXELFORMAT_ABGR8888
                                                ? SDL_PIXELFORMAT_ABGR8888
                                                : SDL_PIXELFORMAT_ARGB8888,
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
  finish_frame();  // a frame never shown is drawn now: the output must hold the last recorded one
  flush();
  sprites_->end_frame();
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  box_ = Letterbox::fit(std::max(out_w, 1), std::max(out_h, 1), view_w, view_h);
  view_ = {static_cast<int>(std::lround(box_.offset_x)), static_cast<int>(std::lround(box_.offset_y)),
           static_cast<int>(std::lround(view_w * box_.scale)),
           static_cast<int>(std::lround(view_h * box_.scale))};
  background_ = to_sdl(background);
  frame_key_ = CallHash(out_w)
                   .add(out_h)
                   .add(view_)
                   .add(box_.scale)
                   .add(box_.offset_x)
                   .add(box_.offset_y)
                   .add(rgba_of(background_))
                   .value();
  background_pending_ = false;
  if (window_) {
    // The window's frame buffer is made again when the window is resized: then nothing of the
    // last frame is on it.
    SDL_Surface* buffer = SDL_GetWindowSurface(window_);
    if (buffer && buffer->format->BytesPerPixel != 4) buffer = nullptr;
    if (buffer != target_) last_valid_ = false;
    target_ = buffer;
  }
  recording_ = reusing_ && keeping_ && pictures_ && target_;
  if (!recording_) {
    last_valid_ = false;
    start_output();
  }
}

void SdlRenderer::start_output() {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect& view = view_;
  // Each pass over the output costs the software renderer about a millisecond: the bars are
  // cleared only when there are any, and the view is filled without blending.
  if (view.x > 0 || view.y > 0 || view.w < out_w || view.h < out_h) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderSetClipRect(renderer_, &view);  // nothing spills onto the bars
  background_rows_.assign(static_cast<std::size_t>(std::max(view.h, 0)), 0);
  pending_rows_ = static_cast<int>(background_rows_.size());
  if (!keeping_) {
    fill_background();
    return;
  }
  // The view is filled with the background only where the first shapes drawn (when they are
  // opaque upright rectangles across the whole view, like a sky) leave it showing.
  background_pending_ = pending_rows_ > 0;
}

PixelRect SdlRenderer::output_box(std::span<const Vec2> view_points) const {
  if (view_points.empty()) return {};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::size_t i = 0; i < view_points.size(); ++i) {
    const Vec2 p = box_.to_output(view_points[i]);
    x0 = i ? std::min(x0, p.x) : p.x;
    y0 = i ? std::min(y0, p.y) : p.y;
    x1 = i ? std::max(x1, p.x) : p.x;
    y1 = i ? std::max(y1, p.y) : p.y;
  }
  // Two pixels more on every side than any snapping of corners to whole pixels can reach.
  const auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e6f, 1e6f)) - 2; };
  const auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e6f, 1e6f)) + 2; };
  return {lo(x0), lo(y0), hi(x1), hi(y1)};
}

void SdlRenderer::record(std::uint64_t key, PixelRect box, std::uint8_t kind, std::size_t index) {
  calls_.push_back({key, box});
  call_args_.push_back({kind, static_cast<std::uint32_t>(index), 0, {}});
}

void SdlRenderer::run_call(std::size_t i) {
  const CallArgs& a = call_args_[i];
  if (a.kind == 0) {
    fill_triangles_now(std::span<const Vec2>(call_corners_).subspan(a.index, a.count), a.color);
  } else if (a.kind == 1) {
    draw_shape_now(call_shapes_[a.index]);
  } else {
    TextRun run = call_texts_[a.index];
    run.text = call_strings_[a.index];
    draw_text_now(run);
  }
}

std::uint64_t SdlRenderer::outlook(std::size_t i) const {
  const CallArgs& a = call_args_[i];
  if (a.kind == 0) return 0;
  if (a.kind == 1) return sprites_->outlook(call_sprite_keys_[a.index]) + 1;
  const TextRun& run = call_texts_[a.index];
  double shown_px = 0;
  const int px = text_px(run, box_.scale, shown_px);
  if (!pictures_ || !upright(run.to_view, shown_px, px)) return 1;
  const std::string& text = call_strings_[a.index];
  const int align = ttf_align(run.align);
  std::uint64_t v = text_->coloured_outlook(text, px, run.bold, align, to_sdl(run.color)) + 2;
  if (run.shadow.color.a > 0)
    v = v * 4 + text_->coloured_outlook(text, px, run.bold, align, to_sdl(run.shadow.color));
  if (has_outline(run))
    v = v * 4 +
        text_->coloured_outlook(text, px, run.bold, align, to_sdl(run.outline.color), outline_px(run, px));
  return v;
}

void SdlRenderer::finish_frame() {
  if (!recording_) return;
  recording_ = false;
  // How each call will be drawn, asked without changing the kept pictures: a call whose picture
  // is made in this frame, say, counts as changed.
  for (std::size_t i = 0; i < calls_.size(); ++i)
    calls_[i].key = CallHash(calls_[i].key).add(outlook(i)).value();
  const std::size_t drops = sprites_->drops();
  const PixelRect view{view_.x, view_.y, view_.x + view_.w, view_.y + view_.h};
  std::vector<PixelRect> rects;
  bool whole = !last_valid_ || last_frame_key_ != frame_key_;
  if (!whole) {
    rects = changed_rects(last_calls_, calls_, view);
    whole_texts(rects);
    long long area = 0;
    for (const PixelRect& r : rects) area += r.area();
    // Redrawing most of the view in pieces costs more than drawing it whole.
    whole = area * 5 > view.area() * 3;
  }
  if (whole) {
    start_output();
    for (std::size_t i = 0; i < calls_.size(); ++i) run_call(i);
  } else if (!rects.empty()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    for (const PixelRect& r : rects) {
      const SDL_Rect clip{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_RenderFillRect(renderer_, &clip);
    }
    const PixelRect* clip_now = &rects.back();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      bool drawn = false;
      for (const PixelRect& r : rects) {
        if (!r.overlaps(calls_[i].box)) continue;
        if (&r != clip_now) {
          flush();
          const SDL_Rect clip{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
          SDL_RenderSetClipRect(renderer_, &clip);
          clip_now = &r;
        }
        run_call(i);
        drawn = true;
      }
      if (!drawn) {
        // Not drawn, but looked up all the same: the kept pictures and texts then change as if
        // the frame were drawn whole.
        output_ = false;
        run_call(i);
        output_ = true;
      }
    }
    flush();
    SDL_RenderSetClipRect(renderer_, &view_);
  } else {
    output_ = false;
    for (std::size_t i = 0; i < calls_.size(); ++i) run_call(i);
    output_ = true;
  }
  last_calls_.swap(calls_);
  last_frame_key_ = frame_key_;
  // Pictures dropped in this frame may be made again a pixel apart where nothing was drawn: the
  // next frame is drawn whole.
  last_valid_ = sprites_->drops() == drops;
  calls_.clear();
  call_args_.clear();
  call_corners_.clear();
  call_shapes_.clear();
  call_sprite_keys_.clear();
  call_texts_.clear();
  call_strings_.clear();
}

// A text cut by a changed rectangle is blended there by SDL's blitters from another start pixel
// than when drawn whole, which into a window's frame buffer can round its edges a step apart: each
// rectangle is widened to hold every text it touches whole, and rectangles that then meet are
// joined (the rectangles stay disjoint, so nothing is drawn twice).
void SdlRenderer::whole_texts(std::vector<PixelRect>& rects) const {
  const auto join = [](PixelRect& a, const PixelRect& b) {
    a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  };
  const PixelRect view{view_.x, view_.y, view_.x + view_.w, view_.y + view_.h};
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      if (call_args_[i].kind != 2) continue;
      PixelRect box = calls_[i].box;
      box = {std::max(box.x0, view.x0), std::max(box.y0, view.y0), std::min(box.x1, view.x1),
             std::min(box.y1, view.y1)};
      for (PixelRect& r : rects) {
        if (!r.overlaps(box)) continue;
        if (box.x0 >= r.x0 && box.y0 >= r.y0 && box.x1 <= r.x1 && box.y1 <= r.y1) continue;
        join(r, box);
        changed = true;
      }
    }
    for (std::size_t a = 0; a < rects.size(); ++a) {
      for (std::size_t b = a + 1; b < rects.size();) {
        if (rects[a].overlaps(rects[b])) {
          join(rects[a], rects[b]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          b = a + 1;
          changed = true;
        } else {
          ++b;
        }
      }
    }
  }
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
    while (end < y1 && !background_rows_[static_cast<std::size_t>(end)])
      background_rows_[static_cast<std::size_t>(end++)] = 1;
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
  const Vec2 a = box_.to_output(in[0]), b = box_.to_output(in[1]), cc = box_.to_output(in[2]),
             d = box_.to_output(in[5]);
  const bool along_x = a.y == b.y && b.x == cc.x && cc.y == d.y && d.x == a.x;
  const bool along_y = a.x == b.x && b.y == cc.y && cc.x == d.x && d.y == a.y;
  if (!along_x && !along_y) return false;
  // Left of or above the output nothing shows, whichever way a corner snaps there.
  const int x0 = std::max(0, static_cast<int>(std::min(a.x, cc.x))),
            x1 = std::max(0, static_cast<int>(std::max(a.x, cc.x)));
  const int y0 = std::max(0, static_cast<int>(std::min(a.y, cc.y))),
            y1 = std::max(0, static_cast<int>(std::max(a.y, cc.y)));
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  if (!output_) return true;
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
  if (!recording_) return fill_triangles_now(corners, color);
  if (corners.empty()) return;
  CallHash key(1);
  key.add_color(color);
  for (Vec2 p : corners) key.add(p.x).add(p.y);
  record(key.value(), output_box(corners), 0, call_corners_.size());
  call_args_.back().count = static_cast<std::uint32_t>(corners.size());
  call_args_.back().color = color;
  call_corners_.insert(call_corners_.end(), corners.begin(), corners.end());
}

void SdlRenderer::fill_triangles_now(std::span<const Vec2> corners, Color color) {
  flush();
  const SDL_Color c = to_sdl(color);
  if (keeping_ && fill_upright_rect(corners, c)) return;
  if (!output_) return;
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

SdlSprites::Key SdlRenderer::sprite_key(const ShapeRun& run, const ShapeLook& look) const {
  const Affine& m = run.to_view;
  const double s = box_.scale;
  const double a = m.a * s, b = m.b * s, c = m.c * s, d = m.d * s;
  SdlSprites::Key key{look.hash, rgba_of(to_sdl(run.color)), {step64(a), step64(b), step64(c), step64(d)}};
  if (look.round && similar(a, b, c, d)) {
    const std::int32_t k = step64(std::sqrt(std::abs(a * d - b * c)));
    key.linear[0] = key.linear[3] = k;
    key.linear[1] = key.linear[2] = 0;
  }
  return key;
}

std::size_t SdlRenderer::draw_shape(const ShapeRun& run) {
  if (!recording_) return draw_shape_now(run);
  const ShapeLook look = run.shape->look(run.pixels_per_unit);
  auto it = bounds_.find(look.hash);
  if (it == bounds_.end()) {
    if (bounds_.size() > 4096) bounds_.clear();  // sizes that keep changing make new looks
    corners_.clear();
    run.shape->tessellate(corners_, run.pixels_per_unit);
    LocalBounds b{{0, 0}, {0, 0}, corners_.size() / 3};
    for (std::size_t i = 0; i < corners_.size(); ++i) {
      const Vec2 v{corners_[i].x - look.pivot.x, corners_[i].y - look.pivot.y};
      b.lo = i ? Vec2{std::min(b.lo.x, v.x), std::min(b.lo.y, v.y)} : v;
      b.hi = i ? Vec2{std::max(b.hi.x, v.x), std::max(b.hi.y, v.y)} : v;
    }
    it = bounds_.emplace(look.hash, b).first;
  }
  const LocalBounds& b = it->second;
  if (b.triangles == 0) return 0;
  const Affine& m = run.to_view;
  Vec2 corners[4];
  const Vec2 local[4] = {{b.lo.x, b.lo.y}, {b.hi.x, b.lo.y}, {b.hi.x, b.hi.y}, {b.lo.x, b.hi.y}};
  for (int i = 0; i < 4; ++i) {
    const Vec3 q = m.apply({look.pivot.x + local[i].x, look.pivot.y + local[i].y, 0});
    corners[i] = {q.x, q.y};
  }
  const std::uint64_t key =
      CallHash(2).add(look.hash).add_color(run.color).add_affine(m).add(run.pixels_per_unit).value();
  record(key, output_box(corners), 1, call_shapes_.size());
  call_shapes_.push_back(run);
  call_sprite_keys_.push_back(sprite_key(run, look));
  // As drawing it would count: a copy of a picture is two triangles (a translucent shape of more
  // than two is blended as a picture of its own).
  const bool copied =
      sprites_->outlook(call_sprite_keys_.back()) != 0 || (to_sdl(run.color).a < 255 && b.triangles > 2);
  return copied ? 2 : b.triangles;
}

std::size_t SdlRenderer::draw_shape_now(const ShapeRun& run) {
  if (!keeping_ || !pictures_) return Renderer::draw_shape(run);
  const Affine& m = run.to_view;
  const ShapeLook look = run.shape->look(run.pixels_per_unit);
  const SDL_Color col = to_sdl(run.color);
  const SdlSprites::Key key = sprite_key(run, look);
  const Vec3 p = m.apply({look.pivot.x, look.pivot.y, 0});
  const SdlSprites::Sprite sprite =
      sprites_->find(key, box_.to_output({p.x, p.y}), [&](std::vector<Vec2>& out) {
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
      if (!output_) return corners_.size() / 3;
      // A translucent shape that changes (fading, say): drawn into a picture and blended once.
      for (Vec2& v : corners_) v = box_.to_output(v);
      drawn = sprites_->once(corners_, rgba_of(col));
    }
    if (!drawn.page) {
      corners_.clear();
      shape_triangles(run, corners_);
      fill_triangles_now(corners_, run.color);
      return corners_.size() / 3;
    }
  } else if (!output_) {
    return 2;
  }
  const SdlSprites::Sprite& sp = drawn;
  if (background_pending_) fill_background_rows(sp.at.y, sp.at.y + sp.src.h);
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
  if (!recording_) return draw_text_now(run);
  double shown_px = 0;
  const int px = text_px(run, box_.scale, shown_px);
  if (px == 0) return;
  const SdlText::Line& line = text_->line(std::string(run.text), px, run.bold, ttf_align(run.align));
  if (!line.texture) return;
  // The box of the line's quad (as drawn when turned) and of its shadow's.
  const float k = run.size / static_cast<float>(px);
  const float w = line.width * k, h = line.height * k;
  const float x0 = run.align == TextAlign::left ? 0 : run.align == TextAlign::right ? -w : -w * 0.5f;
  // The outline widens the text's own box on every side.
  const float rim = has_outline(run) ? run.outline.width : 0;
  Vec2 corners[8];
  for (int s = 0; s < 2; ++s) {
    const Vec2 shift = s ? run.shadow.offset : Vec2{0, 0};
    const float e = s ? 0 : rim;
    const Vec2 local[4] = {{x0 - e, h * 0.5f + e},
                           {x0 + w + e, h * 0.5f + e},
                           {x0 + w + e, -h * 0.5f - e},
                           {x0 - e, -h * 0.5f - e}};
    for (int i = 0; i < 4; ++i) {
      const Vec3 q = run.to_view.apply({local[i].x + shift.x, local[i].y + shift.y, 0});
      corners[s * 4 + i] = {q.x, q.y};
    }
  }
  const std::uint64_t key = CallHash(3)
                                .add_text(run.text)
                                .add(run.size)
                                .add(run.bold)
                                .add(run.align)
                                .add_affine(run.to_view)
                                .add_color(run.color)
                                .add_color(run.shadow.color)
                                .add(run.shadow.offset.x)
                                .add(run.shadow.offset.y)
                                .add(rim)
                                .add_color(run.outline.color)
                                .value();
  record(key, output_box(std::span<const Vec2>(corners, run.shadow.color.a > 0 ? 8 : 4)), 2,
         call_texts_.size());
  call_texts_.push_back(run);
  call_strings_.emplace_back(run.text);
}

void SdlRenderer::draw_text_now(const TextRun& run) {
  flush();
  const Affine& m = run.to_view;
  double shown_px = 0;
  const int px = text_px(run, box_.scale, shown_px);
  if (px == 0) return;
  const int align = ttf_align(run.align);
  const std::string text(run.text);
  // Upright: copied in its own size, at whole pixels, untinted once it has kept its colour. An
  // outline's line is `rim` pixels larger on every side than the text's.
  if (keeping_ && upright(m, shown_px, px)) {
    const auto copy = [&](Vec2 shift, Color color, int rim) {
      const SDL_Color c = to_sdl(color);
      const SdlText::Line* coloured =
          pictures_ ? text_->coloured_line(text, px, run.bold, align, c, rim) : nullptr;
      const SdlText::Line& line = coloured ? *coloured : text_->line(text, px, run.bold, align, rim);
      if (!line.texture) return;
      // The line's box in output pixels: centred vertically on its origin, placed by the alignment.
      const Vec3 o = m.apply({shift.x, shift.y, 0});
      const Vec2 at = box_.to_output({o.x, o.y});
      const double left = run.align == TextAlign::left    ? -rim
                          : run.align == TextAlign::right ? rim - line.width
                                                          : -line.width * 0.5;
      // Snapped towards zero, as the renderers snap the corners of the turned quad below.
      const SDL_Rect dst{static_cast<int>(at.x + left), static_cast<int>(at.y - line.height * 0.5),
                         line.width, line.height};
      const SDL_Color tint = coloured ? SDL_Color{255, 255, 255, 255} : c;
      if (!output_) return;
      if (background_pending_) fill_background_rows(dst.y - 1, dst.y + dst.h + 1);
      SDL_SetTextureColorMod(line.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(line.texture, tint.a);
      SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
    };
    if (run.shadow.color.a > 0) copy(run.shadow.offset, run.shadow.color, 0);
    if (has_outline(run)) copy({}, run.outline.color, outline_px(run, px));
    copy({}, run.color, 0);
    return;
  }
  // One textured quad of a line (the text's, or its outline's `rim` pixels wider each side),
  // shifted by `shift` (local units): the shadow, the outline, then the text over them. One texture
  // pixel is size / px local units.
  const float k = run.size / static_cast<float>(px);
  const auto quad = [&](Vec2 shift, Color color, int rim) {
    const SdlText::Line& line = text_->line(text, px, run.bold, align, rim);
    if (!line.texture || !output_) return;
    const float w = line.width * k, h = line.height * k, r = static_cast<float>(rim) * k;
    const float x0 = run.align == TextAlign::left ? -r : run.align == TextAlign::right ? r - w : -w * 0.5f;
    SDL_SetTextureColorMod(line.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(line.texture, 255);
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
  if (run.shadow.color.a > 0) quad(run.shadow.offset, run.shadow.color, 0);
  if (has_outline(run)) quad({}, run.outline.color, outline_px(run, px));
  quad({}, run.color, 0);
}

void SdlRenderer::present() {
  finish_frame();
  flush();
  if (background_pending_) fill_background();
  SDL_RenderPresent(renderer_);
  text_->end_frame();
}

Image SdlRenderer::read_pixels() {
  finish_frame();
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
