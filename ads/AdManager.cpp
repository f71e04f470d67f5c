/*
 * Connects the game to the mediation SDK: start() configures and initialises it, and a successful
 * start subscribes to both full-screen ads and requests the first of each. From then on the SDK's
 * events drive the cycle, since a close or a failed opening requests the next ad. Rewards and
 * closes are passed on to the game through events kept per world. The earned flag ties the two
 * formats together, as a reward makes the next delayed interstitial request end without showing.
 */
#include "ads/AdManager.h"

#include <string>
#include <string_view>

#include "ads/sdk/sdk.h"
#include "engine/scene/world.h"

namespace {

// The class's static events live as long as the world, so each run starts with fresh lists.
struct StaticEvents {
  AdEvent<RewardType> AdRewarded;
  AdEvent<> RewardedAdLoaded;
  AdEvent<> RewardedAdClosed;
  AdEvent<> RewardedAdStarted;
  AdEvent<> RewardedAdOpened;
  AdEvent<> RewardedAdFailedToLoad;

  // Raising an event never finds its list empty.
  StaticEvents() {
    AdRewarded.subscribe([](RewardType) {});
    for (AdEvent<>* e : {&RewardedAdLoaded, &RewardedAdClosed, &RewardedAdStarted, &RewardedAdOpened,
                         &RewardedAdFailedToLoad}) {
      e->subscribe([] {});
    }
  }
};

StaticEvents& events() { return engine::World::current().per_run<StaticEvents>(); }

void log(std::string_view text) { engine::World::current().log().info("[Ads] " + std::string(text)); }

void log(std::string_view text, const mediation::Error& error) {
  engine::World::current().log().info("[Ads] " + std::string(text) + error.text());
}

}  // namespace

// The reference is dropped; the call makes sure the world's event set exists, do-nothing handlers
// included, once an AdManager does.
AdManager::AdManager() { events(); }

AdEvent<RewardType>& AdManager::AdRewarded() { return events().AdRewarded; }
AdEvent<>& AdManager::RewardedAdLoaded() { return events().RewardedAdLoaded; }
AdEvent<>& AdManager::RewardedAdClosed() { return events().RewardedAdClosed; }
AdEvent<>& AdManager::RewardedAdStarted() { return events().RewardedAdStarted; }
AdEvent<>& AdManager::RewardedAdOpened() { return events().RewardedAdOpened; }
AdEvent<>& AdManager::RewardedAdFailedToLoad() { return events().RewardedAdFailedToLoad; }

// A handler for an SDK event that calls `Handler` on this controller while it exists: the SDK
// outlives the controller's object, and its subscriptions cannot be taken back.
template <auto Handler, class... Args>
auto AdManager::bind() {
  // `Args` are named by the caller rather than deduced, so reference types such as `const
  // mediation::Error&` pass through without a copy.
  engine::Ref<AdManager> self(this);
  return [self](Args... args) {
    if (AdManager* m = self.get()) (m->*Handler)(args...);
  };
}

// ---------------------------------------------------------------- start-up

void AdManager::start() {
  // Counting from start-up means the first interstitial has to wait out the interval too.
  LastTimeShow = ads::local_clock().now();
  mediation::Sdk& sdk = mediation::Sdk::get();
  sdk.set_build_configuration(
      mediation::Sdk::create_build_configuration().enable_adaptive_banner(true).enable_user_privacy_dialog(
          true));
  sdk.initialize();
  // Subscribing after initialize() misses nothing, because the SDK delivers the result in a later
  // frame at the earliest.
  sdk.initialized.subscribe(bind<&AdManager::OnSdkInitialized, bool, const mediation::Error&>());
}

void AdManager::OnSdkInitialized(bool success, const mediation::Error& error) {
  engine::World::current().log().info(std::string(mediation::Sdk::log_tag) +
                                      "OnSdkInitializedEvent, success:" + (success ? "True" : "False") +
                                      ", error: " + error.text());
  // After a failed start neither ad gets its handlers or its first request.
  if (!success) return;
  InitializeInterstitial();
  InitializeRewarded();
}

// Must run once per controller: the subscriptions are permanent, so a second run would log each
// event twice and repeat each handler's work.
void AdManager::InitializeInterstitial() {
  using Ad = mediation::FullScreenAd&;
  using Err = const mediation::Error&;
  mediation::InterstitialAd& ad = mediation::Sdk::get().interstitial();
  ad.loaded.subscribe(bind<&AdManager::OnInterstitialAdLoadedEvent, Ad>());
  ad.load_failed.subscribe(bind<&AdManager::OnInterstitialAdLoadFailedEvent, Ad, Err>());
  ad.opened.subscribe(bind<&AdManager::OnInterstitialAdOpenedEvent, Ad>());
  ad.open_failed.subscribe(bind<&AdManager::OnInterstitialAdOpenFailedEvent, Ad, Err>());
  ad.closed.subscribe(bind<&AdManager::OnInterstitialAdClosedEvent, Ad>());
  RequestInterstitial();
}

void AdManager::InitializeRewarded() {
  using Ad = mediation::FullScreenAd&;
  using Err = const mediation::Error&;
  mediation::RewardedAd& ad = mediation::Sdk::get().rewarded();
  ad.loaded.subscribe(bind<&AdManager::OnRewardAdLoadedEvent, Ad>());
  ad.load_failed.subscribe(bind<&AdManager::OnRewardAdLoadFailedEvent, Ad, Err>());
  ad.opened.subscribe(bind<&AdManager::OnRewardAdOpenedEvent, Ad>());
  ad.open_failed.subscribe(bind<&AdManager::OnRewardAdOpenFailedEvent, Ad, Err>());
  ad.closed.subscribe(bind<&AdManager::OnRewardAdClosedEvent, Ad>());
  ad.earned.subscribe(bind<&AdManager::OnRewardAdEarnedEvent, Ad>());
  RequestRewardedAds();
}

// ---------------------------------------------------------------- interstitials

void AdManager::RequestInterstitial() { mediation::Sdk::get().interstitial().load(); }

void AdManager::ShowInterstitial(float delay) { start_routine(ShowInterstitialRoutine(delay)); }

engine::Routine AdManager::ShowInterstitialRoutine(float delay) {
  co_await engine::wait(delay);
  // Read when the wait ends: a reward earned during the wait cancels this request.
  if (rewardedAdShowed_) {
    // Clearing the flag makes one reward cancel one request: if two are waiting, the first to
    // finish is dropped and the second goes on to the paced show.
    rewardedAdShowed_ = false;
    co_return;
  }
  ShowInterstitial();
}

bool AdManager::ShowInterstitial() {
  mediation::InterstitialAd& ad = mediation::Sdk::get().interstitial();
  if (!ad.is_loaded()) return false;
  const double elapsed = ads::seconds_between(LastTimeShow, ads::local_clock().now());
  // The comparison is strict: with MaxDeltaTimeSec at 30, an elapsed 30.0 is refused and 30.5
  // passes. A refusal leaves LastTimeShow alone, so asking often does not push the next ad back.
  if (!(elapsed > static_cast<double>(MaxDeltaTimeSec))) return false;
  // Stamped when the ad is handed over, so an ad that then fails to open still uses up the
  // interval.
  LastTimeShow = ads::local_clock().now();
  ad.show();
  return true;
}

// ---------------------------------------------------------------- banner

void AdManager::ShowBanner() {
  // The assignment below would also destroy the old view, but only after the new one was created;
  // doing it first keeps two views from existing at once.
  if (bannerAdView) bannerAdView->destroy();
  bannerAdView = mediation::Sdk::get().create_banner(
      mediation::BannerSize::standard,
      mediation::BannerPosition::bottom | mediation::BannerPosition::horizontal_center);
  bannerAdView->load();
}

void AdManager::HideBanner() {
  if (!bannerAdView) return;
  bannerAdView->destroy();
  bannerAdView.reset();
}

// ---------------------------------------------------------------- rewarded

void AdManager::RequestRewardedAds() { mediation::Sdk::get().rewarded().load(); }

bool AdManager::IsRewardReady() const { return mediation::Sdk::get().rewarded().is_loaded(); }

void AdManager::ShowRewarded(RewardType rewardType) {
  mediation::RewardedAd& ad = mediation::Sdk::get().rewarded();
  if (!ad.is_loaded()) return;
  // Stored before show() because the SDK's earned event carries no kind; OnRewardAdEarnedEvent
  // reads it from here. A call with no ad loaded leaves the earlier kind in place.
  currRewardType_ = rewardType;
  ad.show();
}

// ---------------------------------------------------------------- ad events

void AdManager::OnInterstitialAdLoadedEvent(mediation::FullScreenAd&) {
  log("OnInterstitialAdLoadedEvent event received");
}

void AdManager::OnInterstitialAdLoadFailedEvent(mediation::FullScreenAd&, const mediation::Error& error) {
  log("OnInterstitialAdLoadFailedEvent event received with error: ", error);
}

void AdManager::OnInterstitialAdOpenedEvent(mediation::FullScreenAd&) {
  log("OnInterstitialAdOpenedEvent event received");
}

void AdManager::OnInterstitialAdOpenFailedEvent(mediation::FullScreenAd&, const mediation::Error& error) {
  log("OnInterstitialAdOpenFailedEvent event received with error: ", error);
  RequestInterstitial();
}

void AdManager::OnInterstitialAdClosedEvent(mediation::FullScreenAd&) {
  log("OnInterstitialAdClosedEvent event received");
  RequestInterstitial();
}

void AdManager::OnRewardAdLoadedEvent(mediation::FullScreenAd&) {
  log("OnRewardAdLoadedEvent event received");
}

void AdManager::OnRewardAdLoadFailedEvent(mediation::FullScreenAd&, const mediation::Error& error) {
  log("OnRewardAdLoadFailedEvent event received with error: ", error);
}

void AdManager::OnRewardAdOpenedEvent(mediation::FullScreenAd&) {
  log("OnRewardAdOpenedEvent event received");
}

void AdManager::OnRewardAdOpenFailedEvent(mediation::FullScreenAd&, const mediation::Error& error) {
  log("OnRewardAdOpenFailedEvent event received with error: ", error);
  RequestRewardedAds();
}

void AdManager::OnRewardAdClosedEvent(mediation::FullScreenAd&) {
  log("OnRewardAdClosedEvent event received");
  // Requested before the subscribers run, so a handler that calls RequestRewardedAds() itself
  // joins this load instead of starting another.
  RequestRewardedAds();
  RewardedAdClosed().raise();
}

void AdManager::OnRewardAdEarnedEvent(mediation::FullScreenAd&) {
  log("OnRewardAdEarnedEvent event received");
  // Set before the raise so that subscribers already read RewardedAdShowed() as true. The SDK
  // posts earned ahead of closed, so the flag is also set by the time RewardedAdClosed is raised.
  rewardedAdShowed_ = true;
  AdRewarded().raise(currRewardType_);
}
