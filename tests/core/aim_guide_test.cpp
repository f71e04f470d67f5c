// The aim guides: their pop along each row, and the red of a "wrongway" overlap.
#include <gtest/gtest.h>

#include "core/Points_4.h"
#include "core/Points_Animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/world.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::World;

constexpr Color red{1, 0, 0, 1};

// A guide of 48 dots on a dynamic body, hidden until shown; dot k's colour from `colour(k)`.
template <class Guide>
Guide& make_guide(World& w, Color (*colour)(int)) {
  engine::Template t{
      "guide", [colour](GameObject& g) {
        g.add_component<engine::Body>().set_gravity_scale(0);
        Guide& guide = g.add_component<Guide>();
        for (int k = 0; k < 48; ++k) {
          GameObject& dot = g.world().create_object("dot", &g);
          dot.transform().set_local_position({0, 0.1f * static_cast<float>(k), 0});
          guide.rends.emplace_back(&dot.add_component<engine::CircleRenderer>(0.05f, colour(k)));
        }
        auto& c = g.add_component<engine::BoxCollider>();
        c.set_size({0.1f, 5});
        c.set_offset({0, 2.4f});
        c.set_trigger(true);
        g.set_active(false);
      }};
  return *w.instantiate(t).template get_component<Guide>();
}

GameObject& zone(World& w, const char* tag, float y) {
  GameObject& g = w.create_object(tag);
  g.set_tag(tag);
  g.transform().set_position({5, y, 0});
  auto& c = g.add_component<engine::CircleCollider>();
  c.set_radius(0.3f);
  c.set_trigger(true);
  return g;
}

int reds(const AimDotRows& guide) {
  int n = 0;
  for (const auto& d : guide.rends) n += d->color() == red;
  return n;
}

TEST(AimGuide, TurnsRedInAWrongwayZoneAndBackToTheFirstDotsColourWhenItLeavesAny) {
  World w;
  auto& guide = make_guide<Points_4>(w, [](int k) {
    return k == 0 ? Color{0.2f, 0.9f, 0.3f, 1} : Color{1, 1, 1, 0.8f};
  });
  GameObject& a = zone(w, "wrongway", 1);
  GameObject& b = zone(w, "wrongway", 3);
  GameObject& other = zone(w, "level", 4);
  guide.game_object().set_active(true);
  w.step_frames(3);
  EXPECT_EQ(reds(guide), 0);
  other.transform().set_position({0, 4, 0});
  w.step_frames(3);
  EXPECT_EQ(reds(guide), 0) << "other tags change nothing";
  a.transform().set_position({0, 1, 0});
  b.transform().set_position({0, 3, 0});
  w.step_frames(3);
  EXPECT_EQ(reds(guide), 48);
  a.transform().set_position({5, 1, 0});  // leaves one, still inside the other
  w.step_frames(3);
  EXPECT_EQ(reds(guide), 0);
  for (const auto& d : guide.rends) EXPECT_EQ(d->color(), (Color{0.2f, 0.9f, 0.3f, 1}));
}

// Dot k of every row pops together; the pop moves on one dot per pop time (two frames for
// Points_4's 0.025 s at 60 frames per second) and each dot jumps to the pop scale.
template <class Guide>
void pops_run_along_the_rows(float scale, int frames_per_dot) {
  World w;
  auto& guide = make_guide<Guide>(w, [](int) { return Color{}; });
  guide.game_object().set_active(true);
  for (int step = 0; step < 10; ++step) {
    const int dot = step % 8;
    for (int row = 0; row < 6; ++row) {
      const float got = guide.rends[static_cast<std::size_t>(8 * row + dot)]->transform().local_scale().x;
      EXPECT_LT(got, 1) << "row " << row << " dot " << dot;
      if (step == 0) {
        EXPECT_FLOAT_EQ(got, scale);
      }
    }
    w.step_frames(frames_per_dot);
  }
}

TEST(AimGuide, PopsRunAlongAllSixRowsTogether) {
  pops_run_along_the_rows<Points_4>(0.057f, 2);
  pops_run_along_the_rows<Points_Animator>(0.053f, 2);
}

}  // namespace
