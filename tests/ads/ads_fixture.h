#pragma once
// A world with a controllable local clock, the stand-in SDK answering at once (every event one frame
// after its call), the headless presenter, and the log captured line by line.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/local_clock.h"
#include "ads/sdk/sdk.h"
#include "engine/scene/world.h"

struct AdsWorld {
  engine::World world;
  std::shared_ptr<ads::ManualLocalClock> clock =
      std::make_shared<ads::ManualLocalClock>(ads::LocalDateTime{std::chrono::hours(24 * 365 * 50)});
  mediation::Sdk& sdk = mediation::Sdk::get();
  mediation::HeadlessPresenter& presenter = dynamic_cast<mediation::HeadlessPresenter&>(sdk.presenter());
  std::vector<std::string> lines;

  AdsWorld() {
    ads::set_local_clock(clock);
    world.log().set_sink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    sdk.config().load_latency = 0;
    sdk.config().init_latency = 0;
  }

  /// A controller in the scene, started and with both ads loaded (unless the SDK is told otherwise).
  AdManager& started(std::int32_t max_delta_time_sec, bool settle_sdk = true) {
    auto& m = world.create_object("AdManager").add_component<AdManager>();
    m.MaxDeltaTimeSec = max_delta_time_sec;
    world.step_frame();  // start()
    if (settle_sdk) settle();
    return m;
  }

  /// Runs one frame, then more until the SDK has nothing left to deliver.
  void settle() {
    world.step_frame();
    for (int k = 0; k < 600 && sdk.pending_events() > 0; ++k) world.step_frame();
    ASSERT_EQ(sdk.pending_events(), 0u);
  }

  /// Log lines from `from` on.
  std::vector<std::string> lines_since(std::size_t from) const {
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
  }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  bool interstitial_on_screen() const { return presenter.card() == mediation::AdFormat::interstitial; }
  bool rewarded_on_screen() const { return presenter.card() == mediation::AdFormat::rewarded; }

  /// Requests one interstitial with delay 0 and lets its wait end; true when it went on screen.
  bool request(AdManager& m) {
    m.ShowInterstitial(0);
    world.step_frame();
    return interstitial_on_screen();
  }
};

class AdsTest : public ::testing::Test, public AdsWorld {};

inline const std::string kStarted = "[Mediation] OnSdkInitializedEvent, success:True, error: ";
inline const std::string kInterLoaded = "[Ads] OnInterstitialAdLoadedEvent event received";
inline const std::string kInterOpened = "[Ads] OnInterstitialAdOpenedEvent event received";
inline const std::string kInterClosed = "[Ads] OnInterstitialAdClosedEvent event received";
inline const std::string kRewardLoaded = "[Ads] OnRewardAdLoadedEvent event received";
inline const std::string kRewardOpened = "[Ads] OnRewardAdOpenedEvent event received";
inline const std::string kRewardClosed = "[Ads] OnRewardAdClosedEvent event received";
inline const std::string kRewardEarned = "[Ads] OnRewardAdEarnedEvent event received";
