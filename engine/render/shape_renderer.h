#pragma once
// Filled shapes drawn at their object, following its world transform (position, rotation, scale).
// Sizes are in the object's local units: world units under the camera, view pixels on a canvas.

#include <cstdint>
#include <vector>

#include "engine/render/graphic.h"

namespace engine {

/// What a shape looks like apart from its colour and where it is drawn: back ends that keep
/// pictures of shapes key them by it. Two shapes with equal looks give the same triangles at the
/// same map, up to a shift by the difference of their pivots.
struct ShapeLook {
  std::uint64_t hash = 0;  // of the shape's kind and sizes
  Vec2 pivot{};            // local point the look is relative to (a circle's centre)
  bool round = false;      // turning the shape about its pivot does not change it
};

class ShapeRenderer : public Graphic {
 public:
  /// Appends the shape as triangles (three corners each) in the object's local space.
  /// `pixels_per_unit` is about how large one local unit shows on screen; curves use it to pick
  /// enough segments to look round.
  virtual void tessellate(std::vector<Vec2>& out, float pixels_per_unit) const = 0;

  /// The shape's look at `pixels_per_unit`. The default hashes the tessellation; the shapes below
  /// hash their sizes instead.
  virtual ShapeLook look(float pixels_per_unit) const;

 protected:
  using Graphic::Graphic;
};

/// A disc of `radius` around `center`.
class CircleRenderer : public ShapeRenderer {
 public:
  explicit CircleRenderer(float radius = 0.5f, Color color = {}) : ShapeRenderer(color), radius(radius) {}
  float radius;
  Vec2 center{};
  void tessellate(std::vector<Vec2>& out, float pixels_per_unit) const override;
  ShapeLook look(float pixels_per_unit) const override;
};

/// An axis-aligned (in local space) rectangle of `size` centred on `center`.
class RectRenderer : public ShapeRenderer {
 public:
  explicit RectRenderer(Vec2 size = {1, 1}, Color color = {}) : ShapeRenderer(color), size(size) {}
  Vec2 size;
  Vec2 center{};
  void tessellate(std::vector<Vec2>& out, float pixels_per_unit) const override;
  ShapeLook look(float pixels_per_unit) const override;
};

/// A rectangle of `size` with round ends on its shorter sides (a stadium), centred on `center`.
/// Lying along x when size.x >= size.y, standing along y otherwise.
class CapsuleRenderer : public ShapeRenderer {
 public:
  explicit CapsuleRenderer(Vec2 size = {1, 0.5f}, Color color = {}) : ShapeRenderer(color), size(size) {}
  Vec2 size;
  Vec2 center{};
  void tessellate(std::vector<Vec2>& out, float pixels_per_unit) const override;
  ShapeLook look(float pixels_per_unit) const override;
};

/// A band between `radius - thickness` and `radius` around `center`.
class RingRenderer : public ShapeRenderer {
 public:
  explicit RingRenderer(float radius = 0.5f, float thickness = 0.1f, Color color = {})
      : ShapeRenderer(color), radius(radius), thickness(thickness) {}
  float radius;
  float thickness;
  Vec2 center{};
  void tessellate(std::vector<Vec2>& out, float pixels_per_unit) const override;
  ShapeLook look(float pixels_per_unit) const override;
};

/// A simple polygon (convex or not, no self-crossings) through `points`, in either winding.
class PolygonRenderer : public ShapeRenderer {
 public:
  explicit PolygonRenderer(std::vector<Vec2> points = {}, Color color = {})
      : ShapeRenderer(color), points(std::move(points)) {}
  std::vector<Vec2> points;
  void tessellate(std::vector<Vec2>& out, float pixels_per_unit) const override;
  ShapeLook look(float pixels_per_unit) const override;
};

}  // namespace engine
