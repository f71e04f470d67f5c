#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

// Ear clipping covers the outline exactly: n - 2 triangles, all counter-clockwise, whose areas sum
// to the polygon's, for convex and concave outlines in either winding.
TEST(Triangulate, CoversConvexAndConcaveOutlines) {
  const std::vector<std::vector<Vec2>> outlines = {
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}},                                  // square, counter-clockwise
      {{0, 0}, {0, 1}, {1, 1}, {1, 0}},                                  // the same, clockwise
      {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},                  // an L
      {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}},  // a U
      {{0, 1}, {2, 0}, {1.2f, 1}, {2, 2}},                               // an arrow head
  };
  for (const auto& outline : outlines) {
    std::vector<Vec2> tris;
    engine::triangulate(outline, tris);
    ASSERT_EQ(tris.size(), 3 * (outline.size() - 2));
    double sum = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
      const double a = engine::signed_area({tris[i], tris[i + 1], tris[i + 2]});
      EXPECT_GT(a, 0);
      sum += a;
    }
    EXPECT_NEAR(sum, std::abs(engine::signed_area(outline)), 1e-5);
  }
  std::vector<Vec2> none;
  engine::triangulate({{0, 0}, {1, 1}}, none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
