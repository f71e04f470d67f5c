// The span filler covers exactly the pixels SDL's software renderer fills for the same triangles:
// kept pictures drawn with it must be the pictures the renderer would have drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "engine/render/span_fill.h"

namespace {

using engine::Vec2;

constexpr int side = 48;
// The same colour as the vertices in by_sdl: ABGR8888 keeps alpha in the top byte and red in the
// lowest, so red 0x10, green 0x20, blue 0x40 and alpha 0x80 pack to this word.
constexpr std::uint32_t ink = 0x80402010u;

// What SDL_RenderGeometry writes (no blending) into a cleared picture, clipped to `clip`.
std::vector<std::uint32_t> by_sdl(const std::vector<Vec2>& tris, SDL_Rect clip, float dx) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  // Without blending a covered pixel holds exactly the ink, however many triangles cover it and
  // despite the alpha of 0x80, so the comparison tests coverage alone.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_RenderSetClipRect(r, &clip);
  std::vector<SDL_Vertex> v;
  for (Vec2 p : tris) v.push_back({{p.x + dx, p.y + dx}, {0x10, 0x20, 0x40, 0x80}, {0, 0}});
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  // Queued drawing has to reach the surface before its pixels are read below.
  SDL_RenderFlush(r);
  std::vector<std::uint32_t> out(side * side);
  // Rows are copied one at a time because the surface's pitch may be wider than side * 4 bytes.
  for (int y = 0; y < side; ++y)
    std::memcpy(&out[y * side], static_cast<Uint8*>(s->pixels) + y * s->pitch, side * 4);
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return out;
}

// Fills the same triangles with the span filler; pixels outside the clip keep the 0 that by_sdl's
// clear also leaves.
std::vector<std::uint32_t> by_spans(const std::vector<Vec2>& tris, SDL_Rect clip, float dx) {
  std::vector<std::uint32_t> out(side * side, 0);
  // The target starts at the clip's own top left pixel but keeps the full picture's stride: for
  // the clip at (5, 7) that is element 7 * 48 + 5 = 341.
  const engine::SpanTarget t{&out[clip.y * side + clip.x], side, clip.x, clip.y, clip.w, clip.h};
  // The shift is passed separately here, while by_sdl adds it to each corner; both ways must end
  // on the same pixels.
  engine::fill_solid_triangles(t, tris, dx, dx, ink);
  return out;
}

// Compares whole pictures, so a pixel written outside the clip but inside the picture counts as a
// difference too.
void expect_same(const std::vector<Vec2>& tris, SDL_Rect clip, const char* what, float dx = 0) {
  const auto want = by_sdl(tris, clip, dx), got = by_spans(tris, clip, dx);
  int differ = 0;
  for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
  EXPECT_EQ(differ, 0) << what;
}

TEST(SpanFill, CoversWhatTheSoftwareRendererCovers) {
  const SDL_Rect whole{0, 0, side, side}, inner{5, 7, 30, 25};
  // clang-format off
  const struct {
    const char* what;
    std::vector<Vec2> tris;
  } cases[] = {
      {"both windings", {{2, 3}, {40, 9}, {12, 44}, {2, 3}, {12, 44}, {40, 9}}},
      {"a square's two halves share their diagonal", {{4, 4}, {30, 4}, {30, 30}, {4, 4}, {30, 30}, {4, 30}}},
      {"a rectangle blended over a triangle",
       {{2, 2}, {40, 6}, {8, 40}, {10.5f, 12}, {36.7f, 12}, {36.7f, 33.2f}, {10.5f, 12}, {36.7f, 33.2f}, {10.5f, 33.2f}}},
      {"flat top and flat bottom", {{10, 5}, {30, 5}, {20, 25}, {10, 45}, {20, 25}, {30, 45}}},
      {"fractional corners truncate", {{3.9f, 2.1f}, {20.99f, 2.5f}, {11.5f, 30.7f}}},
      {"corners off the picture on every side", {{-20, -5}, {70, 10}, {20, 80}}},
      {"slivers and a degenerate one", {{1, 1}, {46, 2}, {46, 3}, {5, 5}, {20, 20}, {35, 35}}},
      {"a disc's fan", {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::vector<Vec2> tris = c.tris;
    // An empty list stands for the disc, built here as 24 triangles around one centre with a
    // radius of 17.
    if (tris.empty()) {
      const int n = 24;
      for (int i = 0; i < n; ++i) {
        // One triangle's a1 is computed just as the next one's a0, so neighbours share exactly the
        // same rim corner and no gap comes from rounding.
        const double a0 = 2 * std::numbers::pi * i / n, a1 = 2 * std::numbers::pi * (i + 1) / n;
        tris.push_back({23.3f, 24.6f});
        tris.push_back(
            {static_cast<float>(23.3 + 17 * std::cos(a0)), static_cast<float>(24.6 + 17 * std::sin(a0))});
        tris.push_back(
            {static_cast<float>(23.3 + 17 * std::cos(a1)), static_cast<float>(24.6 + 17 * std::sin(a1))});
      }
    }
    expect_same(tris, whole, c.what);
    expect_same(tris, inner, c.what);
    // A shift of 0.7 moves whole-number corners to fractional places, so the rounding of shifted
    // corners is compared as well.
    expect_same(tris, whole, c.what, 0.7f);
  }
  // And many random triangles, large and small.
  std::mt19937 rng(7);
  // Corners reach up to 10 pixels past the picture on every side; near keeps the second triangle's
  // other corners within 3 pixels of the first.
  std::uniform_real_distribution<float> at(-10, side + 10), near(-3, 3);
  for (int i = 0; i < 300; ++i) {
    const Vec2 a{at(rng), at(rng)};
    std::vector<Vec2> tris{a,
                           {at(rng), at(rng)},
                           {at(rng), at(rng)},
                           a,
                           {a.x + near(rng), a.y + near(rng)},
                           {a.x + near(rng), a.y + near(rng)}};
    // Odd rounds use the whole picture and even ones the inner clip.
    expect_same(tris, i % 2 ? whole : inner, "random");
  }
}

}  // namespace
