#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "support/angles.h"
#include "support/frame_hooks.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::TweenKind;
using engine::TweenOp;
using engine::TweenRequest;
using engine::TweenSystem;
using engine::Vec3;
using engine::World;
using testing_support::angle_apart;

// A world whose test code runs in update(), where game code requests its tweens: before the
// routines and the tween phase of the same frame.
struct TweenWorld {
  explicit TweenWorld(double step = 1.0 / 60.0) : world(step) {
    hooks = &world.create_object("hooks").add_component<testing_support::FrameHooks>();
    hooks->on_update = [this] {
      auto due = std::move(pending);
      pending.clear();
      for (auto& f : due) f();
    };
  }
  TweenSystem& tweens() { return world.system<TweenSystem>(); }
  GameObject& object(Vec3 pos = {}, double rot = 0) {
    GameObject& g = world.create_object("o");
    g.transform().set_position(pos);
    g.transform().set_rotation(rot);
    return g;
  }
  /// Runs `f` in the update of the next frame, then runs that frame.
  void in_next_frame(std::function<void()> f) {
    pending.push_back(std::move(f));
    world.step_frame();
  }
  void request(GameObject& g, TweenKind kind, TweenOp op, Vec3 v, float time, float delay,
               std::optional<Ease> ease = Ease::linear, bool from = false) {
    tweens().request({g.id(), kind, op, from, v, time, delay, ease, "test"});
  }
  void move_to(GameObject& g, Vec3 v, float time, float delay = 0, Ease ease = Ease::linear) {
    request(g, TweenKind::move, TweenOp::to, v, time, delay, ease);
  }
  void rotate_add(GameObject& g, float deg, float time, float delay = 0, Ease ease = Ease::linear) {
    request(g, TweenKind::rotate, TweenOp::add, {0, 0, deg}, time, delay, ease);
  }
  void rotate_to(GameObject& g, float deg, float time, float delay = 0, Ease ease = Ease::linear) {
    request(g, TweenKind::rotate, TweenOp::to, {0, 0, deg}, time, delay, ease);
  }

  World world;
  testing_support::FrameHooks* hooks;
  std::vector<std::function<void()>> pending;
};

float x_of(GameObject& g) { return g.transform().position().x; }

// The value for p = 0 in the first running frame, one step per frame, and the exact end value one
// frame after the elapsed time has reached `time`.
TEST(TweenSystem, StepsFromZeroAndEndsOneFrameAfterTimeIsReached) {
  struct Case {
    double step;
    float time;
    std::vector<float> xs;  // x after each frame, from the frame of the request
  };
  for (const Case& c : {Case{1.0 / 60, 0.1f, {0, 1, 2, 3, 4, 5, 6, 6}}, Case{1.0 / 30, 0.1f, {0, 2, 4, 6, 6}},
                        Case{1.0 / 60, 0.0f, {0, 6, 6}},          // time 0: start value, then end value
                        Case{1.0 / 60, 0.5f / 60, {0, 6, 6}}}) {  // shorter than a frame
    TweenWorld w(c.step);
    GameObject& g = w.object();
    std::vector<float> xs;
    w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, c.time); });
    xs.push_back(x_of(g));
    while (xs.size() < c.xs.size()) {
      w.world.step_frame();
      xs.push_back(x_of(g));
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i], c.xs[i], 1e-5) << "step " << c.step << " i " << i;
    EXPECT_EQ(xs.back(), 6.0f);
    EXPECT_EQ(w.tweens().count(), 0u);
  }
}

// Tweens on many objects at once, some sharing their curve and progress, some only one of the two,
// interleaved: each object must show exactly the value of its own curve at its own progress.
TEST(TweenSystem, TweensSharingACurveOrAProgressEachApplyTheirOwnValue) {
  struct Case {
    Ease ease;
    float time;
    int first_frame;  // frame of the request, counted from the first
  };
  // clang-format off
  const Case cases[] = {
      {Ease::spring, 1.0f, 0},       {Ease::in_out_sine, 1.0f, 0}, {Ease::spring, 1.0f, 0},
      {Ease::spring, 1.5f, 0},       {Ease::spring, 1.0f, 2},      {Ease::in_out_sine, 1.0f, 2},
      {Ease::out_bounce, 1.0f, 0},   {Ease::spring, 1.0f, 0},      {Ease::out_bounce, 0.75f, 2},
  };
  // clang-format on
  TweenWorld w;
  std::vector<GameObject*> objects;
  for (std::size_t i = 0; i < std::size(cases); ++i) objects.push_back(&w.object());
  std::vector<double> elapsed(std::size(cases), 0.0);
  const double dt = w.world.clock().step();
  for (int frame = 0; frame < 30; ++frame) {
    w.in_next_frame([&] {
      for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].first_frame != frame) continue;
        w.move_to(*objects[i], {10, 0, 0}, cases[i].time, 0, cases[i].ease);
        w.request(*objects[i], TweenKind::punch, TweenOp::to, {0.5f, 0, 0}, cases[i].time, 0, std::nullopt);
      }
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      if (frame < cases[i].first_frame) continue;
      const float p = static_cast<float>(elapsed[i] / static_cast<double>(cases[i].time));
      elapsed[i] += dt;
      const Vec3 scale = objects[i]->transform().local_scale();
      ASSERT_EQ(x_of(*objects[i]), engine::ease_between(engine::ease_curve(cases[i].ease), 0, 10, p))
          << "object " << i << ", frame " << frame;
      ASSERT_EQ(scale.x, 1 + engine::punch_offset(0.5f, p)) << "object " << i << ", frame " << frame;
    }
  }
}

// A delay is counted like a routine wait that began in the frame of the request.
TEST(TweenSystem, DelayCountsFromTheRequest) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 0.1f, 0.05f); });  // 3 frames of delay
  EXPECT_EQ(w.tweens().running_count(), 0u);
  w.world.step_frames(2);
  EXPECT_EQ(w.tweens().running_count(), 0u);
  w.world.step_frame();  // delay over: first running frame at p = 0
  EXPECT_EQ(w.tweens().running_count(), 1u);
  EXPECT_EQ(x_of(g), 0.0f);
  w.world.step_frame();
  EXPECT_NEAR(x_of(g), 1.0f, 1e-5);
}

// A request made after the tween phase (late update) first runs in the next frame's.
TEST(TweenSystem, RequestAfterTheTweenPhaseRunsFromTheNextFrame) {
  TweenWorld w;
  GameObject& g = w.object();
  bool asked = false;
  w.hooks->on_late_update = [&] {
    if (!asked) w.move_to(g, {6, 0, 0}, 0.1f);
    asked = true;
  };
  w.world.step_frame();
  EXPECT_EQ(w.tweens().running_count(), 0u);
  w.world.step_frames(2);
  EXPECT_EQ(w.tweens().running_count(), 1u);
  EXPECT_NEAR(x_of(g), 1.0f, 1e-5);
}

TEST(TweenSystem, NewerDifferentTweenCancelsTheOlderWhereItStands) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 0.1f); });
  w.world.step_frames(2);  // x = 2
  w.in_next_frame([&] { w.move_to(g, {2, 3, 0}, 0.05f); });
  EXPECT_NEAR(x_of(g), 3.0f, 1e-5);  // the old one took its step of this frame, then was cut
  EXPECT_EQ(w.tweens().count(g.id()), 1u);
  w.world.step_frames(4);
  EXPECT_EQ(g.transform().position(), (Vec3{2, 3, 0}));
}

TEST(TweenSystem, IdenticalRunningTweenDropsTheNewOne) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.rotate_add(g, 90, 0.5f); });
  w.world.step_frames(5);
  w.in_next_frame([&] { w.rotate_add(g, 90, 0.5f); });
  EXPECT_EQ(w.tweens().count(g.id()), 1u);
  w.world.run_for(1.0);
  EXPECT_NEAR(g.transform().rotation(), 90.0, 1e-4);
}

// Add and to are different operations of one kind: both run, each applying its own value.
TEST(TweenSystem, RotateToAndRotateAddRunSideBySide) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.rotate_add(g, 90, 1.0f); });
  w.world.step_frames(5);
  w.in_next_frame([&] { w.rotate_to(g, 45, 0.25f); });
  EXPECT_EQ(w.tweens().running_count(), 2u);
  w.world.run_for(0.3);  // the turn-to ended on 45; the add turns on from there
  EXPECT_EQ(w.tweens().running_count(), 1u);
  w.world.run_for(1.0);
  EXPECT_EQ(w.tweens().count(), 0u);
  EXPECT_GT(g.transform().rotation(), 45.0 + 20.0);
}

// A tween in its delay is not compared; when its delay ends it cancels the newer one, which had
// started meanwhile, and moves on from where that one stands.
TEST(TweenSystem, DelayedTweenCancelsANewerOneWhenItsDelayEnds) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.move_to(g, {0, 5, 0}, 0.5f, 0.25f); });
  w.world.step_frame();
  w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 1.0f); });
  EXPECT_EQ(w.tweens().count(g.id()), 2u);
  EXPECT_EQ(w.tweens().running_count(), 1u);
  w.world.run_for(0.25);
  EXPECT_EQ(w.tweens().running_count(), 1u);
  const float x_when_cut = x_of(g);
  EXPECT_GT(x_when_cut, 1.0f);
  EXPECT_EQ(w.tweens().count(g.id()), 1u);  // the newer one is gone
  w.world.run_for(0.6);
  EXPECT_EQ(g.transform().position(), (Vec3{0, 5, 0}));
}

// Equal arguments when the delay ends: the delayed one is dropped and the running one finishes.
TEST(TweenSystem, DelayedIdenticalTweenIsDroppedWhenItStarts) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] {
    w.rotate_add(g, 90, 0.5f, 0.1f);
    w.rotate_add(g, 90, 0.5f, 0.1f);
  });
  w.world.step_frames(7);
  EXPECT_EQ(w.tweens().count(g.id()), 1u);
  w.world.run_for(1.0);
  EXPECT_NEAR(g.transform().rotation(), 90.0, 1e-4);
}

// A tween that ends in a frame applies its end value before one that starts in that frame reads
// its start value, and is not compared with it.
TEST(TweenSystem, EndFramesComeBeforeStartsOfRunning) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 0.1f, 0, Ease::out_expo); });
  w.world.step_frames(5);
  w.in_next_frame([&] { w.move_to(g, {0, 3, 0}, 0.1f); });  // in the frame the first one ends
  EXPECT_EQ(g.transform().position(), (Vec3{6, 0, 0}));
  w.world.step_frames(7);
  EXPECT_EQ(g.transform().position(), (Vec3{0, 3, 0}));
}

TEST(TweenSystem, RotateToTurnsTheShortWay) {
  struct Case {
    double from;
    float target;
    double mid, end;  // rotation half way (linear) and at the end
  };
  for (const Case& c : {Case{350, 10, 0, 10}, Case{10, 350, 0, 350}, Case{90, 180, 135, 180},
                        Case{0, -90, 315, 270}, Case{200, 10, 285, 10},
                        // exactly half a turn apart: no whole turn added; just over: one
                        Case{0, 180, 90, 180}, Case{180, 0, 90, 0}, Case{90, -90, 0, 270},
                        Case{0, 180.5f, 270.25, 180.5}, Case{180.5, 0, 270.25, 0}}) {
    TweenWorld w;
    GameObject& g = w.object({}, c.from);
    w.in_next_frame([&] { w.rotate_to(g, c.target, 0.1f); });
    w.world.step_frames(3);
    EXPECT_LT(angle_apart(g.transform().rotation(), c.mid), 1e-3) << c.from << " to " << c.target;
    w.world.step_frames(4);
    EXPECT_LT(angle_apart(g.transform().rotation(), c.end), 1e-4) << c.from << " to " << c.target;
  }
}

// From-requests set the property at the request; with a delay the object waits there.
TEST(TweenSystem, FromRequestSetsAtOnceAndReturns) {
  TweenWorld w;
  GameObject& g = w.object({1, 2, 0}, 30);
  g.transform().set_local_scale({2, 2, 1});
  w.in_next_frame([&] {
    w.request(g, TweenKind::move, TweenOp::to, {5, 5, 0}, 0.2f, 0.5f, Ease::linear, true);
    w.request(g, TweenKind::rotate, TweenOp::to, {0, 0, 90}, 0.2f, 0, Ease::linear, true);
    w.request(g, TweenKind::scale, TweenOp::to, {0, 0, 0}, 0.2f, 0, std::nullopt, true);
  });
  EXPECT_EQ(g.transform().position(), (Vec3{5, 5, 0}));
  EXPECT_NEAR(g.transform().rotation(), 90, 1e-4);
  EXPECT_EQ(g.transform().local_scale(), (Vec3{0, 0, 0}));
  w.world.run_for(0.45);
  EXPECT_EQ(g.transform().position(), (Vec3{5, 5, 0}));
  EXPECT_NEAR(g.transform().rotation(), 30, 1e-4);
  EXPECT_EQ(g.transform().local_scale(), (Vec3{2, 2, 1}));
  w.world.run_for(0.3);
  EXPECT_EQ(g.transform().position(), (Vec3{1, 2, 0}));
}

TEST(TweenSystem, PunchAndShakeEndOnTheStartScale) {
  TweenWorld w;
  GameObject& p = w.object();
  GameObject& s = w.object();
  p.transform().set_local_scale({1, 2, 1});
  s.transform().set_local_scale({1, 2, 1});
  w.world.random().script(0.0f);  // shake's first x draw: the low end
  w.in_next_frame([&] {
    w.request(s, TweenKind::shake, TweenOp::to, {0.5f, 0, 0}, 0.5f, 0, std::nullopt);
    w.request(p, TweenKind::punch, TweenOp::to, {1, 0.5f, 0}, 1.0f, 0, std::nullopt);
  });
  EXPECT_EQ(s.transform().local_scale(), (Vec3{0.5f, 2, 1}));  // full amplitude at p = 0
  EXPECT_EQ(p.transform().local_scale(), (Vec3{1, 2, 1}));     // punch is 0 at p = 0
  w.world.step_frames(6);                                      // p = 0.1
  EXPECT_NEAR(p.transform().local_scale().x, 1 + 0.4330127, 1e-5);
  EXPECT_NEAR(p.transform().local_scale().y, 2 + 0.2165064, 1e-5);
  EXPECT_EQ(p.transform().local_scale().z, 1.0f);
  for (int i = 0; i < 20; ++i) {
    w.world.step_frame();
    Vec3 v = s.transform().local_scale();
    EXPECT_LE(std::fabs(v.x - 1), 0.5f);
    EXPECT_EQ(v.y, 2.0f);
  }
  w.world.run_for(1.0);
  EXPECT_EQ(p.transform().local_scale(), (Vec3{1, 2, 1}));
  EXPECT_EQ(s.transform().local_scale(), (Vec3{1, 2, 1}));
}

// Hidden objects suspend their running tweens; tweens not yet running never run.
TEST(TweenSystem, HiddenObjectsSuspendRunningAndDropWaitingTweens) {
  TweenWorld w;
  GameObject& g = w.object();
  GameObject& d = w.object();
  w.in_next_frame([&] {
    w.move_to(g, {6, 0, 0}, 0.1f);
    w.move_to(d, {6, 0, 0}, 0.1f, 0.2f);
  });
  w.world.step_frames(2);  // g at 2
  g.set_active(false);
  d.set_active(false);
  w.world.step_frames(10);
  EXPECT_NEAR(x_of(g), 2.0f, 1e-5);
  d.set_active(true);
  g.set_active(true);
  w.world.step_frame();
  EXPECT_NEAR(x_of(g), 3.0f, 1e-5);
  w.world.run_for(1.0);
  EXPECT_EQ(x_of(g), 6.0f);
  EXPECT_EQ(x_of(d), 0.0f);

  // A request on a hidden object never runs; a From-request still acts at the call.
  g.set_active(false);
  w.in_next_frame([&] {
    w.request(g, TweenKind::move, TweenOp::to, {1, 1, 0}, 0.1f, 0, Ease::linear, true);
  });
  EXPECT_EQ(w.tweens().count(g.id()), 0u);
  EXPECT_EQ(g.transform().position(), (Vec3{1, 1, 0}));
}

TEST(TweenSystem, ATweenDueToEndWhileHiddenEndsInTheFirstFrameShown) {
  TweenWorld w;
  GameObject& g = w.object();
  w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 0.1f); });
  w.world.step_frames(5);  // six steps in all: its elapsed time has reached 0.1
  EXPECT_LT(x_of(g), 6.0f);
  g.set_active(false);
  w.world.step_frames(4);
  EXPECT_LT(x_of(g), 6.0f);
  EXPECT_EQ(w.tweens().count(g.id()), 1u);
  g.set_active(true);
  w.world.step_frame();
  EXPECT_EQ(x_of(g), 6.0f);
  EXPECT_EQ(w.tweens().count(g.id()), 0u);
}

TEST(TweenSystem, DestroyedObjectsEndTheirTweens) {
  TweenWorld w;
  GameObject& g = w.object();
  const engine::ObjectId id = g.id();
  w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 1.0f); });
  w.world.destroy(g);
  w.world.step_frame();
  EXPECT_EQ(w.tweens().count(), 0u);
  GameObject& reused = w.object();  // takes the freed slot
  EXPECT_EQ(reused.id().index, id.index);
  w.world.step_frames(3);
  EXPECT_EQ(x_of(reused), 0.0f);
  // A request for an object that is gone does nothing, but observers see it.
  int seen = 0;
  w.tweens().set_observer([&](const TweenRequest& r) {
    ++seen;
    EXPECT_EQ(r.object, id);
  });
  w.tweens().request({id, TweenKind::move, TweenOp::to, false, {1, 1, 1}, 1, 0, Ease::linear, "test"});
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(w.tweens().count(), 0u);
}

// The turn is applied as increments about the object's own axis: other turns add to it, and
// nothing is folded into one turn.
TEST(TweenSystem, RotateAddIsRelativeAndUnfolded) {
  TweenWorld w;
  GameObject& parent = w.object();
  GameObject& child = w.world.create_object("child", &parent);
  w.in_next_frame([&] {
    w.rotate_add(child, 540, 1.0f);
    w.rotate_add(parent, 30, 0.5f);
  });
  w.world.step_frames(30);
  child.transform().rotate(10);  // something else turns it meanwhile
  w.world.run_for(1.0);
  EXPECT_NEAR(child.transform().local_rotation(), 190.0, 1e-3);
  EXPECT_NEAR(child.transform().rotation(), 220.0, 1e-3);
}

// ---------------------------------------------------------------- the conflict rule, case by case

// An older tween (delay 0.05 s, time 0.5 s) and a newer one that starts running while it runs. How
// many tweens live just after the newer started, and just after the older's own end frame, tells
// the three outcomes apart: dropped (1, then 0), cancelled (1, then 1), both running (2, then 1).
TEST(TweenSystem, ConflictRuleTellsEachArgumentKindAndOperationApart) {
  enum class Outcome { dropped, cancelled, both_run };
  using Call = std::function<void(TweenWorld&, GameObject&)>;
  struct Case {
    const char* name;
    Call older, newer;
    int later;  // frames between the two requests
    Outcome want;
  };
  const float t = 0.5f, d = 0.05f;
  const auto move = [=](Vec3 v, float time, float delay, Ease e) -> Call {
    return
        [=](TweenWorld& w, GameObject& g) { w.request(g, TweenKind::move, TweenOp::to, v, time, delay, e); };
  };
  const auto move_from = [=](Vec3 v) -> Call {
    return [=](TweenWorld& w, GameObject& g) {
      w.request(g, TweenKind::move, TweenOp::to, v, t, d, Ease::linear, true);
    };
  };
  const auto of = [=](TweenKind k, TweenOp op, Vec3 v, std::optional<Ease> e = Ease::linear) -> Call {
    return [=](TweenWorld& w, GameObject& g) { w.request(g, k, op, v, t, d, e); };
  };
  const Call base = move({6, 0, 0}, t, d, Ease::linear);
  using K = TweenKind;
  using O = TweenOp;
  // clang-format off
  const Case cases[] = {
      {"all arguments equal",         base, base,                                            2, Outcome::dropped},
      {"only x differs",              base, move({6.0001f, 0, 0}, t, d, Ease::linear),       2, Outcome::cancelled},
      {"only z differs",              base, move({6, 0, 0.001f}, t, d, Ease::linear),        2, Outcome::cancelled},
      {"only time differs, by a bit", base, move({6, 0, 0}, std::nextafter(t, 1.0f), d, Ease::linear), 2, Outcome::cancelled},
      {"only the curve differs",      base, move({6, 0, 0}, t, d, Ease::in_sine),            2, Outcome::cancelled},
      // Requested in one frame, they start apart by their delays.
      {"only the delay differs",      base, move({6, 0, 0}, t, 0.1f, Ease::linear),          0, Outcome::cancelled},
      {"equal, in one frame",         base, base,                                            0, Outcome::dropped},
      // A From-tween is compared by the value it read at its call, not by its vector.
      {"From: other vectors, equal targets", move_from({0, 0, 0}), move_from({3, 0, 0}),     2, Outcome::dropped},
      {"From: equal vectors, other targets", move_from({3, 0, 0}), move_from({3, 0, 0}),     2, Outcome::cancelled},
      // x and y of a turn are not applied, but they are arguments.
      {"turn: only x differs",  of(K::rotate, O::add, {0, 0, 90}), of(K::rotate, O::add, {1, 0, 90}), 2, Outcome::cancelled},
      {"turn-to meets turn-add", of(K::rotate, O::add, {0, 0, 90}), of(K::rotate, O::to, {0, 0, 90}), 2, Outcome::both_run},
      // All three change the scale, yet each is a kind of its own.
      {"scale meets punch", of(K::scale, O::to, {2, 2, 2}), of(K::punch, O::to, {2, 2, 2}, std::nullopt), 2, Outcome::both_run},
      {"punch meets shake", of(K::punch, O::to, {2, 2, 2}, std::nullopt), of(K::shake, O::to, {2, 2, 2}, std::nullopt), 2, Outcome::both_run},
      {"equal punches",     of(K::punch, O::to, {2, 2, 2}, std::nullopt), of(K::punch, O::to, {2, 2, 2}, std::nullopt), 2, Outcome::dropped},
      {"move meets turn",   base, of(K::rotate, O::add, {6, 0, 0}),                        2, Outcome::both_run},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenWorld w;
    GameObject& g = w.object();
    w.in_next_frame([&] {
      c.older(w, g);
      if (c.later == 0) c.newer(w, g);
    });
    if (c.later > 0) {
      w.world.step_frames(c.later - 1);
      w.in_next_frame([&] { c.newer(w, g); });
    }
    w.world.step_frames(10 - c.later);  // frame 10: both have started running (3 and at most 8)
    const std::size_t alive = w.tweens().count(g.id());
    w.world.step_frames(24);  // frame 34: the older has had its end frame (33)
    const std::size_t after = w.tweens().count(g.id());
    const std::pair<std::size_t, std::size_t> want = c.want == Outcome::dropped     ? std::pair(1, 0)
                                                     : c.want == Outcome::cancelled ? std::pair(1, 1)
                                                                                    : std::pair(2, 1);
    EXPECT_EQ(std::pair(alive, after), want);
  }
}

// The check goes through the running tweens of one kind in request order: a tween of the other
// operation met first stops it (a later one of its own operation is not cancelled), and after an
// equal tween it goes on (a later differing one is still cancelled).
TEST(TweenSystem, ConflictCheckStopsAtAnotherOperationAndGoesOnPastAnEqualTween) {
  // A new turn-to meets the add first (the check stops: all three run) or the older turn-to first
  // (cancelled: two run).
  for (bool add_first : {true, false}) {
    SCOPED_TRACE(add_first ? "add first" : "turn-to first");
    TweenWorld w;
    GameObject& g = w.object();
    w.in_next_frame([&] {
      if (add_first) w.rotate_add(g, 90, 1.0f);
      w.rotate_to(g, 45, 1.0f);
      if (!add_first) w.rotate_add(g, 90, 1.0f);
    });
    w.world.step_frames(2);
    w.in_next_frame([&] { w.rotate_to(g, 60, 1.0f); });
    EXPECT_EQ(w.tweens().running_count(), add_first ? 3u : 2u);
  }
  {
    TweenWorld w;
    GameObject& g = w.object();
    w.in_next_frame([&] { w.rotate_to(g, 45, 0.1f); });
    w.in_next_frame([&] { w.rotate_add(g, 90, 1.0f); });  // each meets the turn-to first and stops:
    w.in_next_frame([&] { w.rotate_add(g, 30, 1.0f); });  // two turn-adds run together
    EXPECT_EQ(w.tweens().running_count(), 3u);
    w.world.step_frames(8);  // the turn-to has ended
    EXPECT_EQ(w.tweens().running_count(), 2u);
    w.in_next_frame([&] { w.rotate_add(g, 90, 1.0f); });  // equal to the first: dropped; the second
    EXPECT_EQ(w.tweens().running_count(), 1u);            // differs: cancelled
  }
}

// A request is copied: changing the caller's request afterwards changes nothing.
TEST(TweenSystem, ARequestIsCopiedAtTheCall) {
  TweenWorld w;
  GameObject& g = w.object();
  TweenRequest r{g.id(), TweenKind::move, TweenOp::to, false, {6, 0, 0}, 0.1f, 0, Ease::linear, "test"};
  w.in_next_frame([&] {
    w.tweens().request(r);
    r.vector = {-6, 0, 0};
    r.time = 10;
  });
  w.world.step_frames(7);
  EXPECT_EQ(x_of(g), 6.0f);
}

// A From-tween's target is fixed at the call; its start, like any tween's, is read when it starts
// running: moved by something else during the delay, it moves back from there.
TEST(TweenSystem, FromTweenKeepsItsTargetAndReadsItsStartWhenItRuns) {
  TweenWorld w;
  GameObject& g = w.object({1, 2, 0});
  w.in_next_frame([&] {
    w.request(g, TweenKind::move, TweenOp::to, {5, 5, 0}, 0.1f, 0.05f, Ease::linear, true);
  });
  w.world.step_frame();
  g.transform().set_position({3, 3, 0});
  w.world.step_frame();  // the last frame of the delay
  EXPECT_EQ(g.transform().position(), (Vec3{3, 3, 0}));
  w.world.step_frame();  // first running frame: p = 0 at the start it read
  EXPECT_EQ(g.transform().position(), (Vec3{3, 3, 0}));
  w.world.step_frame();
  EXPECT_NEAR(x_of(g), 3 - 2.0f / 6, 1e-5);
  w.world.step_frames(6);
  EXPECT_EQ(g.transform().position(), (Vec3{1, 2, 0}));
}

// A delay of 0 or less starts running in the frame of the request; a positive one waits its frames
// of game time, not one frame more or less.
TEST(TweenSystem, DelayStartsRunningOnItsFrame) {
  struct Case {
    float delay;
    int frames;  // frames after the request's own before the first running frame
  };
  for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{1.0f / 60, 1}, Case{0.5f, 30}}) {
    SCOPED_TRACE(c.delay);
    TweenWorld w;
    GameObject& g = w.object();
    w.in_next_frame([&] { w.move_to(g, {6, 0, 0}, 0.1f, c.delay); });
    if (c.frames > 0) {
      w.world.step_frames(c.frames - 1);
      EXPECT_EQ(w.tweens().running_count(), 0u);
      w.world.step_frame();
    }
    EXPECT_EQ(w.tweens().running_count(), 1u);
    EXPECT_EQ(x_of(g), 0.0f);
    w.world.step_frame();
    EXPECT_NEAR(x_of(g), 1.0f, 1e-5);
  }
}

// To-tweens end exactly on their target, also on the curves that end short of 1.
TEST(TweenSystem, ToTweensEndExactlyOnTheirTargetOnEveryCurve) {
  for (Ease e : {Ease::out_expo, Ease::in_out_expo, Ease::out_back, Ease::spring}) {
    SCOPED_TRACE(static_cast<int>(e));
    TweenWorld w;
    GameObject& g = w.object({}, 10);
    GameObject& f = w.object({4, 4, 0}, 10);
    w.in_next_frame([&] {
      w.request(g, TweenKind::move, TweenOp::to, {1.3f, -2.7f, 0.1f}, 0.3f, 0, e);
      w.request(g, TweenKind::rotate, TweenOp::to, {0, 0, 123.4f}, 0.3f, 0, e);
      w.request(g, TweenKind::scale, TweenOp::to, {0.3f, 1.7f, 1}, 0.3f, 0, e);
      w.request(f, TweenKind::move, TweenOp::to, {0, 0, 0}, 0.3f, 0, e, true);
      w.request(f, TweenKind::scale, TweenOp::to, {0, 0, 0}, 0.3f, 0, e, true);
    });
    w.world.run_for(0.35);
    EXPECT_EQ(g.transform().position(), (Vec3{1.3f, -2.7f, 0.1f}));
    EXPECT_NEAR(g.transform().rotation(), 123.4, 1e-4);
    EXPECT_EQ(g.transform().local_scale(), (Vec3{0.3f, 1.7f, 1}));
    EXPECT_EQ(f.transform().position(), (Vec3{4, 4, 0}));
    EXPECT_EQ(f.transform().local_scale(), (Vec3{1, 1, 1}));
  }
}

// Moves act on the world position, scales on the local scale, whatever the parent does: half way
// and at the end.
TEST(TweenSystem, MoveIsInTheWorldAndScaleIsLocal) {
  TweenWorld w;
  GameObject& parent = w.object({10, 0, 0}, 90);
  parent.transform().set_local_scale({2, 2, 1});
  GameObject& child = w.world.create_object("child", &parent);
  w.in_next_frame([&] {
    w.move_to(child, {1, 1, 0}, 0.1f);
    w.request(child, TweenKind::scale, TweenOp::to, {0.5f, 3, 1}, 0.1f, 0);
  });
  w.world.step_frames(3);  // p = 0.5
  EXPECT_NEAR(child.transform().position().x, 5.5, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 0.5, 1e-4);
  EXPECT_NEAR(child.transform().local_scale().x, 0.75, 1e-5);
  EXPECT_NEAR(child.transform().local_scale().y, 2, 1e-5);
  w.world.run_for(0.1);
  EXPECT_NEAR(child.transform().position().x, 1, 1e-4);
  EXPECT_NEAR(child.transform().position().y, 1, 1e-4);
  EXPECT_EQ(child.transform().local_scale(), (Vec3{0.5f, 3, 1}));
}

// The shake's jitter is drawn within |amplitude| (1 - p), so it shrinks as it runs.
TEST(TweenSystem, ShakeDrawsWithinTheAmplitudeLeft) {
  TweenWorld w;
  GameObject& g = w.object();
  g.transform().set_local_scale({1, 2, 1});
  for (int k = 0; k < 9; ++k) w.world.random().script(0.5f);  // no jitter in the first three frames
  w.world.random().script({1.0f, 0.0f, 0.5f});                // then the top of x, the bottom of y
  w.in_next_frame([&] {
    w.request(g, TweenKind::shake, TweenOp::to, {-0.5f, 0.2f, 0}, 0.2f, 0, std::nullopt);
  });
  w.world.step_frames(2);
  EXPECT_EQ(g.transform().local_scale(), (Vec3{1, 2, 1}));
  w.world.step_frame();  // p = 0.25
  EXPECT_NEAR(g.transform().local_scale().x, 1 + 0.5 * 0.75, 1e-5);
  EXPECT_NEAR(g.transform().local_scale().y, 2 - 0.2 * 0.75, 1e-5);
  EXPECT_EQ(g.transform().local_scale().z, 1.0f);
}

}  // namespace
