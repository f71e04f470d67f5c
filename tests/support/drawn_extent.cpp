/*
 * Measures where an object tree shows on screen, in view pixels, without rendering it. Both routes
 * gather the active objects with one tree walk and map points through each object's current
 * transform and the camera. DrawnOutline tessellates once, keeps convex hulls in local space and
 * remaps them on every query, while drawn_rect tessellates afresh on each call and also measures
 * text. Points are gathered into a PixelRect, which starts empty and grows with each one.
 */
#include "support/drawn_extent.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sdl_text.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/text_label.h"
#include "engine/scene/game_object.h"

namespace test {

namespace {

using engine::Vec2;

// Parents come before their children. An inactive or skipped object cuts off its whole subtree,
// and this holds for the starting object too; an empty skip matches nothing.
void walk(const engine::GameObject& g, const std::string& skip, std::vector<const engine::GameObject*>& out) {
  if (!g.active_in_hierarchy() || (!skip.empty() && g.name() == skip)) return;
  out.push_back(&g);
  for (const engine::GameObject* c : g.children()) walk(*c, skip, out);
}

engine::Affine to_view(const engine::GameObject& g, const engine::Camera& camera) {
  engine::Affine m;
  engine::local_to_view(g, &camera, m);
  return m;
}

// The square root of the area scale, so turns and mirroring do not change it and uneven scales are
// averaged: 2 by 8 gives 4.
float pixels_per_unit(const engine::Affine& m) {
  return static_cast<float>(std::sqrt(std::abs(m.a * m.d - m.b * m.c)));
}

Vec2 apply(const engine::Affine& m, Vec2 p) {
  const engine::Vec3 v = m.apply({p.x, p.y, 0});
  return {v.x, v.y};
}

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The box of a text line as the SDL back end lays it out: the rendered line's texture, placed by
// its alignment and centred vertically on the label's origin.
void add_text(const engine::TextLabel& label, const engine::Affine& m, PixelRect& out) {
  if (label.text.empty()) return;
  // Fonts open at whole pixel sizes, so the size is rounded, and capped at 512 to bound the glyph
  // size.
  const int px =
      static_cast<int>(std::lround(std::min(static_cast<double>(label.size * pixels_per_unit(m)), 512.0)));
  if (px < 1) return;
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  TTF_Font* font = TTF_OpenFont(label.bold ? engine::SdlText::bold_path : engine::SdlText::regular_path, px);
  if (!font) throw std::runtime_error(std::string("cannot open the game's font: ") + TTF_GetError());
  int w = 0, h = 0;
  TTF_SizeUTF8(font, label.text.c_str(), &w, &h);
  TTF_CloseFont(font);
  // Turns measured pixels back into label units, undoing the rounding and the cap: size 0.5 at 100
  // pixels per unit gives px 50 and k 0.01, so a 200 pixel line is 2 units wide.
  const float k = label.size / static_cast<float>(px);
  const float lw = static_cast<float>(w) * k, lh = static_cast<float>(h) * k;
  const float x0 = label.align == engine::TextAlign::left    ? 0
                   : label.align == engine::TextAlign::right ? -lw
                                                             : -lw * 0.5f;
  // All four corners are needed, since the transform may turn the box.
  for (Vec2 c : {Vec2{x0, lh / 2}, Vec2{x0 + lw, lh / 2}, Vec2{x0 + lw, -lh / 2}, Vec2{x0, -lh / 2}})
    out.add(apply(m, c));
}

// Projections of a convex outline and a box on the axis `n` overlap (strictly).
bool overlap_on(const std::vector<Vec2>& poly, const PixelRect& r, Vec2 n) {
  float lo = INFINITY, hi = -INFINITY;
  for (Vec2 p : poly) {
    const float d = p.x * n.x + p.y * n.y;
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  float rlo = INFINITY, rhi = -INFINITY;
  for (Vec2 c :
       {Vec2{r.left, r.top}, Vec2{r.right, r.top}, Vec2{r.right, r.bottom}, Vec2{r.left, r.bottom}}) {
    const float d = c.x * n.x + c.y * n.y;
    rlo = std::min(rlo, d);
    rhi = std::max(rhi, d);
  }
  // The axis need not have unit length, because both projections are scaled alike.
  return hi > rlo && rhi > lo;
}

}  // namespace

void PixelRect::add(Vec2 p) {
  // The first point must replace the placeholder 1..0 bounds, or they would stretch the box. One
  // point leaves a box of zero size that no longer counts as empty.
  if (empty()) {
    left = right = p.x;
    top = bottom = p.y;
    return;
  }
  left = std::min(left, p.x);
  right = std::max(right, p.x);
  top = std::min(top, p.y);
  bottom = std::max(bottom, p.y);
}

void PixelRect::add(const PixelRect& r) {
  if (r.empty()) return;
  add(Vec2{r.left, r.top});
  add(Vec2{r.right, r.bottom});
}

bool PixelRect::overlaps(const PixelRect& r) const {
  return !empty() && !r.empty() && left < r.right && r.left < right && top < r.bottom && r.top < bottom;
}

bool PixelRect::inside(const PixelRect& outer) const {
  return left >= outer.left && right <= outer.right && top >= outer.top && bottom <= outer.bottom;
}

std::string PixelRect::str() const {
  char b[96];
  std::snprintf(b, sizeof b, "x %.1f..%.1f, y %.1f..%.1f px", left, right, top, bottom);
  return b;
}

std::vector<Vec2> convex_hull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // unique only drops neighbours, so it relies on the sort above.
  pts.erase(std::unique(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }),
            pts.end());
  if (pts.size() < 3) return pts;
  std::vector<Vec2> hull(2 * pts.size());
  std::size_t k = 0;
  // Dropping the middle point on a cross product of zero or less removes right turns and points
  // along a straight edge.
  for (const Vec2& p : pts) {  // lower chain
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // Starts at the second-last point, as the last already ends the lower chain; the bound `lower`
  // keeps that chain from being popped.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {  // upper chain
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The upper chain ends by adding the first point again, so that repeat is cut off.
  hull.resize(k - 1);
  return hull;
}

// Which shapes count, and how finely they are tessellated, is settled here; later hiding or
// recolouring is not noticed. The pieces hold plain pointers, so the objects must outlive the
// outline.
DrawnOutline::DrawnOutline(const engine::GameObject& object, const engine::Camera& camera,
                           const std::string& skip)
    : object_(&object) {
  std::vector<const engine::GameObject*> objects;
  walk(object, skip, objects);
  std::vector<Vec2> tris;
  for (const engine::GameObject* g : objects) {
    for (const engine::ShapeRenderer* s : g->get_components<engine::ShapeRenderer>()) {
      if (!s->enabled() || s->color().a <= 0) continue;
      tris.clear();
      s->tessellate(tris, pixels_per_unit(to_view(*g, camera)));
      if (!tris.empty()) pieces_.push_back({g, convex_hull(tris)});
    }
  }
  const engine::Affine to_object = object.transform().world_matrix().inverse();
  for (const Piece& p : pieces_) {
    // Takes a corner from the piece's local space through the world into the root object's local
    // space, where the radius is measured.
    const engine::Affine m = to_object.then(p.at->transform().world_matrix());
    for (Vec2 q : p.hull) radius_ = std::max(radius_, apply(m, q).length());
  }
}

PixelRect DrawnOutline::loose_bounds(const engine::Camera& camera) const {
  const engine::Affine m = to_view(*object_, camera);
  const Vec2 c = apply(m, {0, 0});
  // A radius of 4 units at 10 pixels per unit gives 4 * 1.25 * 10 + 2 = 52 pixels.
  const float r = radius_ * 1.25f * pixels_per_unit(m) + 2;
  return {c.x - r, c.y - r, c.x + r, c.y + r};
}

// Callers pass the shared scratch_, so its points last only until the next call, and one outline
// must not be queried from two threads at once.
void DrawnOutline::map(const Piece& p, const engine::Camera& camera, std::vector<Vec2>& out) const {
  const engine::Affine m = to_view(*p.at, camera);
  out.clear();
  for (Vec2 q : p.hull) out.push_back(apply(m, q));
}

PixelRect DrawnOutline::bounds(const engine::Camera& camera) const {
  PixelRect r;
  for (const Piece& p : pieces_) {
    map(p, camera, scratch_);
    for (Vec2 q : scratch_) r.add(q);
  }
  return r;
}

bool DrawnOutline::overlaps(const PixelRect& r, const engine::Camera& camera) const {
  for (const Piece& p : pieces_) {
    map(p, camera, scratch_);
    PixelRect box;
    for (Vec2 q : scratch_) box.add(q);
    // Also covers the box's own x and y axes, leaving only the outline's edge normals to test
    // below.
    if (!box.overlaps(r)) continue;
    bool separated = false;
    for (std::size_t i = 0; i < scratch_.size() && !separated; ++i) {
      const Vec2 a = scratch_[i], b = scratch_[(i + 1) % scratch_.size()];
      // The normal of edge a to b. For the triangle (0,0), (10,0), (0,10) and a box 6..9 both
      // ways, the slanted edge gives (-10,-10): the projections -100..0 and -180..-120 do not
      // meet, so they are apart although their bounding boxes overlap.
      separated = !overlap_on(scratch_, r, {a.y - b.y, b.x - a.x});
    }
    if (!separated) return true;
  }
  return false;
}

PixelRect drawn_rect(const engine::GameObject& object, const engine::Camera& camera) {
  std::vector<const engine::GameObject*> objects;
  walk(object, "", objects);
  PixelRect r;
  std::vector<Vec2> tris;
  for (const engine::GameObject* g : objects) {
    const engine::Affine m = to_view(*g, camera);
    for (const engine::Graphic* gr : g->get_components<engine::Graphic>()) {
      // Disabled or fully transparent graphics add nothing, and neither do kinds other than shapes
      // and text labels.
      if (!gr->enabled() || gr->color().a <= 0) continue;
      if (auto* s = dynamic_cast<const engine::ShapeRenderer*>(gr)) {
        tris.clear();
        s->tessellate(tris, pixels_per_unit(m));
        for (Vec2 q : tris) r.add(apply(m, q));
      } else if (auto* t = dynamic_cast<const engine::TextLabel*>(gr)) {
        add_text(*t, m, r);
      }
    }
  }
  return r;
}

}  // namespace test
