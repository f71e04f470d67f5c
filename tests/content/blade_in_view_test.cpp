// A blade pulled to full stretch stays whole inside the view, whichever way it is pulled: every
// design, every direction, hilt included (the aim guide, which runs on across the field, aside).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/blade_designs.h"
#include "core/GameData.h"
#include "support/drawn_extent.h"
#include "support/shot_scene.h"

namespace {

TEST(BladeInView, EveryDesignAtFullStretchInEveryDirection) {
  const test::PixelRect view{0, 0, 540, 960};
  for (int design = 0; design < content::blade_count; ++design) {
    SCOPED_TRACE(content::blade_name(design));
    test::ShotScene s(test::fruits_in_a_line(1, 3));
    GameData::knifeToSpawn(design);
    s.play();
    s.press({0, -2.55f});
    knife* k = s.blade();
    ASSERT_NE(k, nullptr);
    const test::DrawnOutline outline(k->game_object(), *s.cam, "points");
    ASSERT_FALSE(outline.empty());
    int outside = 0;
    for (int deg = 0; deg < 360; deg += 2) {
      // A finger far beyond the view: the clamp holds the blade at its full stretch.
      const float a = static_cast<float>(deg) * std::numbers::pi_v<float> / 180;
      s.drag({1000 * std::cos(a), -2.5f + 1000 * std::sin(a)});
      const engine::Vec3 p = k->transform().position();
      ASSERT_NEAR(std::hypot(p.x, p.y + 2.5f), 2.5f, 1e-3f) << "pulled towards " << deg << " degrees";
      const test::PixelRect drawn = outline.bounds(*s.cam);
      if (!drawn.inside(view) && outside++ < 3)
        ADD_FAILURE() << "pulled towards " << deg << " degrees: " << drawn.str();
    }
    EXPECT_EQ(outside, 0) << "directions in which the blade leaves the view";
  }
}

}  // namespace
