/*
 * Checks the tween wrappers at two levels: the request each one hands to TweenSystem, and the
 * motion that follows when frames are run. Tests that depend on timing make their requests through
 * in_next_frame and count frames from there. The worked-value tests compare turns and moves with
 * calculated figures, including a cut, a delay and curves that do not end at 1. The last test runs
 * Spinner and Shuttle, whose routines request a tween and wait for its length, over 1000 cycles to
 * show that errors do not add up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "core/TweenExtensions.h"
#include "engine/behaviour.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "support/angles.h"
#include "support/frame_hooks.h"

namespace {

using engine::GameObject;
using engine::Routine;
using engine::TweenKind;
using engine::TweenOp;
using engine::TweenRequest;
using engine::TweenSystem;
using engine::Vec3;
using engine::World;
using testing_support::angle_apart;
using TE = TweenExtensions;

// Runs `f` in the update of the next frame (where game code requests tweens), then that frame.
void in_next_frame(World& world, std::function<void()> f) {
  // Each call makes a hooks object of its own, so a test can chain requests one per frame. The
  // frame that runs the request is over on return, and a later run_for starts from the one after
  // it.
  auto& hooks = world.create_object("hooks").add_component<testing_support::FrameHooks>();
  hooks.on_update = std::move(f);
  world.step_frame();
  hooks.game_object().set_active(false);  // no further updates
}

// ---------------------------------------------------------------- the wrappers

TEST(TweenExtensions, EachWrapperFixesKindOperationAndCurve) {
  struct Case {
    const char* caller;
    std::function<void(GameObject&)> call;
    TweenKind kind;
    TweenOp op;
    bool from;
    // Empty where the wrapper is called without a curve; the request must then carry none either.
    std::optional<engine::Ease> ease;
  };
  const Vec3 v{1, 2, 3};
  const Case cases[] = {
      {"MoveTo", [&](GameObject& g) { TE::MoveTo(&g, v, 1, 0.5f, EaseType::easeInSine); }, TweenKind::move,
       TweenOp::to, false, engine::Ease::in_sine},
      {"MoveFrom", [&](GameObject& g) { TE::MoveFrom(&g, v, 1, 0.5f, EaseType::linear); }, TweenKind::move,
       TweenOp::to, true, engine::Ease::linear},
      {"RotateTo", [&](GameObject& g) { TE::RotateTo(&g, v, 1, 0.5f, EaseType::spring); }, TweenKind::rotate,
       TweenOp::to, false, engine::Ease::spring},
      {"RotateFrom", [&](GameObject& g) { TE::RotateFrom(&g, v, 1, 0.5f, EaseType::easeInOutElastic); },
       TweenKind::rotate, TweenOp::to, true, engine::Ease::in_out_elastic},
      {"RotateAdd", [&](GameObject& g) { TE::RotateAdd(&g, v, 1, 0.5f, EaseType::easeOutExpo); },
       TweenKind::rotate, TweenOp::add, false, engine::Ease::out_expo},
      {"ScaleTo", [&](GameObject& g) { TE::ScaleTo(&g, v, 1, 0.5f, EaseType::easeOutBounce); },
       TweenKind::scale, TweenOp::to, false, engine::Ease::out_bounce},
      {"ScaleFrom", [&](GameObject& g) { TE::ScaleFrom(&g, v, 1, 0.5f, EaseType::easeInQuad); },
       TweenKind::scale, TweenOp::to, true, engine::Ease::in_quad},
      {"ScaleFrom", [&](GameObject& g) { TE::ScaleFrom(&g, v, 1, 0.5f); }, TweenKind::scale, TweenOp::to,
       true, std::nullopt},
      {"PunchScale", [&](GameObject& g) { TE::PunchScale(&g, v, 1, 0.5f); }, TweenKind::punch, TweenOp::to,
       false, std::nullopt},
      {"ShakeScale", [&](GameObject& g) { TE::ShakeScale(&g, v, 1, 0.5f); }, TweenKind::shake, TweenOp::to,
       false, std::nullopt},
  };
  // A new world for each case limits the observed requests and the tween count to that one call.
  for (const Case& c : cases) {
    World world;
    GameObject& g = world.create_object("o");
    std::vector<TweenRequest> seen;
    world.system<TweenSystem>().set_observer([&](const TweenRequest& r) { seen.push_back(r); });
    c.call(g);
    ASSERT_EQ(seen.size(), 1u) << c.caller;
    const TweenRequest& r = seen[0];
    EXPECT_EQ(r.caller, c.caller);
    EXPECT_EQ(r.object, g.id()) << c.caller;
    EXPECT_EQ(r.kind, c.kind) << c.caller;
    EXPECT_EQ(r.op, c.op) << c.caller;
    EXPECT_EQ(r.from, c.from) << c.caller;
    EXPECT_EQ(r.vector, v) << c.caller;
    EXPECT_EQ(r.time, 1.0f) << c.caller;
    EXPECT_EQ(r.delay, 0.5f) << c.caller;
    EXPECT_EQ(r.ease, c.ease) << c.caller;
    EXPECT_EQ(world.system<TweenSystem>().count(g.id()), 1u) << c.caller;
  }
}

// Covers both ways a handle can refer to nothing: its object was destroyed, or it was never set.
TEST(TweenExtensions, NoneHandleDoesNothing) {
  World world;
  GameObject& g = world.create_object("o");
  engine::ObjectRef gone(g);
  world.destroy(g);
  world.step_frame();
  TE::MoveTo(gone, {1, 1, 0}, 1, 0, EaseType::linear);
  TE::MoveFrom(engine::ObjectRef(), {1, 1, 0}, 1, 0, EaseType::linear);
  world.step_frame();
  EXPECT_EQ(world.system<TweenSystem>().count(), 0u);
}

// Traces print a curve under the game's own spelling of its name.
TEST(TweenExtensions, EaseTypeNamesAreTheGameSpellings) {
  EXPECT_STREQ(EaseTypeName(EaseType::easeInQuad), "easeInQuad");
  EXPECT_STREQ(EaseTypeName(EaseType::easeInOutExpo), "easeInOutExpo");
  EXPECT_STREQ(EaseTypeName(EaseType::linear), "linear");
  EXPECT_STREQ(EaseTypeName(EaseType::easeInOutElastic), "easeInOutElastic");
  EXPECT_STREQ(EaseTypeName(EaseType::punch), "punch");
}

// The ease-less ScaleFrom runs on easeOutExpo but has no curve argument, so it differs from a
// ScaleFrom that names easeOutExpo: the newer one cancels it instead of being dropped. (From the
// scale the object has, so that the targets read at the calls are equal.)
TEST(TweenExtensions, EaselessScaleFromDiffersFromOneNamingItsCurve) {
  World world;
  GameObject& g = world.create_object("o");
  auto& tweens = world.system<TweenSystem>();
  in_next_frame(world, [&] { TE::ScaleFrom(&g, {1, 1, 1}, 1, 0); });                         // frame 1
  in_next_frame(world, [&] { TE::ScaleFrom(&g, {1, 1, 1}, 1, 0); });                         // dropped
  in_next_frame(world, [&] { TE::ScaleFrom(&g, {1, 1, 1}, 1, 0, EaseType::easeOutExpo); });  // frame 3
  EXPECT_EQ(tweens.count(g.id()), 1u);
  world.step_frames(59);  // frame 62: the first would have ended in frame 61
  EXPECT_EQ(tweens.count(g.id()), 1u);
  // Frame 63 is 60 frames, one full second, after the request in frame 3, so the tween that ends
  // here is the third one.
  world.step_frame();
  EXPECT_EQ(tweens.count(g.id()), 0u);
}

// ---------------------------------------------------------------- worked values

TEST(TweenExtensions, RotateAddTurnsByAmountTimesTheCurveEnd) {
  struct Case {
    float amount, time;
    EaseType ease;
    // The amount times the value the curve ends on, which is 1 except for the two expo curves in
    // the table. For easeOutExpo 90 becomes about 89.912, and for easeInOutExpo about 89.956.
    double turn;
  };
  for (const Case& c : {Case{540, 2, EaseType::linear, 540}, Case{720, 1, EaseType::spring, 720},
                        Case{90, 1, EaseType::easeOutExpo, 90 * (1 - std::ldexp(1.0, -10))},
                        Case{90, 1, EaseType::easeInOutExpo, 90 * (1 - std::ldexp(1.0, -11))},
                        Case{-90, 0.7f, EaseType::easeOutBack, -90}}) {
    World world;
    GameObject& g = world.create_object("o");
    // Starting away from 0 shows that the turn is added to the angle the object already has.
    g.transform().set_rotation(25);
    in_next_frame(world, [&] { TE::RotateAdd(&g, {0, 0, c.amount}, c.time, 0, c.ease); });
    world.run_for(c.time + 0.1);
    // Tight enough to tell the curve ends apart: an expo curve that ended on exactly 1 would be
    // off by 0.088 or 0.044 degrees.
    EXPECT_LT(angle_apart(g.transform().rotation(), 25 + c.turn), 2e-4) << EaseTypeName(c.ease);
  }
}

// easeInExpo starts at 2^-10: the first running frame already turns amount / 1024.
TEST(TweenExtensions, EaseInExpoTurnsInItsFirstRunningFrame) {
  World world;
  GameObject& g = world.create_object("o");
  in_next_frame(world, [&] { TE::RotateAdd(&g, {0, 0, 90}, 1, 0, EaseType::easeInExpo); });
  // No further frame is run: the turn of about 0.088 degrees is already there after the frame that
  // made the request.
  EXPECT_NEAR(g.transform().rotation(), 90.0 / 1024, 1e-6);
}

TEST(TweenExtensions, MoveToOnEaseOutExpoEndsOnItsTarget) {
  World world;
  GameObject& g = world.create_object("o");
  in_next_frame(world, [&] { TE::MoveTo(&g, {10, -3.3f, 0}, 0.5f, 0, EaseType::easeOutExpo); });
  world.run_for(0.5 - 1.0 / 60);  // elapsed has reached 0.5: the end value comes next frame
  EXPECT_NE(g.transform().position(), (Vec3{10, -3.3f, 0}));
  world.step_frame();
  // Equality is exact on purpose. The curve itself ends at 1 - 2^-10, which would leave x near
  // 9.990, so a move has to finish on its target, whereas RotateAdd keeps the curve's shortfall.
  EXPECT_EQ(g.transform().position(), (Vec3{10, -3.3f, 0}));
}

// A turn cut short by a different turn keeps what it had turned: 180 over 0.9 s on easeInCubic,
// cut after 0.85 s, has turned about 180 (0.85 / 0.9)^3.
TEST(TweenExtensions, TurnCutShortKeepsWhatItTurned) {
  World world;
  GameObject& g = world.create_object("o");
  in_next_frame(world, [&] { TE::RotateAdd(&g, {0, 0, 180}, 0.9f, 0, EaseType::easeInCubic); });
  // These 50 frames and the one in_next_frame runs put the second request 51 frames, or 0.85 s,
  // after the first.
  world.run_for(0.85 - 1.0 / 60);
  in_next_frame(world, [&] { TE::RotateAdd(&g, {0, 0, 10}, 0.5f, 0, EaseType::linear); });
  world.run_for(1.0);
  // About 151.6 degrees kept from the first turn and 10 from the second make 161.6. At the cut the
  // first turn covers nearly 9 degrees a frame, so a tolerance of 2 also pins down the frame in
  // which it is cut.
  EXPECT_NEAR(g.transform().rotation(), 180 * std::pow(0.85 / 0.9, 3) + 10, 2.0);
  // Had the first turn been completed rather than cut, the angle would be 190.
  EXPECT_LT(g.transform().rotation(), 180.0);
}

TEST(TweenExtensions, MoveFromWithADelayWaitsAtThePositionThenReturns) {
  World world;
  GameObject& g = world.create_object("o");
  g.transform().set_position({1.5f, -2, 0});
  in_next_frame(world, [&] { TE::MoveFrom(&g, {0, 0, 0}, 0.2f, 0.3f, EaseType::linear); });
  // The start point applies in the frame of the request, before the delay has passed.
  EXPECT_EQ(g.transform().position(), (Vec3{0, 0, 0}));
  world.run_for(0.3 - 1.0 / 60);
  EXPECT_EQ(g.transform().position(), (Vec3{0, 0, 0}));
  world.run_for(0.1);
  // The delay is over and the 0.2 s move is roughly half done, so x is on its way from 0 to 1.5.
  EXPECT_GT(g.transform().position().x, 0.5f);
  world.run_for(0.2);
  // The move ends on the position the object had when MoveFrom was called.
  EXPECT_EQ(g.transform().position(), (Vec3{1.5f, -2, 0}));
}

// ---------------------------------------------------------------- no drift

// The curves the level scripts pass.
const EaseType level_curves[] = {
    EaseType::easeInExpo,    EaseType::easeInOutSine, EaseType::spring,         EaseType::easeInOutQuart,
    EaseType::easeOutSine,   EaseType::easeOutBack,   EaseType::easeInOutCubic, EaseType::easeOutBounce,
    EaseType::easeOutCubic,  EaseType::easeInCubic,   EaseType::easeInSine,     EaseType::easeOutExpo,
    EaseType::easeInOutExpo, EaseType::linear,        EaseType::easeInQuad,     EaseType::easeInBack,
    EaseType::easeInOutQuad, EaseType::easeOutQuart,  EaseType::easeInOutBack,  EaseType::easeOutQuad,
};

// Like a level step: request a turn of `a`, wait `a`, again and again.
struct Spinner : engine::Behaviour {
  EaseType ease = EaseType::linear;
  float a = 0;
  int cycles = 0;
  bool done = false;
  void start() override;
};

// The requests of one run are all identical, so a request made while the previous turn still
// counted as running could be dropped as a repeat. A lost turn would show in the final angle,
// which is why the test compares the sum of all of them.
Routine spin(Spinner* s) {
  for (int i = 0; i < s->cycles; ++i) {
    TE::RotateAdd(&s->game_object(), {0, 0, 90}, s->a, 0, s->ease);
    co_await engine::wait(s->a);
  }
  s->done = true;
}

void Spinner::start() { start_routine(spin(this)); }

// Moves between two points, each move as long as its wait; checks in late update of each frame
// that starts a move that the move started from the exact previous target.
struct Shuttle : engine::Behaviour {
  EaseType ease = EaseType::linear;
  float a = 0;
  int cycles = 0;
  bool done = false;
  Vec3 from{}, to{};
  std::uint64_t started_frame = 0;
  int misses = 0;
  void start() override;
  void late_update() override {
    // The routine stamps the frame in which it requests a move, so the frames between two requests
    // are passed over.
    if (started_frame != world().clock().frame()) return;
    auto curve = engine::ease_curve(EaseTypeCurve(ease));
    // The curve's value at 0 need not be the start point itself: easeInExpo begins at 2^-10, which
    // on the way from 1.85 to -0.94 already shifts x by about 0.0027.
    Vec3 first{engine::ease_between(curve, from.x, to.x, 0), engine::ease_between(curve, from.y, to.y, 0), 0};
    if (transform().position() != first) ++misses;
  }
};

Routine shuttle(Shuttle* s) {
  const Vec3 points[2] = {{1.85f, 3.6f, 0}, {-0.9400002f, -1.3f, 0}};
  for (int i = 0; i < s->cycles; ++i) {
    // After the first move the start is taken from the previous target, not read back from the
    // transform. A move that stopped short is then counted as a miss instead of quietly becoming
    // the new start.
    s->from = i == 0 ? s->transform().position() : s->to;
    s->to = points[i % 2];
    s->started_frame = World::current().clock().frame();
    TE::MoveTo(&s->game_object(), s->to, s->a, 0, s->ease);
    co_await engine::wait(s->a);
  }
  s->done = true;
}

void Shuttle::start() { start_routine(shuttle(this)); }

TEST(TweenExtensions, RepeatedTurnsAndMovesDoNotDrift) {
  constexpr int cycles = 1000;
  const double start_angle = 17.3;
  for (double step : {1.0 / 60, 1.0 / 30}) {
    // At 60 frames a second 0.5 s is exactly 30 frames, but 0.425 s is 25.5, so the second length
    // ends between frames; at 30 a second it is 12.75.
    for (float a : {0.5f, 0.425f}) {
      World world(step);
      std::vector<Spinner*> spinners;
      std::vector<Shuttle*> shuttles;
      for (EaseType e : level_curves) {
        GameObject& g = world.create_object(EaseTypeName(e));
        g.transform().set_rotation(start_angle);
        auto& s = g.add_component<Spinner>();
        s.ease = e, s.a = a, s.cycles = cycles;
        spinners.push_back(&s);
        auto& m = world.create_object(EaseTypeName(e)).add_component<Shuttle>();
        m.ease = e, m.a = a, m.cycles = cycles;
        shuttles.push_back(&m);
      }
      while (!spinners.front()->done) world.step_frame();
      // All spinners share one length and cycle count, so the first stands for the rest in the
      // loop above. The extra frames let the last tweens finish before none may be left.
      world.step_frames(2);
      EXPECT_EQ(world.system<TweenSystem>().count(), 0u);
      for (Spinner* s : spinners) {
        // The expo shortfall is part of each turn and adds up, so it belongs in the expected angle
        // and is not drift: over 1000 turns it comes to about 87.9 degrees for easeOutExpo and
        // 43.9 for easeInOutExpo.
        double f1 = 1;
        if (s->ease == EaseType::easeOutExpo) f1 = 1 - std::ldexp(1.0, -10);
        if (s->ease == EaseType::easeInOutExpo) f1 = 1 - std::ldexp(1.0, -11);
        const double expected = start_angle + cycles * 90 * f1;
        // Spread over 1000 turns, this allows an average error of only 0.00002 degrees a turn.
        EXPECT_LT(angle_apart(s->transform().rotation(), expected), 0.02)
            << EaseTypeName(s->ease) << " step " << step << " a " << a << ": at "
            << s->transform().rotation();
      }
      for (Shuttle* m : shuttles) {
        EXPECT_TRUE(m->done);
        // One miss in any of the 1000 moves fails, even if later moves brought the object back on
        // course.
        EXPECT_EQ(m->misses, 0) << EaseTypeName(m->ease) << " step " << step << " a " << a;
        EXPECT_EQ(m->transform().position(), m->to) << EaseTypeName(m->ease);
      }
    }
  }
}

}  // namespace
