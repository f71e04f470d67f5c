// The first level's hint: shown from the start of each try of level 1 until the try's first shot.
// A press let go at the rest is no shot, and a continue goes on with the same try; the hand waits
// while the blade is held. No other level has it.
#include <gtest/gtest.h>

#include "support/game_scene.h"

namespace {

using test::GameScene;

bool hint(GameScene& s) { return s.world.find("FirstLevelHint") != nullptr; }

TEST(FirstLevelHint, StaysThroughATapGoesAtTheFirstShotAndComesBackWithTheNextTry) {
  GameScene s({{"Coins", 100}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.world.run_for(0.5);
  ASSERT_TRUE(hint(s));
  EXPECT_TRUE(s.shown("Hand"));

  s.pull_to({0.05f, -2.65f});  // held, and let go within the reach of a tap
  EXPECT_FALSE(s.shown("Hand")) << "the hand waits while the blade is held";
  s.world.step_frames(2);
  EXPECT_TRUE(hint(s));
  EXPECT_TRUE(s.shown("Hand"));
  EXPECT_EQ(s.count("knife"), 1u);

  s.shoot_at({3.5f, -2.3f});  // through nothing
  s.world.step_frame();
  EXPECT_FALSE(hint(s)) << "gone in the frame of the release";
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  s.tap("GOPcontinueButton");  // the same try goes on
  ASSERT_FALSE(s.shown("GameOverPannel"));
  EXPECT_FALSE(hint(s));

  s.shoot_at({3.5f, -2.3f});
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  s.tap("GOPrestartButton");  // a new try
  EXPECT_TRUE(hint(s));
}

TEST(FirstLevelHint, OnlyTheFirstLevelHasIt) {
  GameScene s({{"Level", 1}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.world.run_for(0.5);
  EXPECT_FALSE(hint(s));
}

}  // namespace
