/*
 * Adds the ad manager to a bare world and checks that AdManager::i() returns that same object
 * while the SDK's start is set to fail.
 */
#include "content/advertising.h"

#include <gtest/gtest.h>

#include "ads/sdk/sdk.h"

namespace {

TEST(SceneAdvertising, TheGameReachesTheSceneController) {
  engine::World world;
  world.log().set_sink([](engine::LogLevel, std::string_view) {});
  mediation::SdkConfig no_start;
  no_start.init_fails = true;
  AdManager& placed = content::add_ad_manager(world, no_start);
  EXPECT_EQ(AdManager::i(), &placed);
  EXPECT_EQ(placed.MaxDeltaTimeSec, 60);
  world.run_for(1);
  // A simulated second gives a start time to happen; init_fails keeps this false.
  EXPECT_FALSE(mediation::Sdk::get().is_initialized());
}

}  // namespace
