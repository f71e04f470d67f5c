#pragma once
// The scene's advertising controller.

#include <cstdint>

#include "ads/AdManager.h"
#include "ads/sdk/sdk_config.h"
#include "engine/scene/world.h"

namespace content {

/// Minimum seconds between two interstitials: at most one a minute, so that a player who clears a
/// level every few seconds still sees the game far more than the ads.
inline constexpr std::int32_t scene_max_delta_time_sec = 60;

/// Sets how the stand-in SDK behaves (the command line's choice), then puts the advertising
/// controller on a scene object of its own, "AdManager", with the scene's interval. The controller
/// starts the SDK before its first frame.
AdManager& add_ad_manager(engine::World& world, const mediation::SdkConfig& sdk = {});

}  // namespace content
