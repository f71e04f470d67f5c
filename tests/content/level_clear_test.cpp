// A whole shot, headless, through the real physics: pull and release at a level of three fruits in
// a line, and the level is won and paid.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "support/shot_scene.h"

namespace {

TEST(LevelClear, OneShotThroughThreeFruitsWinsTheLevelAndPaysSixCoins) {
  test::ShotScene s(test::fruits_in_a_line(3, 0.0f, 1.2f));
  GameData::Coins(40);
  s.play();
  ASSERT_EQ(s.count_of("knife"), 1u);
  s.shoot_from({0, -4.8f});
  s.world.run_for(0.32);
  EXPECT_EQ(s.count_of("fruit"), 0u);
  EXPECT_EQ(s.r->Score, 6);
  s.world.run_for(1.25);
  EXPECT_TRUE(s.r->LevelCompletePannel->active_self());
  EXPECT_FALSE(s.r->GameOverPannel->active_self());
  EXPECT_EQ(GameData::Coins(), 46);
  EXPECT_EQ(s.count_of("level"), 0u);
  s.world.run_for(1);
  EXPECT_EQ(s.count_of("knife"), 0u) << "the winning shot brings no new blade";
}

}  // namespace
