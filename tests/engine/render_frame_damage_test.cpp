// Which pixels two frames of draw calls may differ in.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/frame_damage.h"

namespace {

using engine::DrawCall;
using engine::PixelRect;

constexpr PixelRect view{0, 0, 540, 960};
// a and b share the square from 30 to 50 on both axes, while far_away touches neither. x1 and y1
// lie just past the box, so a is 40 x 40 pixels.
constexpr PixelRect a{10, 10, 50, 50}, b{30, 30, 80, 80}, far_away{300, 600, 320, 620};

// want must be listed by rising x0, because the result is sorted that way before the two are
// compared.
struct Case {
  const char* what;
  std::vector<DrawCall> before, now;
  std::vector<PixelRect> want;
};

// Swapping a and b asks for a alone: the pixels their order can change lie in the overlap, which a
// contains.
TEST(FrameDamage, OnlyWhatChangedIsRedrawn) {
  // clang-format off
  const std::vector<Case> cases = {
      {"the same calls", {{1, a}, {2, b}}, {{1, a}, {2, b}}, {}},
      {"a call moved: both its boxes", {{1, a}, {2, far_away}}, {{1, a}, {2, {400, 600, 420, 620}}},
       {{300, 600, 320, 620}, {400, 600, 420, 620}}},
      {"a new look in the same place", {{1, a}}, {{3, a}}, {a}},
      {"overlapping calls swapped: their order changes the pixels", {{1, a}, {2, b}}, {{2, b}, {1, a}}, {a}},
      {"a call inserted", {{1, a}, {2, far_away}}, {{1, a}, {5, b}, {2, far_away}}, {b}},
      {"a call gone", {{1, a}, {5, b}, {2, far_away}}, {{1, a}, {2, far_away}}, {b}},
      {"clipped to the view", {}, {{4, {-20, 950, 10, 990}}}, {{0, 950, 10, 960}}},
      {"outside the view", {}, {{4, {-20, -20, -5, -5}}}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<PixelRect> got = engine::changed_rects(c.before, c.now, view, 0);
    std::sort(got.begin(), got.end(), [](const PixelRect& p, const PixelRect& q) { return p.x0 < q.x0; });
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(FrameDamage, NearBoxesAreJoinedAndTheRectanglesStayApart) {
  // Three changed calls: two 5 pixels apart, one far away; and a chain that a join makes overlap.
  const std::vector<DrawCall> now = {
      {1, {0, 0, 10, 10}},       {2, {15, 0, 25, 10}},     {3, far_away},
      {4, {100, 100, 110, 110}}, {5, {108, 95, 130, 100}}, {6, {100, 112, 140, 120}}};
  // With a joining distance of 8, call 6 is 12 pixels below call 5 but only 2 below call 4, so
  // call 4 links all three.
  const std::vector<PixelRect> got = engine::changed_rects({}, now, view, 8);
  ASSERT_EQ(got.size(), 3u);
  long long area = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    area += got[i].area();
    for (std::size_t j = i + 1; j < got.size(); ++j) EXPECT_FALSE(got[i].overlaps(got[j]));
  }
  // Joined boxes count whole, gaps included: 25 x 10 for the first pair, 20 x 20 for far_away, and
  // x 100 to 140 by y 95 to 120 for the chain, 1650 in all.
  EXPECT_EQ(area, 25 * 10 + 20 * 20 + 40 * 25);
}

}  // namespace
