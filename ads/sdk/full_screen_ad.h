#pragma once
// A full-screen ad object of the SDK: the shared interstitial, or the shared rewarded ad. Each holds
// at most one ad: load() asks for one, is_loaded() says whether it is ready, show() puts it on
// screen and uses it up. Results come as events, on the main thread, always after the call.

#include "ads/sdk/ad_presenter.h"
#include "ads/sdk/error.h"
#include "ads/sdk/sdk_event.h"

namespace mediation {

class Sdk;

class FullScreenAd {
 public:
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  virtual ~FullScreenAd() = default;

  AdFormat format() const { return format_; }

  /// An ad arrived (after the load latency), or none did (no fill, or the SDK has not started).
  SdkEvent<FullScreenAd&> loaded;
  SdkEvent<FullScreenAd&, const Error&> load_failed;
  /// The card is on screen; or it could not be shown (the ad is used up either way).
  SdkEvent<FullScreenAd&> opened;
  SdkEvent<FullScreenAd&, const Error&> open_failed;
  /// The player closed the card.
  SdkEvent<FullScreenAd&> closed;

  /// Asks for an ad. While a load is under way a further request joins it.
  void load();
  /// True only while an ad is ready to be shown.
  bool is_loaded() const { return loaded_; }
  /// Shows the loaded ad: opened and later closed follow, or open_failed.
  void show();

 protected:
  FullScreenAd(Sdk& sdk, AdFormat format) : sdk_(sdk), format_(format) {}

 private:
  friend class Sdk;
  Sdk& sdk_;
  AdFormat format_;
  bool loaded_ = false;
  bool loading_ = false;
};

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(Sdk& sdk) : FullScreenAd(sdk, AdFormat::interstitial) {}
};

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(Sdk& sdk) : FullScreenAd(sdk, AdFormat::rewarded) {}
  /// The player watched the ad for its full time; comes just before closed.
  SdkEvent<FullScreenAd&> earned;
};

}  // namespace mediation
