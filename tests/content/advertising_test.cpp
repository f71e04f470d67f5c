#include <gtest/gtest.h>

#include "content/advertising.h"

namespace {

TEST(SceneAdvertising, TheGameReachesTheSceneController) {
  engine::World world;
  world.log().set_sink([](engine::LogLevel, std::string_view) {});
  AdManager& placed = content::add_ad_manager(world);
  EXPECT_EQ(Singleton<AdManager>::i(), &placed);
  EXPECT_EQ(placed.MaxDeltaTimeSec, 60);
  EXPECT_EQ(world.objects().size(), 1u);
}

}  // namespace
