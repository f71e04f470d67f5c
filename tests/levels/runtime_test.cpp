// The level runtime's contract, on small levels written for the test.
#include <gtest/gtest.h>

#include <cmath>

#include "level_fixture.h"

using namespace steps;
using enum EaseType;

namespace {

// Two routines, a draw of dir, an opening step and a repeat.
class DirLevel : public LevelScript {
 public:
  // A member initializer runs before the constructor body, so `a` already holds 0.5 when the
  // tables below are built from it.
  Seconds a = 0.5;
  DirLevel() {
    // These names are the level's reference fields. Tables may name no other object, and TestRun
    // creates one child object for each.
    LevelDefinition& head = define(9001, {"mover", "other"});
    // A draw below 0.5 gives -90 and the rest give 90. The tables hold `dir` as an expression that
    // gets its number only once the level has drawn.
    head.draw_dir(-90, 90);
    // clang-format off
    head.routine("turner").opening(1, {{"O1", {turn("mover", dir * 2, a / 1.45, 0, linear)}, a / 1.45}})
        .cycle(3, {
            {"C1 x2", {turn("mover", -dir, a, 0, linear)}, a},
            {"C3", {}, 0.25},
        });
    // C1's move starts 0.1 s late and lasts 0.5 s, so it would end at 0.6 s, while C2 moves the
    // same object from 0.5 s on.
    head.routine("slider").cycle(2, {
        {"C1", {move_to("other", {1, 2}, 0.5, 0.1, easeInQuad)}, 0.5},
        {"C2", {move_to("other", {-1, 2}, 0.5, 0, easeInQuad)}, 0.5},
    });
    // clang-format on
  }
};

class Dir12Level : public LevelScript {
 public:
  Dir12Level() {
    LevelDefinition& head = define(9002, {"mover"});
    // The third number is a factor: dir2 is dir1 times -0.4625, so a draw of 260 gives -120.25 and
    // a draw of -260 gives 120.25.
    head.draw_dir1_dir2(260, -260, -0.4625);
    // clang-format off
    head.routine("r").cycle(2, {{"C1", {turn("mover", dir1, 1, 0, linear)}, 1},
                                {"C2", {turn("mover", -dir2, 1, 0, linear)}, 1}});
    // clang-format on
  }
};

class FlagLevel : public LevelScript {
 public:
  FlagLevel() {
    LevelDefinition& head = define(9003, {"mover"});
    head.draw_flag();
    // The run is written once, for a true flag. The cycle for a false flag is derived from it by
    // turning every angle round, so the first turn is 65 or -65.
    const Steps t = {{"C1", {turn("mover", 65, 1, 0, linear)}, 1},
                     {"C2", {turn("mover", -65, 1, 0, linear)}, 1}};
    head.routine("r").cycles_by_flag(2, t, negated(t));
  }
};

class PairLevel : public LevelScript {
 public:
  PairLevel() {
    LevelDefinition& head = define(9004, {"mover"});
    // One draw picks a side, and both routines declared for that side run while the two of the
    // other side never start.
    head.draw_pair();
    const Steps t = {{"C1", {turn("mover", 270, 1, 0, linear)}, 1},
                     {"C2", {turn("mover", -270, 1, 0, linear)}, 1}};
    head.routine("rotatorRoutine", RoutineTable::Side::if_true).cycle(2, t);
    head.routine("moverRoutine", RoutineTable::Side::if_true)
        .cycle(2, {{"C1", {move_to("mover", {1, 1}, 1, 0, linear)}, 1},
                   {"C2", {move_to("mover", {0, 1}, 1, 0, linear)}, 1}});
    head.routine("rotator_False_Routine", RoutineTable::Side::if_false).cycle(2, negated(t));
    head.routine("mover_False_Routine", RoutineTable::Side::if_false)
        .cycle(2, {{"C1", {move_to("mover", {-1, 1}, 1, 0, linear)}, 1},
                   {"C2", {move_to("mover", {0, 1}, 1, 0, linear)}, 1}});
  }
};

class StillLevel : public LevelScript {
 public:
  StillLevel() {
    LevelDefinition& head = define(9005, {"mover1", "mover2"});
    // Records where mover1 and mover2 stand at the start. C2 names these records as its targets,
    // so it brings both objects back whatever C1 did. The level draws nothing, which the test of
    // the random numbers relies on.
    head.record_start_positions(2);
    // clang-format off
    head.routine("r").cycle(2, {
        {"C1", {move_to({"mover1", "mover2"}, {{0, 3}, {0, -1}}, 0.5, 0, linear)}, 0.5},
        {"C2", {move_to({"mover1", "mover2"}, {mover1StartPosition, mover2StartPosition}, 0.5, 0, linear)}, 0.5},
    });
    // clang-format on
  }
};

// A world with one test level on a root and its referenced objects as children.
template <class L>
struct TestRun {
  // Sets up everything that must be in place before the first frame: the level draws and starts
  // its routines in that frame, not when the component is added, so a test can still move objects
  // or change references after this constructor.
  explicit TestRun(float v) {
    world.random().script(v);
    root = &world.create_object("level");
    root->set_tag("level");
    level = &root->add_component<L>();
    // The references exist once the level's constructor has run, so they are filled in after
    // add_component, each through the pointer to its field.
    for (const LevelScript::NamedRef& r : level->references()) {
      engine::GameObject& g = world.create_object(r.name, root);
      g.transform().set_local_position({0.5f, 1.5f, 0.25f});
      *r.ref = engine::ObjectRef(g);
    }
    // Attached before any frame has run, since the routines make their first requests in the start
    // frame and a later trace would miss them.
    level->set_trace(&recorder);
  }
  engine::World world;
  Recorder recorder;
  // `root` and `level` point into `world`. A test that destroys the root may read only `world` and
  // `recorder` afterwards.
  engine::GameObject* root;
  L* level;
};

// 0.49999997f is the largest float below 0.5, so together with 0.5f itself it pins the comparison
// down: strictly less takes the first value, equal takes the second.
TEST(LevelRuntime, TheDrawTakesTheFirstValueOnlyBelowOneHalf) {
  struct Case {
    float v;
    float dir, dir1, dir2;
    bool flag;
  };
  for (Case c : {Case{0.25f, -90, 260, -120.25f, true}, Case{0.49999997f, -90, 260, -120.25f, true},
                 Case{0.5f, 90, -260, 120.25f, false}, Case{0.75f, 90, -260, 120.25f, false}}) {
    SCOPED_TRACE(c.v);
    {
      // Each level gets a block of its own so that its world is gone before the next one is built.
      TestRun<DirLevel> run(c.v);
      run.world.step_frame();
      EXPECT_EQ(run.level->drawn().dir, c.dir);
    }
    {
      TestRun<Dir12Level> run(c.v);
      run.world.step_frame();
      EXPECT_EQ(run.level->drawn().dir1, c.dir1);
      EXPECT_EQ(run.level->drawn().dir2, c.dir2);
    }
    {
      TestRun<FlagLevel> run(c.v);
      run.world.step_frame();
      EXPECT_EQ(run.level->flag(), c.flag);
      EXPECT_EQ(run.recorder.log[0].vector.z, c.flag ? 65 : -65);  // the flag picks the cycle
    }
    {
      TestRun<PairLevel> run(c.v);
      run.world.step_frame();
      // In its first frame each running routine logs one wait, so the names of the waits give the
      // routines that started, in start order. A routine of the other side would show up here as
      // an extra name.
      std::vector<std::string> started;
      for (const Recorded& e : run.recorder.log)
        if (e.is_wait) started.push_back(e.routine);
      const std::vector<std::string> pair_true = {"rotatorRoutine", "moverRoutine"};
      const std::vector<std::string> pair_false = {"rotator_False_Routine", "mover_False_Routine"};
      EXPECT_EQ(started, c.flag ? pair_true : pair_false);
    }
  }
}

TEST(LevelRuntime, ALevelThatDrawsTakesOneNumberAndOneThatDoesNotTakesNone) {
  {
    TestRun<DirLevel> draws(0.25f);
    draws.world.step_frames(200);
    // 200 frames span several cycles, so a level that drew again for each cycle would show more
    // than one draw.
    EXPECT_EQ(draws.world.random().draws(), 1u);
  }
  TestRun<StillLevel> still(0.25f);  // one world at a time
  still.world.step_frames(200);
  EXPECT_EQ(still.world.random().draws(), 0u);
  // The scripted number is still waiting, which shows that no draw took place, not even an
  // uncounted one.
  EXPECT_EQ(still.world.random().scripted_left(), 1u);
}

TEST(LevelRuntime, EveryRoutineRunsItsFirstStepInTheStartFrameInDeclarationOrder) {
  TestRun<DirLevel> run(0.25f);
  EXPECT_EQ(run.recorder.log.size(), 0u);
  run.world.step_frame();
  // Two entries for each of the two routines: the request of its step's only tween, then its wait.
  ASSERT_EQ(run.recorder.log.size(), 4u);
  for (const Recorded& e : run.recorder.log) EXPECT_EQ(e.frame, 1u);
  EXPECT_EQ(run.recorder.log[0].routine, "turner");
  EXPECT_EQ(run.recorder.log[0].vector.z, -180);      // the opening step: dir * 2
  EXPECT_EQ(run.recorder.log[0].time, 0.5f / 1.45f);  // divided in single precision
  EXPECT_EQ(run.recorder.log[1].wait, 0.5f / 1.45f);
  EXPECT_EQ(run.recorder.log[2].routine, "slider");
  EXPECT_EQ(run.recorder.log[2].delay, 0.1f);
}

TEST(LevelRuntime, OpeningOnceThenTheCycleWithItsRepeatsForEver) {
  TestRun<DirLevel> run(0.75f);
  run.world.run_for(10);
  std::vector<float> turner;
  // Only the waits of one routine are kept, because the slider's entries are mixed in with them in
  // the log.
  for (const Recorded& e : run.recorder.log)
    if (e.routine == "turner" && e.is_wait) turner.push_back(e.wait);
  const float o = 0.5f / 1.45f;
  std::vector<float> expect = {o};
  // The expected list is cut to the length of the recorded one, which may stop in mid-cycle. After
  // the opening, each cycle waits 0.5, 0.5 and 0.25 s, 1.25 s in all.
  while (expect.size() < turner.size()) {
    for (float w : {0.5f, 0.5f, 0.25f})
      if (expect.size() < turner.size()) expect.push_back(w);
  }
  EXPECT_EQ(turner, expect);
  // Guards against a comparison of two nearly empty lists: ten seconds hold more than seven cycles
  // of three waits.
  EXPECT_GT(turner.size(), 20u);
}

TEST(LevelRuntime, StartPositionsAreRecordedBeforeTheFirstStep) {
  TestRun<StillLevel> run(0.25f);
  // Moved after the level was built but before its first frame, so the record must come from the
  // start and not from the constructor.
  run.level->reference("mover1")->transform().set_position({-1.25f, 0.75f, 2});
  run.world.step_frame();
  EXPECT_EQ(run.level->start_position(1), (engine::Vec3{-1.25f, 0.75f, 2}));
  run.world.run_for(0.6);
  // Entries 0 to 2 are C1's two moves and its wait. C2 begins 0.5 s in, so entry 3 is its first
  // request, the one for mover1.
  const Recorded& back = run.recorder.log[3];
  ASSERT_EQ(back.object, "mover1");
  EXPECT_EQ(back.vector, (engine::Vec3{-1.25f, 0.75f, 0}));  // x and y of the record, z 0
}

TEST(LevelRuntime, DestroyingTheTemplateEndsTheRoutines) {
  TestRun<DirLevel> run(0.25f);
  run.world.run_for(2);
  EXPECT_EQ(run.world.routines().count(), 2u);
  run.world.destroy(*run.root);
  // One more frame lets the destruction take effect. The log is measured only after it, so entries
  // made up to then do not count.
  run.world.step_frame();
  const std::size_t made = run.recorder.log.size();
  run.world.run_for(5);
  EXPECT_EQ(run.recorder.log.size(), made);
  EXPECT_EQ(run.world.routines().count(), 0u);
}

TEST(LevelRuntime, RequestsForRemovedOrUnsetObjectsAreHarmless) {
  TestRun<DirLevel> run(0.25f);
  run.world.step_frame();
  run.world.destroy(*run.level->reference("mover").get());  // a fruit the blade hit
  run.level->reference("other") = engine::ObjectRef();      // never set by the template
  run.world.run_for(10);
  // About 15 turns and 20 moves fall into the ten seconds. The trace hears of a request even when
  // its object is gone, so the count shows that both routines keep their rhythm.
  EXPECT_GT(run.recorder.requests(), 20u);  // the routines go on asking
}

TEST(LevelRuntime, AnglesAreEvaluatedInSinglePrecisionAsWritten) {
  DrawnValues d;
  d.dir = 240;
  EXPECT_EQ((dir / 2.4).eval(d), 240.0f / 2.4f);
  // The order of the operations matters, as each one rounds to float: first the division, then the
  // product.
  EXPECT_EQ(((dir / -115) * 220).eval(d), (240.0f / -115.0f) * 220.0f);
  EXPECT_EQ((dir * 2.166).eval(d), 240.0f * 2.166f);
  EXPECT_EQ((dir + dir).eval(d), 480.0f);
  EXPECT_EQ((-dir).eval(d), -240.0f);
  // Negating a run negates each value exactly, whatever the form.
  for (Angle a : {Angle(dir / 2.4), Angle((dir / -115) * 220), Angle(-dir), Angle(dir + dir), Angle(12.5f)}) {
    // A change of sign never rounds, so the two sides can be compared exactly.
    EXPECT_EQ((-a).eval(d), -a.eval(d));
  }
}

TEST(LevelRuntime, StepsGivenAsOtherStepsAndMirroredRunsKeepEveryNumber) {
  const Seconds b = 2.5;
  EXPECT_EQ((4 * b).value, 4.0f * 2.5f);
  EXPECT_EQ((Seconds(0.1f) * 3).value, 0.1f * 3.0f);  // single precision, not 0.3

  // "C5: as step 1" takes step 1's tweens and wait under its own label and repeat.
  const Step first = {"C1", {turn("mover", dir * -90, 1, 0.5, spring)}, b};
  const Steps run = {first, {"C2", {}, 0.25}, {"C3 x2", first}};
  // count() adds up the repeats, 1 + 1 + 2, while list() holds an entry once however often it
  // repeats. That is why the step labelled "C3 x2" is entry 2.
  ASSERT_EQ(run.count(), 4);
  const Step& again = run.list()[2];
  EXPECT_EQ(again.repeat, 2);
  ASSERT_EQ(again.tweens.size(), 1u);
  EXPECT_EQ(again.tweens[0].delay.value, 0.5f);
  EXPECT_EQ(again.wait, b);

  // Both coordinates mirrored through the origin; a zero stays +0, start positions stay.
  const Steps moves = {
      {"C1", {move_to({"a", "b", "c"}, {{1.8, 0}, {-1.8, -0.7}, mover1StartPosition}, 1, 0, linear)}, 1}};
  const Steps mirrored = points_negated(moves);
  const std::vector<Tween>& m = mirrored.list()[0].tweens;
  EXPECT_EQ(m[0].point, (Point{-1.8f, 0}));
  // -0 compares equal to 0, so the comparison of points above cannot tell them apart and the sign
  // bit has to be looked at.
  EXPECT_FALSE(std::signbit(m[0].point.y));
  EXPECT_EQ(m[1].point, (Point{1.8f, 0.7f}));
  // A start position stands for a place known only at run time, so there are no coordinates to
  // negate yet.
  EXPECT_EQ(m[2].point, mover1StartPosition);
}

// A form joins groups of other timing in the order written; n * run repeats a whole run.
TEST(LevelRuntime, FormsKeepTheirGroupsInOrderAndRepeatedRunsRepeatEveryStep) {
  const Row f = form({turn("a", 1, 1, 0.2, easeInSine), turn({"b", "c"}, -dir, 2, 0, linear),
                      move_to("a", {1, 2}, 3, 0, spring)});
  // The turn of "b" and "c" becomes one tween for each object, which makes four entries: a, b, c
  // and then the move of a.
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].object, "a");
  EXPECT_EQ(f[0].delay, Seconds(0.2f));
  EXPECT_EQ(f[2].object, "c");
  EXPECT_EQ(f[2].time, Seconds(2));
  EXPECT_EQ(f[3].call, Call::MoveTo);

  const Steps pair = {{"C1", {f}, 1}, {"C2 x2", {}, 0.5}};
  // The factor applies to the negated run alone. The pair counts 1 + 2 = 3 steps in 2 entries, so
  // the whole has 3 + 2 x 3 = 9 steps in 2 + 2 x 2 = 6 entries.
  const Steps run = pair + 2 * negated(pair);
  EXPECT_EQ(run.count(), 9);
  ASSERT_EQ(run.list().size(), 6u);
  // Entries 2 and 4 are the C1 of the first and second negated copy. The angle is a constant, so
  // empty drawn values are enough to evaluate it.
  EXPECT_EQ(run.list()[2].tweens[0].angle.eval({}), -1.0f);
  EXPECT_EQ(run.list()[4].tweens[0].angle.eval({}), -1.0f);
  EXPECT_EQ(run.list()[5].repeat, 2);
}

TEST(LevelRuntimeDeathTest, TablesThatDisagreeWithThemselvesAreRejected) {
  // "C1 x2" takes up numbers 1 and 2, so the next label has to be C3. The outer parentheses keep
  // the macro from splitting its argument at the commas inside the braces.
  EXPECT_DEATH((Steps{{"C1 x2", {}, 1}, {"C4", {}, 1}}), "does not follow");
  EXPECT_DEATH((Step{"X1", {}, 1}), "bad step label");
  // Two objects but a single target: a list of targets needs one for each object.
  EXPECT_DEATH(move_to({"a", "b"}, {{0, 0}}, 1, 0, linear), "targets");
  EXPECT_DEATH((0 * Steps{{"C1", {}, 1}}), "repeated 0 times");
}

class WrongCount : public LevelScript {
 public:
  WrongCount() {
    // The count given to cycle() includes repeats. "C1 x2" makes 2 steps, which contradicts the 3
    // stated here.
    define(9006, {"mover"}).routine("r").cycle(3, {{"C1 x2", {turn("mover", 1, 1, 0, linear)}, 1}});
  }
};
class UnknownObject : public LevelScript {
 public:
  UnknownObject() {
    // "mover2" is not among the names given to define(), so the turn has no reference to act on.
    define(9007, {"mover"}).routine("r").cycle(1, {{"C1", {turn("mover2", 1, 1, 0, linear)}, 1}});
  }
};

class ReferenceNamedTwice : public LevelScript {
 public:
  ReferenceNamedTwice() { define(9009, {"mover", "other", "mover"}); }
};

TEST(LevelRuntimeDeathTest, LevelsWithWrongCountsOrUnknownOrDoubledObjectsAreRejected) {
  engine::World world;
  engine::GameObject& g = world.create_object("g");
  // The tables are checked while the level is constructed, so adding the component is enough and
  // no frame has to run. EXPECT_DEATH runs its statement in a child process, which leaves `g`
  // unchanged for the next line.
  EXPECT_DEATH(g.add_component<WrongCount>(), "has 2 steps, not 3");
  EXPECT_DEATH(g.add_component<UnknownObject>(), "no reference field \"mover2\"");
  EXPECT_DEATH(g.add_component<ReferenceNamedTwice>(), "\"mover\" is named twice");
}

}  // namespace
