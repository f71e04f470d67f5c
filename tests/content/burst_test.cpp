// The real fruit burst: halves pushed apart, splashes and decals, vibration by the setting, and the
// decal's fade.
#include <gtest/gtest.h>

#include <cmath>

#include "content/effects.h"
#include "core/GameData.h"
#include "core/clacs.h"
#include "core/crashEffect.h"
#include "core/half_Fruit.h"
#include "engine/physics/physics.h"
#include "engine/render/shape_renderer.h"
#include "support/shot_scene.h"

namespace {

TEST(Burst, PushesTheHalvesApartAndVibratesOnlyWhenVibrationIsOn) {
  for (bool vibration : {true, false}) {
    SCOPED_TRACE(vibration);
    // A level with no fruits, so the halves, decals and pulses counted below come from this one
    // burst.
    test::ShotScene s(test::fruits_in_a_line(0));
    GameData::Vibration(vibration);
    s.world.system<engine::Physics>().set_gravity({0, 0});
    engine::GameObject& burst = s.world.instantiate(content::burst_template(), {1, 2, 0});
    crashEffect& e = *burst.get_component<crashEffect>();
    EXPECT_GE(e.Magnitude, 65);
    EXPECT_LE(e.Magnitude, 94);
    EXPECT_EQ(s.world.find_all_of_type<clacs>().size(), 2u);
    // Two frames last 0.033 s, so a 0.02 s physics step falls within them and the push shows in
    // the velocities: 2.6 for a Magnitude of 65, 3.76 for 94.
    s.world.step_frames(2);
    const engine::Vec2 l = e.rb_LeftHalf->velocity(), r = e.rb_RightHalf->velocity();
    // A force of Magnitude for one 0.02 s step on a half of mass 0.5.
    EXPECT_NEAR(l.x, -e.Magnitude * 0.02f / 0.5f, 1e-3f);
    EXPECT_NEAR(r.x, e.Magnitude * 0.02f / 0.5f, 1e-3f);
    EXPECT_EQ(s.vibration->pulses.size(), vibration ? 1u : 0u);
    if (vibration) {
      EXPECT_EQ(s.vibration->pulses[0].ms, 55);
    }
    // With the two frames above, the checks fall at about 1.83 s, 5.13 s and 7.13 s, each a little
    // past the lifetime it tests.
    s.world.run_for(1.8);
    EXPECT_EQ(s.world.find_all_of_type<half_Fruit>().size(), 0u) << "the halves are gone after 1.75 s";
    s.world.run_for(3.3);
    EXPECT_EQ(s.world.find_all_of_type<crashEffect>().size(), 0u) << "the burst is gone after 5 s";
    EXPECT_EQ(s.world.find_all_of_type<clacs>().size(), 2u) << "the decals outlive it";
    s.world.run_for(2);
    EXPECT_EQ(s.world.find_all_of_type<clacs>().size(), 0u);
  }
}

TEST(Burst, ADecalFadesByAFrameStepAtATimeAndStopsShortOfTransparent) {
  engine::World w;
  engine::Template t{"decal", [](engine::GameObject& g) {
                       auto& r = g.add_component<engine::CircleRenderer>(0.5f, engine::Color{1, 0.5f, 0, 1});
                       g.add_component<clacs>().rend = &r;
                     }};
  clacs& d = *w.instantiate(t).get_component<clacs>();
  EXPECT_FLOAT_EQ(d.rend->color().a, 1);
  w.step_frame();
  EXPECT_NEAR(d.rend->color().a, 1 - 0.7f / 60, 1e-6f);
  EXPECT_FLOAT_EQ(d.rend->color().r, 1);
  // Each frame takes 0.7 / 60, about 0.0117, from the alpha. After 85 frames about 0.0083 is left,
  // less than one step, and a further step would go below zero. The 121 frames run here go well
  // past that point, so the alpha must have stopped between zero and one step.
  w.run_for(2);
  const float last = d.rend->color().a;
  EXPECT_GT(last, 0);
  EXPECT_LT(last, 0.7f / 60 + 1e-6f);
}

}  // namespace
