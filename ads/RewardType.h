#pragma once
// The reward kinds of a rewarded ad. The advertising controller only stores the kind and passes
// it on; what each one grants is up to whoever subscribes to the reward.

#include <cstdint>

enum class RewardType : std::int32_t {
  GetBalls = 0,
  SkipLevel = 1,
  GetGems = 2,
};
