// The cached world values of transforms: after any change of an object, of a parent or of the
// hierarchy, every object reads exactly what a walk up the chain from the local values gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/scene/world.h"

namespace {

using engine::Affine;
using engine::GameObject;
using engine::Vec3;

// The uncached reference: local matrices from the local values, composed innermost first.
Affine local_of(const engine::Transform& t) {
  const double r = t.local_rotation() * std::numbers::pi / 180.0;
  const Vec3 s = t.local_scale(), p = t.local_position();
  Affine m;
  m.a = std::cos(r) * s.x;
  m.b = std::sin(r) * s.x;
  m.c = -std::sin(r) * s.y;
  m.d = std::cos(r) * s.y;
  m.tx = p.x;
  m.ty = p.y;
  m.sz = s.z;
  m.tz = p.z;
  return m;
}

Affine walk(const GameObject& g) {
  Affine m = local_of(g.transform());
  for (const GameObject* p = g.parent(); p; p = p->parent()) m = local_of(p->transform()).then(m);
  return m;
}

double walk_rotation(const GameObject& g) {
  double r = g.transform().local_rotation();
  for (const GameObject* p = g.parent(); p; p = p->parent()) r += p->transform().local_rotation();
  return engine::wrap_degrees(r);
}

void expect_fresh(const GameObject& g, const std::string& step) {
  const Affine want = walk(g), got = g.transform().world_matrix();
  const double w[] = {want.a, want.b, want.c, want.d, want.tx, want.ty, want.sz, want.tz};
  const double h[] = {got.a, got.b, got.c, got.d, got.tx, got.ty, got.sz, got.tz};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(h[i], w[i]) << g.name() << " after " << step << ", entry " << i;
  EXPECT_EQ(g.transform().rotation(), walk_rotation(g)) << g.name() << " after " << step;
  const Vec3 pos =
      g.parent() ? walk(*g.parent()).apply(g.transform().local_position()) : g.transform().local_position();
  EXPECT_EQ(g.transform().position(), pos) << g.name() << " after " << step;
}

TEST(TransformCache, EveryReadAfterAChangeMatchesAWalkUpTheChain) {
  engine::World world;
  GameObject& root = world.create_object("root");
  GameObject& mid = world.create_object("mid", &root);
  GameObject& leaf = world.create_object("leaf", &mid);
  GameObject& other = world.create_object("other");
  mid.transform().set_local_position({1, 0.5f, 0});
  leaf.transform().set_local_position({0.3f, -0.2f, 1});
  other.transform().set_local_rotation(33);

  // clang-format off
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"root turned", [&] { root.transform().set_local_rotation(17.5); }},
      {"root moved", [&] { root.transform().set_local_position({-2, 3, 0}); }},
      {"root scaled", [&] { root.transform().set_local_scale({2, 0.5f, 1}); }},
      {"mid turned by rotate", [&] { mid.transform().rotate(400); }},
      {"mid placed in world", [&] { mid.transform().set_position({0.25f, 0.75f, 0}); }},
      {"leaf given a world rotation", [&] { leaf.transform().set_rotation(271); }},
      {"root turned again", [&] { root.transform().set_local_rotation(-90); }},
      {"leaf moved under other, keeping its place", [&] { leaf.set_parent(&other); }},
      {"other turned", [&] { other.transform().set_local_rotation(5); }},
      {"leaf back under mid, keeping its local values", [&] { leaf.set_parent(&mid, false); }},
      {"mid moved under other", [&] { mid.set_parent(&other); }},
      {"other scaled", [&] { other.transform().set_local_scale({1.5f, 1.5f, 2}); }},
  };
  // clang-format on
  for (const auto& [name, change] : steps) {
    // Read everything first so that every cache is warm, then change, then read again.
    for (GameObject* g : {&root, &mid, &leaf, &other}) (void)g->transform().world_matrix();
    change();
    // A rotation read before any matrix is summed without them, and must be the same.
    for (GameObject* g : {&leaf, &mid, &root, &other})
      EXPECT_EQ(g->transform().rotation(), walk_rotation(*g)) << g->name() << " after " << name;
    for (GameObject* g : {&root, &mid, &leaf, &other}) expect_fresh(*g, name);
  }
}

// Rotations read while the matrices are stale are summed without them: every later change up the
// chain, before any matrix is read, must show in the next read.
TEST(TransformCache, RotationsReadWithoutMatricesFollowLaterChanges) {
  engine::World world;
  GameObject& root = world.create_object("root");
  GameObject& mid = world.create_object("mid", &root);
  GameObject& leaf = world.create_object("leaf", &mid);
  GameObject& other = world.create_object("other");
  other.transform().set_local_rotation(100);
  leaf.transform().set_local_rotation(300);
  // clang-format off
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"root turned", [&] { root.transform().set_local_rotation(250.25); }},
      {"mid turned", [&] { mid.transform().rotate(123.5); }},
      {"leaf given a world rotation", [&] { leaf.transform().set_rotation(10); }},
      {"mid moved under other", [&] { mid.set_parent(&other); }},
      {"other turned", [&] { other.transform().set_local_rotation(359.5); }},
  };
  // clang-format on
  for (const auto& [name, change] : steps) {
    change();
    for (GameObject* g : {&leaf, &mid, &root, &other})
      EXPECT_EQ(g->transform().rotation(), walk_rotation(*g)) << g->name() << " after " << name;
  }
  for (GameObject* g : {&root, &mid, &leaf, &other}) expect_fresh(*g, "the last change");
}

TEST(TransformCache, TheVersionGrowsWhenAParentMovesAndStaysWhenNothingDoes) {
  engine::World world;
  GameObject& root = world.create_object("root");
  GameObject& child = world.create_object("child", &root);
  (void)child.transform().world_matrix();
  const std::uint32_t v0 = child.transform().version();
  (void)child.transform().world_matrix();
  root.transform().set_local_scale({1, 1, 1});  // a set counts, even of the same value
  EXPECT_NE(child.transform().version(), v0);
  (void)child.transform().world_matrix();
  const std::uint32_t v1 = child.transform().version();
  (void)child.transform().position();
  EXPECT_EQ(child.transform().version(), v1);
  GameObject& other = world.create_object("other");
  child.set_parent(&other);
  EXPECT_NE(child.transform().version(), v1);
}

}  // namespace
