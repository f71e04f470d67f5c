/*
 * Starts coroutines on components of a small world, steps the world by hand and checks when each
 * one ran and when it was freed. A routine runs up to its first wait inside start_routine, and
 * later steps happen while the world steps its frames. The routines write into their owner's
 * Recorder, so the order and number of entries show what ran, and world.routines().count() shows
 * how many are still held. Stopping, hiding or destroying the owner must end its routines, even
 * those that loop forever.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/behaviour.h"
#include "engine/scene/world.h"

namespace {

using engine::Routine;
using engine::World;

// Besides frame numbers, some tests store tags or a marker value in the same list.
struct Recorder : engine::Behaviour {
  std::vector<std::uint64_t> frames;  // frames in which the routine ran a step
};

// Records before it waits, so the starting call itself leaves the first entry. The loop has no
// exit: the routine ends only when it is stopped from outside.
Routine every(Recorder* r, double seconds) {
  for (;;) {
    r->frames.push_back(World::current().clock().frame());
    co_await engine::wait(seconds);
  }
}

// It waits once more after the nth entry, so with n = 3 the entries fall in frames 0, 1 and 2 and
// the body ends in frame 3.
Routine steps_then_end(Recorder* r, int n) {
  for (int k = 0; k < n; ++k) {
    r->frames.push_back(World::current().clock().frame());
    co_await engine::next_frame();
  }
}

TEST(Routine, FirstStepRunsInsideTheStartingCall) {
  World world;
  auto& rec = world.create_object("r").add_component<Recorder>();
  rec.start_routine(every(&rec, 1.0));
  ASSERT_EQ(rec.frames.size(), 1u);
  EXPECT_EQ(rec.frames[0], 0u);
}

// A wait of w ends in the first frame whose game time since the frame the wait began reached w.
TEST(Routine, WaitsEndOnTheFrameTheirTimeIsReached) {
  struct Case {
    double step, wait;
    std::vector<std::uint64_t> expected;
  };
  for (const Case& c : {Case{1.0 / 60, 0.05, {1, 4, 7, 10}},  // 3 frames exactly
                        Case{1.0 / 60, 0.01, {1, 2, 3, 4}},   // shorter than a frame: one frame
                        Case{1.0 / 60, 0.5, {1, 31, 61}},     // 30 steps sum to just under 0.5
                        Case{1.0 / 30, 0.05, {1, 3, 5, 7}},   // overruns: lateness is dropped
                        Case{1.0 / 60, 0.0, {1, 2, 3}}}) {
    World world(c.step);
    // One frame is stepped before the start, so every expected list begins with frame 1.
    world.step_frame();
    auto& rec = world.create_object("r").add_component<Recorder>();
    // At 1/30 a wait of 0.05 takes two frames, and the next is counted from the frame it ended in:
    // 1, 3, 5, 7. Carrying the lateness over would give 1, 3, 4, 6.
    rec.start_routine(every(&rec, c.wait));
    while (rec.frames.size() < c.expected.size()) world.step_frame();
    EXPECT_EQ(rec.frames, c.expected) << "step " << c.step << " wait " << c.wait;
  }
}

TEST(Routine, StopAllHideAndDestroyEndRoutines) {
  World world;
  auto& a = world.create_object("a").add_component<Recorder>();
  auto& b = world.create_object("b").add_component<Recorder>();
  auto& c = world.create_object("c").add_component<Recorder>();
  // Each recorder gets one entry here, so a size of 1 after the later frames means no further step
  // ran.
  for (auto* r : {&a, &b, &c}) r->start_routine(every(r, 0.0));
  EXPECT_EQ(world.routines().count(), 3u);
  a.stop_all_routines();
  b.game_object().set_active(false);
  world.destroy(c.game_object());
  world.step_frames(3);
  EXPECT_EQ(a.frames.size(), 1u);
  EXPECT_EQ(b.frames.size(), 1u);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, FinishedRoutinesAreFreed) {
  World world;
  auto& r = world.create_object("r").add_component<Recorder>();
  r.start_routine(steps_then_end(&r, 3));
  world.step_frames(5);
  EXPECT_EQ(r.frames, (std::vector<std::uint64_t>{0, 1, 2}));
  EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace

namespace {

// Tells through the pointer when a routine's locals are destroyed.
struct Flag {
  bool* freed;
  ~Flag() { *freed = true; }
};

// The loop never ends, so f is destroyed only when the suspended coroutine itself is.
Routine hold_local(bool* freed) {
  Flag f{freed};
  for (;;) co_await engine::wait(1.0);
}

Routine stop_self(Recorder* r) {
  for (;;) {
    co_await engine::next_frame();
    r->frames.push_back(World::current().clock().frame());
    r->stop_all_routines();  // takes effect when this routine next suspends
    // Still reached, because stopping does not cut off the running step; the marker proves it.
    r->frames.push_back(999);
  }
}

// Waits before recording, so the starting call adds no entry and each frame adds one tag.
Routine tagged(Recorder* r, std::uint64_t tag) {
  for (;;) {
    co_await engine::next_frame();
    r->frames.push_back(tag);
  }
}

TEST(Routine, DestroyingTheOwnerWhileSuspendedFreesTheFrame) {
  bool freed = false;
  World world;
  auto& r = world.create_object("r").add_component<Recorder>();
  r.start_routine(hold_local(&freed));
  world.step_frame();
  world.destroy(r.game_object());
  // Destruction is deferred: the routine's locals live on until the next frame is stepped.
  EXPECT_FALSE(freed);
  world.step_frame();
  EXPECT_TRUE(freed) << "the routine's locals are destroyed with its owner";
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, StopFromInsideTakesEffectAfterTheStep) {
  World world;
  auto& r = world.create_object("r").add_component<Recorder>();
  r.start_routine(stop_self(&r));
  world.step_frames(3);
  EXPECT_EQ(r.frames, (std::vector<std::uint64_t>{1, 999}));
}

TEST(Routine, RoutinesOfOneOwnerResumeInStartOrder) {
  World world;
  auto& r = world.create_object("r").add_component<Recorder>();
  for (std::uint64_t t : {1, 2, 3}) r.start_routine(tagged(&r, t));
  // Two frames show that the order also holds after the routines have suspended again.
  world.step_frames(2);
  EXPECT_EQ(r.frames, (std::vector<std::uint64_t>{1, 2, 3, 1, 2, 3}));
}

TEST(Routine, NotStartedOnAHiddenOwner) {
  World world;
  auto& r = world.create_object("r").add_component<Recorder>();
  r.game_object().set_active(false);
  r.start_routine(every(&r, 0.1));
  EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace
