#pragma once
// Our stand-in for the advertising mediation SDK. One per world (World::system<Sdk>()), holding the
// one shared interstitial ad object and the one shared rewarded ad object.
//
//   Sdk& sdk = Sdk::get();
//   sdk.set_build_configuration(Sdk::create_build_configuration().enable_adaptive_banner(true));
//   sdk.initialize();
//   sdk.initialized.subscribe(on_started);      // (success, error), delivered later
//
// Every event is delivered on the main thread, in a later frame than the call that caused it, once
// its latency (seconds of game time, see SdkConfig) has passed: a dispatcher object that the SDK
// puts in the scene delivers them during its update. Full-screen ads and banners are drawn through
// an AdPresenter; the default one is headless.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ads/sdk/ad_presenter.h"
#include "ads/sdk/banner_view.h"
#include "ads/sdk/build_configuration.h"
#include "ads/sdk/error.h"
#include "ads/sdk/full_screen_ad.h"
#include "ads/sdk/sdk_config.h"
#include "ads/sdk/sdk_event.h"
#include "engine/scene/ref.h"
#include "engine/system.h"

namespace mediation {

class Sdk : public engine::System {
 public:
  /// The SDK's tag at the start of its own log lines (blank included).
  static constexpr std::string_view log_tag = "[Mediation] ";

  explicit Sdk(engine::World& world);
  ~Sdk() override;

  /// The current world's SDK.
  static Sdk& get();

  /// Replaces the behaviour settings (fill, latencies, failures).
  void configure(const SdkConfig& config) { config_ = config; }
  SdkConfig& config() { return config_; }

  static BuildConfiguration create_build_configuration() { return {}; }
  /// Takes the build configuration; done before initialize.
  void set_build_configuration(const BuildConfiguration& config) { build_ = config; }
  const BuildConfiguration& build_configuration() const { return build_; }

  /// Starts the SDK; `initialized` follows after the init latency. Later calls do nothing.
  void initialize();
  SdkEvent<bool, const Error&> initialized;
  bool is_initialized() const { return initialized_; }

  InterstitialAd& interstitial() { return interstitial_; }
  RewardedAd& rewarded() { return rewarded_; }

  std::unique_ptr<BannerView> create_banner(BannerSize size, BannerPosition position);
  /// Banner views created and not yet destroyed.
  std::size_t banner_view_count() const { return banners_.size(); }

  void set_presenter(std::unique_ptr<AdPresenter> presenter);
  AdPresenter& presenter() { return *presenter_; }

  /// Delivers, in the order they were raised, the events whose latency has passed and that were
  /// raised before this frame. The dispatcher calls it once a frame.
  void deliver_due_events();
  std::size_t pending_events() const { return pending_.size(); }

 private:
  friend class FullScreenAd;
  friend class BannerView;

  struct Pending {
    std::uint64_t frame;  // frame in which the event was raised
    double time;          // game time then
    double latency;
    std::function<void()> deliver;
  };
  struct Banner {
    BannerSize size;
    BannerPosition position;
    bool shown = false;
  };
  struct Card {
    FullScreenAd* ad;
    double shown_at;  // game time
  };

  void post(double latency, std::function<void()> deliver);
  void load(FullScreenAd& ad);
  void show(FullScreenAd& ad);
  void card_closed();
  void load_banner(std::uint64_t id);
  void destroy_banner(std::uint64_t id);

  SdkConfig config_;
  BuildConfiguration build_;
  bool initializing_ = false;
  bool initialized_ = false;
  InterstitialAd interstitial_;
  RewardedAd rewarded_;
  std::unordered_map<std::uint64_t, Banner> banners_;
  std::uint64_t next_banner_id_ = 1;
  std::unique_ptr<AdPresenter> presenter_;
  std::optional<Card> card_;
  std::vector<Pending> pending_;
  engine::ObjectRef dispatcher_;
};

}  // namespace mediation
