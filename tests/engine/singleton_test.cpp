/*
 * Checks how `i()` picks its instance: an active component already in the world wins, otherwise a
 * named object is created, and once an instance has been destroyed the answer is null until a new
 * World begins. `i()` takes no world argument, so each test builds its World before the first
 * call.
 */
#include "engine/scene/singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

// At namespace scope: the object's name carries the class's full name.
class Hub : public engine::Singleton<Hub> {
 public:
  int touched = 0;
  void touch() { ++touched; }
};
// Never placed in a scene, so a non-null `Other::i()` has to come from creation.
class Other : public engine::Singleton<Other> {};

namespace {

using engine::World;

TEST(Singleton, ReturnsTheOneInTheSceneAndCreatesNothing) {
  World world;
  Hub& placed = world.create_object("hub").add_component<Hub>();
  EXPECT_EQ(Hub::i(), &placed);
  EXPECT_EQ(Hub::i(), &placed);
  EXPECT_EQ(world.objects().size(), 1u);
  EXPECT_FALSE(placed.game_object().survives_scene_loads()) << "a found instance is returned unchanged";
}

TEST(Singleton, CreatesOneNamedObjectThatSurvivesSceneLoadsWhenNoneExists) {
  World world;
  Hub* h = Hub::i();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->game_object().name(), "(singleton) Hub");
  EXPECT_TRUE(h->game_object().survives_scene_loads());
  EXPECT_EQ(Hub::i(), h);
  EXPECT_EQ(world.objects().size(), 1u);
}

TEST(Singleton, WithTwoInTheSceneReturnsTheFirstFound) {
  World world;
  Hub& first = world.create_object("a").add_component<Hub>();
  world.create_object("b").add_component<Hub>();
  EXPECT_EQ(Hub::i(), &first);
  EXPECT_EQ(world.objects().size(), 2u);
}

TEST(Singleton, HiddenInstanceIsNotFound) {
  World world;
  Hub& hidden = world.create_object("hidden").add_component<Hub>();
  // Hiding the object leaves its Hub in the world, so the next call makes a second one beside it.
  hidden.game_object().set_active(false);
  Hub* h = Hub::i();
  EXPECT_NE(h, &hidden);
  EXPECT_EQ(h->game_object().name(), "(singleton) Hub");
}

TEST(Singleton, RefusesForTheRestOfTheRunOnceAnInstanceWasDestroyed) {
  World world;
  Hub& a = world.create_object("a").add_component<Hub>();
  Hub& b = world.create_object("b").add_component<Hub>();
  ASSERT_EQ(Hub::i(), &a);
  world.destroy(b.game_object());  // not the one i() returned: still refuses from then on
  world.step_frame();
  EXPECT_EQ(Hub::i(), nullptr);
  EXPECT_NE(Other::i(), nullptr) << "each class has its own state";
}

TEST(Singleton, WithIRunsTheStepOnTheInstanceAndSkipsItOnceTheClassIsGone) {
  World world;
  Hub& placed = world.create_object("hub").add_component<Hub>();
  Hub* seen = nullptr;
  Hub::with_i([&](Hub& h) { seen = &h; });
  // A member function pointer works as well as a lambda; this single call takes `touched` from 0
  // to 1.
  Hub::with_i(&Hub::touch);
  EXPECT_EQ(seen, &placed);
  EXPECT_EQ(placed.touched, 1);
  world.destroy(placed.game_object());
  world.step_frame();
  // Counted in a local, because `placed` must not be read once its object is destroyed.
  int runs = 0;
  Hub::with_i([&](Hub&) { ++runs; });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(world.objects().size(), 0u) << "a class that is gone gets no new instance";
}

TEST(Singleton, EachWorldIsANewRun) {
  {
    World world;
    // The world is empty here, so `i()` first creates the instance that is then destroyed.
    world.destroy(Hub::i()->game_object());
    world.step_frame();
    EXPECT_EQ(Hub::i(), nullptr);
  }
  World world;
  EXPECT_NE(Hub::i(), nullptr);
}

}  // namespace
