/*
 * Configures the world's SDK before the controller is created, then replaces the controller's
 * MaxDeltaTimeSec with the scene's own value.
 */
#include "content/advertising.h"

#include "ads/sdk/sdk.h"

namespace content {

AdManager& add_ad_manager(engine::World& world, const mediation::SdkConfig& sdk) {
  world.system<mediation::Sdk>().configure(sdk);
  engine::GameObject& go = world.create_object("AdManager");
  auto& ads = go.add_component<AdManager>();
  ads.MaxDeltaTimeSec = scene_max_delta_time_sec;
  return ads;
}

}  // namespace content
