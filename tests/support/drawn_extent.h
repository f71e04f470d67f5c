#pragma once
// Where things show on screen, read from the scene without drawing it: the shapes an object draws,
// mapped to view pixels (origin top left, y down) through their current transforms and the camera,
// and the boxes the game's font gives its texts.

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace test {

/// A box of view pixels; empty while left > right.
struct PixelRect {
  float left = 1, top = 1, right = 0, bottom = 0;

  bool empty() const { return left > right; }
  void add(engine::Vec2 p);
  void add(const PixelRect& r);
  /// True when the two boxes share area (touching edges do not count).
  bool overlaps(const PixelRect& r) const;
  /// True when this box lies within `outer`, edges included.
  bool inside(const PixelRect& outer) const;
  std::string str() const;
};

/// The drawing of one object and its shown descendants, as convex outlines: one per shape renderer,
/// the hull of its triangles in its object's local space, made once. Mapping them through the
/// transforms of the moment gives the drawn extent exactly, turns and scales included.
class DrawnOutline {
 public:
  /// Objects named `skip` (and what is under them) are left out.
  explicit DrawnOutline(const engine::GameObject& object, const engine::Camera& camera,
                        const std::string& skip = "");

  /// The box the drawing covers now.
  PixelRect bounds(const engine::Camera& camera) const;
  /// A box sure to hold bounds(), found from the object's own transform alone: a circle around its
  /// origin through its farthest corner as made, with room for its parts to turn and grow a little
  /// (a quarter) on it. Far cheaper than bounds() for objects deep in a hierarchy.
  PixelRect loose_bounds(const engine::Camera& camera) const;
  /// True when some shape covers part of `r` now (each outline against the box, by separating axes).
  bool overlaps(const PixelRect& r, const engine::Camera& camera) const;
  bool empty() const { return pieces_.empty(); }

 private:
  struct Piece {
    const engine::GameObject* at;
    std::vector<engine::Vec2> hull;  // local units, counter-clockwise
  };
  void map(const Piece& p, const engine::Camera& camera, std::vector<engine::Vec2>& out) const;
  const engine::GameObject* object_;
  float radius_ = 0;  // the farthest corner from the object's origin, in its local units
  std::vector<Piece> pieces_;
  mutable std::vector<engine::Vec2> scratch_;
};

/// The box of everything `object` and its shown descendants draw now: shapes as tessellated, texts
/// as the game's font sets them (the box of the rendered line).
PixelRect drawn_rect(const engine::GameObject& object, const engine::Camera& camera);

/// The convex hull of `points` (counter-clockwise, no repeated corner).
std::vector<engine::Vec2> convex_hull(std::vector<engine::Vec2> points);

}  // namespace test
