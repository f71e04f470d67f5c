#include "content/advertising.h"

namespace content {

AdManager& add_ad_manager(engine::World& world) {
  engine::GameObject& go = world.create_object("AdManager");
  auto& ads = go.add_component<AdManager>();
  ads.MaxDeltaTimeSec = scene_max_delta_time_sec;
  return ads;
}

}  // namespace content
