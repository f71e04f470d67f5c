#pragma once
// The game's advertising controller. When it starts it starts the mediation SDK; once the SDK
// reports a successful start it keeps one interstitial and one rewarded ad loading. Interstitials
// are shown between levels on request, at most one per `MaxDeltaTimeSec` seconds of the device's
// local clock; banner and rewarded operations are there for screen buttons. Every ad event is
// written to the debug log.
//
// Everything runs on the main thread. Only subscribing to and unsubscribing from the six static
// events may be done from any thread.

#include <cstdint>
#include <memory>

#include "ads/AdEvent.h"
#include "ads/RewardType.h"
#include "ads/local_clock.h"
#include "ads/sdk/banner_view.h"
#include "ads/sdk/error.h"
#include "ads/sdk/full_screen_ad.h"
#include "engine/routine/routine.h"
#include "engine/scene/singleton.h"

class AdManager : public engine::Singleton<AdManager> {
 public:
  AdManager();

  // Static events, shared by all instances (kept per world, so that each run starts afresh).
  // Each holds one handler that does nothing from the first use of the class on.
  /// A rewarded ad was earned; carries the kind that the last ShowRewarded asked for.
  static AdEvent<RewardType>& AdRewarded();
  static AdEvent<>& RewardedAdLoaded();  // not raised
  /// A rewarded ad was closed.
  static AdEvent<>& RewardedAdClosed();
  static AdEvent<>& RewardedAdStarted();       // not raised
  static AdEvent<>& RewardedAdOpened();        // not raised
  static AdEvent<>& RewardedAdFailedToLoad();  // not raised

  /// Reward kind of the rewarded ad that ShowRewarded last asked the SDK to show.
  RewardType CurrRewardType() const { return currRewardType_; }
  /// Set when a rewarded ad is earned; the next interstitial request clears it and shows nothing.
  bool RewardedAdShowed() const { return rewardedAdShowed_; }

  /// Minimum seconds between two interstitials (set by the scene).
  std::int32_t MaxDeltaTimeSec = 0;

  /// Waits `delay` seconds of game time (at least one frame), then shows a loaded interstitial if
  /// the interval has passed and no reward was earned meanwhile. Returns at once.
  void ShowInterstitial(float delay);
  /// Replaces any banner by a new one at the bottom centre and loads it.
  void ShowBanner();
  void HideBanner();
  bool IsAdsActive() const { return true; }
  void RequestRewardedAds();
  bool IsRewardReady() const;
  /// Shows a loaded rewarded ad for `rewardType`; does nothing when none is loaded.
  void ShowRewarded(RewardType rewardType);

 protected:
  void start() override;

 private:
  void InitializeInterstitial();
  void RequestInterstitial();
  engine::Routine ShowInterstitialRoutine(float delay);
  /// The paced show: true when an interstitial was handed to the SDK.
  bool ShowInterstitial();
  void InitializeRewarded();
  void OnSdkInitialized(bool success, const mediation::Error& error);

  void OnInterstitialAdLoadedEvent(mediation::FullScreenAd& ad);
  void OnInterstitialAdLoadFailedEvent(mediation::FullScreenAd& ad, const mediation::Error& error);
  void OnInterstitialAdOpenedEvent(mediation::FullScreenAd& ad);
  void OnInterstitialAdOpenFailedEvent(mediation::FullScreenAd& ad, const mediation::Error& error);
  void OnInterstitialAdClosedEvent(mediation::FullScreenAd& ad);
  void OnRewardAdLoadedEvent(mediation::FullScreenAd& ad);
  void OnRewardAdLoadFailedEvent(mediation::FullScreenAd& ad, const mediation::Error& error);
  void OnRewardAdOpenedEvent(mediation::FullScreenAd& ad);
  void OnRewardAdOpenFailedEvent(mediation::FullScreenAd& ad, const mediation::Error& error);
  void OnRewardAdClosedEvent(mediation::FullScreenAd& ad);
  void OnRewardAdEarnedEvent(mediation::FullScreenAd& ad);

  template <auto Handler, class... Args>
  auto bind();

  RewardType currRewardType_ = RewardType::GetBalls;
  bool rewardedAdShowed_ = false;
  ads::LocalDateTime LastTimeShow{};
  std::unique_ptr<mediation::BannerView> bannerAdView;
};
