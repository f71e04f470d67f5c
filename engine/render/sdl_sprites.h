#pragma once
// Kept pictures of shapes for the SDL back end. A shape that shows the same look (its kind and
// sizes, its colour, and the turn and scale of its map to the screen) in two frames running is
// drawn once into a page of an atlas, and from then on copied from there as one upright quad in
// its own size, which every SDL renderer does fast (the software one with its plain blitter);
// only its place on the screen may change. Shapes that look the same turned about a point (discs,
// rings) keep one picture whatever their turn.
//
// Pictures are filled by engine/render/span_fill.h (pixel for pixel what the software renderer
// would draw, far faster) straight into streaming textures. Pages are 1024 x 1024 pixels, made
// when first needed, two at most; when they are full every picture is dropped and pages fill
// again from the pictures still asked for.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math.h"

namespace engine {

class SdlSprites {
 public:
  static constexpr int page_size = 1024;
  static constexpr int max_pages = 2;
  /// Pictures larger than this (output pixels, either side) are not kept.
  static constexpr int max_side = 256;

  struct Key {
    std::uint64_t look = 0;
    std::uint32_t rgba = 0;
    std::int32_t linear[4] = {};  // the map's 2 x 2 part in 1/64 output pixels per local unit
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };

  /// What a lookup found.
  struct Sprite {
    SDL_Texture* page = nullptr;  // null: draw the shape's triangles (not kept, or not yet)
    SDL_Rect src{};               // the picture in its page
    SDL_Point at{};               // where its top left corner goes on the output
  };

  /// `before_making` is called before a picture is drawn into a page: quads of pages not yet
  /// handed to SDL must go now.
  /// `format`: the pages' pixel format, best the output's own with alpha (copies then need no
  /// conversion).
  /// `format` must keep alpha in the top byte (ARGB8888 or ABGR8888).
  SdlSprites(SDL_Renderer* renderer, Uint32 format, std::function<void()> before_making);
  ~SdlSprites();
  SdlSprites(const SdlSprites&) = delete;
  SdlSprites& operator=(const SdlSprites&) = delete;

  /// The kept picture of `key` with its pivot at output point `pivot`, or a null page. On a miss
  /// `triangles` is called for the shape's triangles in output pixels, and the picture is made
  /// from them when the key was also asked for in the frame before (otherwise they are drawn as
  /// they are).
  template <class Triangles>
  Sprite find(const Key& key, Vec2 pivot, Triangles&& triangles);

  /// A picture of translucent triangles (output pixels) for this one draw only, in a scratch page
  /// that the next picture overwrites: blending a picture once costs the software renderer far less
  /// than blending triangle by triangle. A null page when they do not fit.
  Sprite once(std::span<const Vec2> triangles, Uint32 rgba);

  /// What find(key) would give now, without making anything: 0 no picture (the triangles are drawn),
  /// 1 a picture would be made, else a number for the picture's page and place.
  std::uint64_t outlook(const Key& key) const;
  /// How many times every picture was dropped because the pages were full.
  std::size_t drops() const { return drops_; }
  /// Marks a key as one never to keep (an upright rectangle, which fills faster as it is).
  void never_keep(const Key& key) { entries_[key] = Entry{}; }

  /// Call once per frame, after it was drawn.
  void end_frame();

  /// Pictures kept now, and pictures made since the start (each made once until pages fill up).
  std::size_t kept() const;
  std::size_t made() const { return made_; }

 private:
  struct Entry {
    int page = -1;  // -1: never kept
    SDL_Rect src{};
    Vec2 pivot{};    // output point of the pivot when it was made
    SDL_Point at{};  // output top left corner then
  };
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int bottom = 0;  // first row not given to a shelf
  };

  Sprite hit(const Entry& e, Vec2 pivot) const;
  static SDL_Rect box_of(std::span<const Vec2> triangles);
  bool draw_into(SDL_Texture* target, const SDL_Rect& slot, const SDL_Rect& box,
                 std::span<const Vec2> triangles, Uint32 rgba);
  bool make(const Key& key, Vec2 pivot, std::span<const Vec2> triangles, Uint32 rgba, Entry& out);
  bool place(int w, int h, int& page, SDL_Rect& slot);
  void drop_all();

  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_PixelFormat* pixel_format_;
  std::function<void()> before_making_;
  std::vector<Page> pages_;
  SDL_Texture* scratch_page_ = nullptr;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_set<Key, KeyHash> asked_, asked_before_;
  std::vector<Vec2> scratch_;
  std::vector<SDL_Vertex> vertices_;
  std::size_t made_ = 0;
  std::size_t drops_ = 0;
  bool broken_ = false;  // the renderer's textures cannot be written: nothing is kept
};

template <class Triangles>
SdlSprites::Sprite SdlSprites::find(const Key& key, Vec2 pivot, Triangles&& triangles) {
  if (broken_) return {};
  if (auto it = entries_.find(key); it != entries_.end())
    return it->second.page < 0 ? Sprite{} : hit(it->second, pivot);
  if (!asked_before_.count(key)) {
    asked_.insert(key);
    return {};
  }
  scratch_.clear();
  triangles(scratch_);
  Entry e;
  if (!make(key, pivot, scratch_, key.rgba, e)) return {};
  entries_[key] = e;
  return hit(e, pivot);
}

}  // namespace engine
