/*
 * Rasterises shapes on the CPU into slots of streaming textures and answers with the rectangle to
 * copy and where it goes. For a key asked for in two frames running, the triangles are boxed, a
 * slot is reserved on a shelf of a page, then cleared and filled; later lookups only shift the
 * stored corner. A failed lock or texture creation sets broken_, after which lookups give null
 * pages. end_frame() has to close each frame, since it hands the asked keys to the set that
 * permits making a picture.
 */
#include "engine/render/sdl_sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/span_fill.h"

namespace engine {

std::size_t SdlSprites::KeyHash::operator()(const Key& k) const noexcept {
  // Products carry upwards only, so the last line folds the high bits back into the low ones.
  std::uint64_t h = k.look ^ (static_cast<std::uint64_t>(k.rgba) * 0x9e3779b97f4a7c15ull);
  for (std::int32_t v : k.linear) h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001b3ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

SdlSprites::SdlSprites(SDL_Renderer* renderer, Uint32 format, std::function<void()> before_making)
    : renderer_(renderer),
      format_(format),
      pixel_format_(SDL_AllocFormat(format)),
      before_making_(std::move(before_making)) {}

// Must run while the renderer still exists, because SDL_DestroyRenderer frees its textures itself.
SdlSprites::~SdlSprites() {
  if (pixel_format_) SDL_FreeFormat(pixel_format_);
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
  if (scratch_page_) SDL_DestroyTexture(scratch_page_);
}

std::size_t SdlSprites::kept() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.page >= 0; }));
}

std::uint64_t SdlSprites::outlook(const Key& key) const {
  if (broken_) return 0;
  if (auto it = entries_.find(key); it != entries_.end()) {
    if (it->second.page < 0) return 0;
    const SDL_Rect& r = it->second.src;
    // Packs page, y, x and width as base 1024 digits, which cannot overlap as each stays below
    // 1024. The 2 keeps clear of the answers 0 and 1: page 0, y 0, x 3, width 10 gives 3 * 1024 +
    // 12 = 3084.
    return 2 +
           ((static_cast<std::uint64_t>(it->second.page) * 1024 + static_cast<std::uint64_t>(r.y)) * 1024 +
            static_cast<std::uint64_t>(r.x)) *
               1024 +
           static_cast<std::uint64_t>(r.w);
  }
  return asked_before_.count(key) ? 1 : 0;
}

void SdlSprites::end_frame() {
  // Keys with an entry are not recorded by find(), so after a drop a shape needs two frames of
  // asking again.
  asked_before_.swap(asked_);
  asked_.clear();
}

SdlSprites::Sprite SdlSprites::hit(const Entry& e, Vec2 pivot) const {
  // Moved by whole pixels only: at the place it was made, the picture is exactly what the shape's
  // triangles draw.
  const SDL_Point at{e.at.x + static_cast<int>(std::lround(pivot.x - e.pivot.x)),
                     e.at.y + static_cast<int>(std::lround(pivot.y - e.pivot.y))};
  return {pages_[static_cast<std::size_t>(e.page)].texture, e.src, at};
}

// The triangles' box in output pixels, with a pixel of margin on each side: the renderers snap
// corners to whole pixels, either way.
SDL_Rect SdlSprites::box_of(std::span<const Vec2> tris) {
  // Needs at least one corner; both callers turn away empty input first. For x from 10.2 to 19.5
  // left is 9 and the width 12.
  float x0 = tris[0].x, y0 = tris[0].y, x1 = x0, y1 = y0;
  for (Vec2 p : tris) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

bool SdlSprites::draw_into(SDL_Texture* target, const SDL_Rect& slot, const SDL_Rect& box,
                           std::span<const Vec2> tris, Uint32 rgba) {
  void* pixels = nullptr;
  int pitch = 0;
  if (!pixel_format_ || SDL_LockTexture(target, &slot, &pixels, &pitch) != 0) {
    broken_ = true;
    return false;
  }
  // The slot cleared to transparent, then the triangles written as they are (no blending): the
  // picture holds the shape's colour and alpha, and blending it later blends the shape once.
  auto* first = static_cast<std::uint32_t*>(pixels);
  const int row = pitch / 4;
  // Cleared row by row, since the pitch spans more than the slot, and a locked streaming texture
  // need not show its old pixels.
  for (int y = 0; y < slot.h; ++y) std::fill_n(first + y * row, slot.w, 0u);
  const Uint32 value =
      SDL_MapRGBA(pixel_format_, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                  static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba));
  const SpanTarget t{first, row, slot.x, slot.y, slot.w, slot.h};
  // Moves output pixels into the page: with the box at 9 and the slot at 40, a corner at 10.2
  // lands at 41.2.
  fill_solid_triangles(t, tris, static_cast<float>(slot.x - box.x), static_cast<float>(slot.y - box.y),
                       value);
  SDL_UnlockTexture(target);
  return true;
}

bool SdlSprites::make(const Key& key, Vec2 pivot, std::span<const Vec2> tris, Uint32 rgba, Entry& out) {
  if (tris.empty()) return false;
  const SDL_Rect box = box_of(tris);
  if (box.w > max_side || box.h > max_side || box.x < -max_side || box.y < -max_side) {
    // The default entry has page -1, so find() returns early for this key from now on.
    entries_[key] = Entry{};
    return false;
  }
  // Comes before place() and drop_all(), as waiting quads may still point at slots about to be
  // reused.
  before_making_();
  int page = 0;
  SDL_Rect slot{};
  if (!place(box.w, box.h, page, slot)) {
    drop_all();
    if (!place(box.w, box.h, page, slot)) return false;
  }
  if (!draw_into(pages_[static_cast<std::size_t>(page)].texture, slot, box, tris, rgba)) return false;
  ++made_;
  out.page = page;
  out.src = slot;
  out.pivot = pivot;
  out.at = {box.x, box.y};
  return true;
}

SdlSprites::Sprite SdlSprites::once(std::span<const Vec2> tris, Uint32 rgba) {
  if (broken_ || tris.empty()) return {};
  const SDL_Rect box = box_of(tris);
  if (box.w > max_side || box.h > max_side) return {};
  if (!scratch_page_) {
    scratch_page_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, max_side, max_side);
    if (!scratch_page_) {
      broken_ = true;
      return {};
    }
    SDL_SetTextureBlendMode(scratch_page_, SDL_BLENDMODE_BLEND);
  }
  before_making_();
  // Every picture starts at the scratch page's corner, so the returned sprite holds only until the
  // next call.
  const SDL_Rect slot{0, 0, box.w, box.h};
  if (!draw_into(scratch_page_, slot, box, tris, rgba)) return {};
  return {scratch_page_, slot, {box.x, box.y}};
}

bool SdlSprites::place(int w, int h, int& page, SDL_Rect& slot) {
  for (std::size_t i = 0;; ++i) {
    if (i == pages_.size()) {
      if (pages_.size() == max_pages) return false;
      SDL_Texture* t =
          SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, page_size, page_size);
      if (!t) {
        broken_ = true;
        return false;
      }
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      pages_.push_back({t, {}, 0});
    }
    Page& p = pages_[i];
    // The first shelf tall enough (and not much taller) with room left; else a new shelf.
    for (Shelf& s : p.shelves) {
      // For h = 20 shelves of 20 to 27 rows qualify, which limits the rows wasted above or below a
      // picture.
      if (s.h >= h && s.h <= h + h / 4 + 2 && s.x + w <= page_size) {
        slot = {s.x, s.y, w, h};
        s.x += w;
        page = static_cast<int>(i);
        return true;
      }
    }
    if (p.bottom + h <= page_size) {
      p.shelves.push_back({p.bottom, h, w});
      slot = {0, p.bottom, w, h};
      p.bottom += h;
      page = static_cast<int>(i);
      return true;
    }
  }
}

void SdlSprites::drop_all() {
  ++drops_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Never-kept marks survive, as they use no page space; the textures stay allocated for
    // refilling.
    it = it->second.page >= 0 ? entries_.erase(it) : std::next(it);
  }
  for (Page& p : pages_) {
    p.shelves.clear();
    p.bottom = 0;
  }
}

}  // namespace engine
