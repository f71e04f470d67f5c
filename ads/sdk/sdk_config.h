#pragma once
// How the stand-in SDK behaves: whether ads fill, how long loads take, and which steps fail. The
// command line sets it for a person; tests set it directly and may change it at any time.

namespace mediation {

struct SdkConfig {
  /// Loads find an ad (true) or fail with "no fill" (false).
  bool fill = true;
  /// Seconds of game time from a load request to its loaded or load-failed event.
  double load_latency = 1.0;
  /// Seconds of game time from initialise to the initialised event.
  double init_latency = 0.5;
  /// The start fails: the initialised event reports false with an error.
  bool init_fails = false;
  /// Every show fails: the open-failed event follows instead of opened.
  bool open_fails = false;
  /// Seconds of game time a rewarded ad must have been shown for its close to earn the reward.
  double rewarded_seconds = 5.0;
};

}  // namespace mediation
