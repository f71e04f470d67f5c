// The shot's road with the real blades, fruits and bombs, through the real physics: pull, clamp,
// launch, hits and points, the decision, vibration, and what does not count as a hit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/targets.h"
#include "core/GameData.h"
#include "core/blade_rest.h"
#include "core/bomb.h"
#include "core/bomb_explosion.h"
#include "core/crashEffect.h"
#include "core/flyingBriliance.h"
#include "core/flyingCombo.h"
#include "core/flyingScore.h"
#include "core/orange.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "support/shot_scene.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using test::ShotScene;

constexpr Vec3 rest = blade_rest_point;

float distance_from_rest(const knife& k) { return (k.transform().position() - rest).length(); }

// While pulled, the blade stands under the finger up to the reach and on the clamp beyond it; the
// reach is measured in three dimensions to the pointer's point on the camera's plane, so the
// camera's depth counts as part of every pull.
TEST(BladePull, FollowsThePointerWithinReachAndHoldsOnTheClampBeyond) {
  struct Case {
    float camera_z;
    Vec2 pull;  // from the rest point
    bool clamped;
  };
  // clang-format off
  const Case cases[] = {
      {-1, {0, -1.0f}, false},     {-1, {-1.2f, -1.5f}, false}, {-1, {0.5f, -2.2f}, false},  // d = sqrt(r^2 + 1) <= 2.5
      {-1, {0, -3.0f}, true},      {-1, {2.0f, -4.0f}, true},   {-1, {-6.0f, -0.5f}, true},
      {-10, {0, -1.0f}, true},     {-10, {1.5f, -2.0f}, true},  // a far camera: every pull is clamped
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera z " << c.camera_z << ", pull " << c.pull.x << ", "
                                    << c.pull.y);
    ShotScene s(test::fruits_in_a_line(1, 3), c.camera_z);
    s.play();
    s.press({0, -2.55f});
    const Vec2 target{rest.x + c.pull.x, rest.y + c.pull.y};
    s.drag(target);
    const knife& k = *s.blade();
    const Vec3 m = s.pointer_world(target);
    const float r = std::hypot(m.x - rest.x, m.y - rest.y);
    const Vec3 at = k.transform().position();
    if (!c.clamped) {
      EXPECT_FLOAT_EQ(at.x, m.x);
      EXPECT_FLOAT_EQ(at.y, m.y);
    } else {
      const float dz = m.z - rest.z;
      EXPECT_NEAR(distance_from_rest(k), blade_reach * r / std::sqrt(r * r + dz * dz), 1e-4f);
      // On the line from the rest point towards the finger.
      EXPECT_NEAR((at.x - rest.x) * (m.y - rest.y) - (at.y - rest.y) * (m.x - rest.x), 0, 1e-4f);
    }
    // Turned to face the rest point: its up axis points from the blade to the rest point.
    const double rad = k.transform().rotation() * M_PI / 180;
    const Vec2 up{static_cast<float>(-std::sin(rad)), static_cast<float>(std::cos(rad))};
    const Vec2 to_rest = Vec2{rest.x - at.x, rest.y - at.y} * (1 / std::hypot(rest.x - at.x, rest.y - at.y));
    EXPECT_NEAR(up.x, to_rest.x, 1e-4f);
    EXPECT_NEAR(up.y, to_rest.y, 1e-4f);
  }
}

TEST(BladeLaunch, LongAndShortPullsLeaveAtTheSameSpeedBackThroughTheRestPoint) {
  for (Vec2 pull : {Vec2{0, -0.4f}, Vec2{0, -2.0f}, Vec2{-3, -4}, Vec2{1.5f, -0.8f}}) {
    SCOPED_TRACE(testing::Message() << "pull " << pull.x << ", " << pull.y);
    ShotScene s(test::fruits_in_a_line(1, 4.5f, 0));
    s.play();
    s.shoot_from({rest.x + pull.x, rest.y + pull.y});
    const Vec3 from = s.blade()->transform().position();
    s.world.step_frames(3);
    const Vec2 v = s.blade()->rb->velocity();
    // 1750 for one 0.02 s step on the blade's mass.
    EXPECT_NEAR(v.length(), 1750 * 0.02f / content::blade_mass, 1e-3f);
    const Vec2 dir =
        Vec2{rest.x - from.x, rest.y - from.y} * (1 / std::hypot(rest.x - from.x, rest.y - from.y));
    EXPECT_NEAR(v.x / v.length(), dir.x, 1e-4f);
    EXPECT_NEAR(v.y / v.length(), dir.y, 1e-4f);
  }
}

std::vector<std::string> texts_of_type_score(ShotScene& s) {
  std::vector<std::string> out;
  for (flyingScore* t : s.world.find_all_of_type<flyingScore>()) out.push_back(t->TMP->text);
  return out;
}

// The k-th fruit of a shot shows "+k" and is worth k points; two or more hits show the combo, four or
// more the praise.
TEST(BladeShot, EachFruitOfAShotIsWorthItsPlaceAndTheShotShowsItsCombo) {
  struct Case {
    int fruits;
    int points;
    const char* combo;   // null: none
    const char* praise;  // null: none
  };
  const Case cases[] = {{1, 1, nullptr, nullptr},
                        {3, 6, "Combo X3", nullptr},
                        {4, 10, "Combo X4", "Great!"},
                        {12, 78, "Combo X12", "Perfect"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fruits << " fruits");
    ShotScene s(test::fruits_in_a_line(c.fruits, -1.2f, 0.62f));
    s.play();
    s.shoot_from({0, -5});
    s.world.run_for(0.25);
    std::vector<std::string> want;
    for (int k = 1; k <= c.fruits; ++k) want.push_back("+" + std::to_string(k));
    EXPECT_EQ(texts_of_type_score(s), want);
    EXPECT_EQ(s.r->Score, c.points);
    EXPECT_EQ(s.score_text->text, std::to_string(c.points));
    EXPECT_EQ(s.count_of("fruit"), 0u);
    s.world.run_for(0.1);  // past the decision
    flyingCombo* combo = s.world.find_first_of_type<flyingCombo>();
    flyingBriliance* praise = s.world.find_first_of_type<flyingBriliance>();
    ASSERT_EQ(combo != nullptr, c.combo != nullptr);
    if (combo) {
      EXPECT_EQ(combo->TMP->text, c.combo);
    }
    ASSERT_EQ(praise != nullptr, c.praise != nullptr);
    if (praise) {
      EXPECT_EQ(praise->TMP->text, c.praise);
    }
    EXPECT_EQ(s.count_of("knife"), 0u) << "the blade removes itself after its decision";
    EXPECT_FALSE(s.r->GameOverPannel->active_self());
  }
}

// Seconds from the release until the blade has made its decision (it is gone at the end of that
// frame; after a game over no new one comes).
double seconds_until_decision(ShotScene& s) {
  const double released = s.world.time();
  double decided = released;
  while (s.count_of("knife") != 0 && s.world.time() - released < 2) {
    decided = s.world.time();
    s.world.step_frame();
  }
  return decided + s.world.delta_time() - released;
}

TEST(BladeDecision, AMissAndABombAfterAHitBothEndTheAttemptAtTheDecision) {
  struct Case {
    const char* name;
    test::LevelBuild level;
    Vec2 pull_to;
    int points;
  };
  const Case cases[] = {
      {"miss", test::fruits_in_a_line(2, 0), {2.5f, -3.5f}, 0},
      {"bomb after a hit",
       [](GameObject& root) {
         make_fruit(root, {0, -1});
         make_bomb(root, {0, 1});
         make_fruit(root, {2, 3});
       },
       {0, -5},
       1},
      {"bomb after the last fruit",
       [](GameObject& root) {
         make_fruit(root, {0, -1});
         make_bomb(root, {0, 0.5f});
       },
       {0, -5},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotScene s(c.level);
    s.play();
    s.shoot_from(c.pull_to);
    const double t = seconds_until_decision(s);
    EXPECT_GE(t, 0.32 - 1e-6);
    EXPECT_LT(t, 0.32 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(s.r->Score, c.points);
    EXPECT_EQ(s.count_of("knife"), 0u);
    s.world.run_for(2.5);
    EXPECT_TRUE(s.r->GameOverPannel->active_self());
    EXPECT_FALSE(s.r->LevelCompletePannel->active_self()) << "a bomb in the shot wins over the last fruit";
    EXPECT_FALSE(s.r->isBomb) << "the game-over sequence clears it";
  }
}

// A press that lands on the flying blade's body collider must not stop its decision: the blade would
// fly on for ever, and with a blade in the scene no new one would come.
TEST(BladeDecision, APressOnTheFlyingBladeChangesNothing) {
  ShotScene s(test::fruits_in_a_line(2, 0));
  s.play();
  s.shoot_from({2.5f, -3.5f});
  s.world.step_frames(3);  // the push has acted
  knife& k = *s.blade();
  const engine::Vec2 v = k.rb->velocity();
  k.on_press();
  k.on_release();
  EXPECT_FALSE(k.points->active_self());
  s.world.step_frames(2);
  EXPECT_EQ(k.rb->velocity(), v) << "no second push";
  EXPECT_NEAR(seconds_until_decision(s), 0.32 - 5.0 / 60, 1.0 / 60 + 1e-6);
}

// The bomb mark belongs to the shot that touched the bomb: when the quit screen removes that shot
// before its decision, a clean shot of a later attempt scores and the game goes on.
TEST(BladeDecision, ABombMarkOfAShotRemovedBeforeItsDecisionDoesNotEndALaterShot) {
  ShotScene s([](GameObject& root) {
    make_bomb(root, {0, -1});
    make_fruit(root, {1.5f, -1});  // on the diagonal from (-1, -3.5) through the rest point
    make_fruit(root, {-2, 3});
  });
  s.play();
  s.shoot_from({0, -5});  // straight through the bomb
  s.world.run_for(0.1);
  ASSERT_TRUE(s.r->isBomb);
  s.r->ShowQuitPannel();
  s.world.step_frame();
  s.r->Back();
  s.world.step_frame();
  s.play();
  s.shoot_from({-1, -3.5f});
  s.world.run_for(2);
  EXPECT_EQ(s.r->Score, 1);
  EXPECT_FALSE(s.r->GameOverPannel->active_self()) << "a clean shot ended as a bomb game over";
  EXPECT_EQ(s.count_of("knife"), 1u) << "the next blade is ready";
}

TEST(BladeDecision, TwoBombsInOneShotBothExplodeAndEndTheAttemptOnce) {
  ShotScene s([](GameObject& root) {
    make_bomb(root, {0, -1});
    make_bomb(root, {0, 1});
    make_fruit(root, {2, 3});
  });
  s.play();
  s.shoot_from({0, -5});
  s.world.run_for(0.2);
  EXPECT_EQ(s.world.find_all_of_type<bomb>().size(), 0u);
  EXPECT_EQ(s.world.find_all_of_type<bomb_explosion>().size(), 2u);
  EXPECT_EQ(s.plays_of("Bomb"), 2);
  EXPECT_TRUE(s.r->isBomb);
  const double t = seconds_until_decision(s);
  EXPECT_NEAR(t, 0.32 - 0.2, 1.0 / 60 + 1e-6);
  // The bomb's game-over screen comes 1.2 s after the one decision, and stays.
  s.world.run_for(1.2 - 1.0 / 60);
  EXPECT_FALSE(s.r->GameOverPannel->active_self());
  s.world.run_for(2.0 / 60);
  EXPECT_TRUE(s.r->GameOverPannel->active_self());
  EXPECT_EQ(s.plays_of("miss"), 0);
  s.world.run_for(4);
  EXPECT_EQ(s.world.find_all_of_type<bomb_explosion>().size(), 0u) << "the explosions are gone 4 s after";
}

// At the end of a run the engine destroys the controller and the UI hub while a blade may still be
// flying: its hits, the bomb it meets and its decision skip what needs them instead of crashing.
TEST(BladeDecision, AShotAfterTheControllerIsGoneSkipsWhatNeedsIt) {
  ShotScene s([](GameObject& root) {
    make_fruit(root, {0, -1});
    make_bomb(root, {0, 0.5f});
    make_fruit(root, {0, 2});
  });
  s.play();
  s.world.destroy(s.r->game_object());
  s.world.destroy(s.ui->game_object());
  s.world.step_frame();
  ASSERT_EQ(respawner::i(), nullptr);
  ASSERT_EQ(UI_manager::i(), nullptr);
  s.shoot_from({0, -5});
  s.world.run_for(1);
  EXPECT_EQ(s.count_of("fruit"), 0u) << "the fruits still burst";
  EXPECT_EQ(s.world.find_all_of_type<bomb>().size(), 0u) << "the bomb still explodes";
  EXPECT_EQ(s.count_of("knife"), 0u) << "the blade still removes itself after its decision";
}

TEST(BladeVibration, TheLadderFollowsTheSettingAndEndsAtTheRelease) {
  {
    ShotScene s;
    GameData::Vibration(false);
    s.play();
    s.press({0, -2.55f});
    s.world.run_for(0.5);
    EXPECT_TRUE(s.vibration->pulses.empty());
  }
  {
    ShotScene s;
    s.play();
    s.press({0, -2.55f});
    const double pressed = s.world.time();
    for (int k = 1; k <= 5; ++k)
      s.drag({0.3f * static_cast<float>(k), -2.55f - 0.2f * static_cast<float>(k)});
    s.release({1.5f, -3.55f});  // 0.1 s after the press, and a miss: no burst vibrates
    s.world.run_for(0.3);
    ASSERT_EQ(s.vibration->pulses.size(), 3u);
    const double at[] = {0, 0.03, 0.07};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(s.vibration->pulses[static_cast<std::size_t>(k)].ms, 20);
      // Each wait ends in the first frame that reaches it.
      EXPECT_NEAR(s.vibration->pulses[static_cast<std::size_t>(k)].time - pressed, at[k], 1.0 / 60);
    }
  }
}

TEST(BladeTargets, AnAimedBladeDraggedThroughTargetsLeavesThemWhole) {
  ShotScene s([](GameObject& root) {
    make_fruit(root, {0.8f, -3.6f});
    make_bomb(root, {-0.8f, -3.6f});
  });
  s.play();
  s.press({0, -2.55f});
  for (Vec2 p : {Vec2{0.4f, -3.1f}, Vec2{0.8f, -3.6f}, Vec2{0.8f, -3.6f}, Vec2{0, -3.6f}, Vec2{-0.8f, -3.6f},
                 Vec2{-0.8f, -3.6f}})
    s.drag(p);
  s.world.run_for(0.2);
  EXPECT_EQ(s.count_of("fruit"), 1u);
  EXPECT_EQ(s.world.find_all_of_type<bomb>().size(), 1u);
  EXPECT_EQ(s.world.find_all_of_type<crashEffect>().size(), 0u);
  EXPECT_EQ(s.blade()->collcount, 0);
  EXPECT_FALSE(s.r->isBomb);
  EXPECT_EQ(s.r->Score, 0);
}

// Only a capsule on an object tagged "knife" bursts a fruit; the control rows show the sweep can.
TEST(BladeTargets, OnlyTheExactCapsuleOfAKnifeBurstsAFruit) {
  struct Derived : engine::CapsuleCollider {};
  struct Case {
    const char* name;
    const char* tag;
    int shape;  // 0 circle, 1 box, 2 capsule, 3 derived capsule
    bool bursts;
  };
  const Case cases[] = {{"circle", "knife", 0, false},
                        {"box", "knife", 1, false},
                        {"capsule, untagged", "Untagged", 2, false},
                        {"derived capsule", "knife", 3, false},
                        {"capsule", "knife", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotScene s(test::fruits_in_a_line(1, 1));
    s.world.system<engine::Physics>().set_gravity({0, 0});
    s.r->startFirstLevel();
    for (GameObject* k : s.world.find_with_tag("knife")) s.world.destroy(*k);
    s.r->stop_all_routines();
    GameObject& g = s.world.create_object("thing");
    g.set_tag(c.tag);
    g.transform().set_position({0, -2, 0});
    g.add_component<engine::Body>().set_velocity({0, 20});
    engine::Collider* col = nullptr;
    switch (c.shape) {
      case 0: col = &g.add_component<engine::CircleCollider>(); break;
      case 1: col = &g.add_component<engine::BoxCollider>(); break;
      case 2: col = &g.add_component<engine::CapsuleCollider>(); break;
      default: col = &g.add_component<Derived>(); break;
    }
    col->set_trigger(true);
    s.world.run_for(0.4);
    EXPECT_EQ(s.count_of("fruit"), c.bursts ? 0u : 1u);
  }
}

// A fast blade never passes through a fruit unseen: shots along x = 0 with the fruit at every lateral
// offset, and pulls of every length (so the physics steps fall at every phase of the crossing).
TEST(BladeTargets, ASweepOfShotsAcrossAFruitHitsExactlyWhereTheyOverlap) {
  const float reach = 0.26f / 2 + content::target_radius;  // capsule half width plus fruit radius
  int shots = 0;
  for (int i = -12; i <= 12; ++i) {
    const float dx = 0.04f * static_cast<float>(i);
    if (std::abs(std::abs(dx) - reach) < 0.015f) continue;  // too close to the edge to call
    for (int j = 0; j < 6; ++j) {
      const float pull = 0.3f + 0.37f * static_cast<float>(j);
      const float fruit_y = 0.5f + 0.23f * static_cast<float>(j);
      ShotScene s([&](GameObject& root) { make_fruit(root, {dx, fruit_y}); });
      s.play();
      s.shoot_from({0, rest.y - pull});
      s.world.run_for(0.3);
      const bool should = std::abs(dx) < reach;
      EXPECT_EQ(s.count_of("fruit"), should ? 0u : 1u) << "offset " << dx << ", pull " << pull;
      ++shots;
    }
  }
  EXPECT_GT(shots, 120);
}

}  // namespace

namespace {

// A release nearer the rest point than the least pull is a tap, not a shot: the blade goes back to
// its rest and waits, with no push, no decision and no lost attempt; the next pull shoots as ever.
TEST(BladeRelease, AReleaseNearTheRestPointIsNoShotAndTheBladeWaitsForTheNextPull) {
  struct Case {
    const char* name;
    Vec2 release_at;
    bool shot;
  };
  const float inside = knife::min_pull - 0.02f, beyond = knife::min_pull + 0.03f;
  const Case cases[] = {
      {"a tap where it was pressed", {0, -2.55f}, false},
      {"a release just inside, below", {0, rest.y - inside}, false},
      {"a release just inside, beside", {inside, rest.y}, false},
      {"a release just beyond", {0, rest.y - beyond}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShotScene s(test::fruits_in_a_line(1, 3));
    s.play();
    knife* k = s.blade();
    s.press({0, -2.55f});
    s.drag(c.release_at);
    s.release(c.release_at);
    s.world.run_for(0.6);
    if (c.shot) {
      EXPECT_EQ(s.count_of("fruit"), 0u) << "the pull shot the blade through the fruit above";
      continue;
    }
    ASSERT_EQ(s.blade(), k) << "the same blade waits";
    EXPECT_TRUE(k->tuchCol->enabled());
    EXPECT_FALSE(k->bodyCol->enabled());
    EXPECT_EQ(k->rb->velocity(), Vec2{});
    EXPECT_FALSE(k->points->active_self());
    EXPECT_EQ(s.count_of("shadow"), 1u);
    EXPECT_NEAR(k->transform().position().x, rest.x, 1e-6f);
    EXPECT_LE(distance_from_rest(*k), 0.2f + 1e-4f) << "back on its rest, bobbing";
    EXPECT_EQ(s.count_of("fruit"), 1u);
    EXPECT_FALSE(s.r->GameOverPannel->active_self());
    s.shoot_from({0, -4.8f});
    s.world.run_for(0.3);
    EXPECT_EQ(s.count_of("fruit"), 0u) << "the next pull shoots";
  }
}

}  // namespace
