#pragma once
// A banner view: created by the SDK at a size and a screen position, shown once it has loaded an
// ad, removed when destroyed (or when the view object goes away). No events.

#include <cstdint>

namespace mediation {

class Sdk;

class BannerView {
 public:
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  ~BannerView() { destroy(); }

  /// Fetches an ad; the strip appears after the load latency if an ad fills.
  void load();
  /// Removes the strip and ends the view. Further calls do nothing.
  void destroy();
  bool destroyed() const { return sdk_ == nullptr; }

 private:
  friend class Sdk;
  BannerView(Sdk& sdk, std::uint64_t id) : sdk_(&sdk), id_(id) {}
  Sdk* sdk_;
  std::uint64_t id_;
};

}  // namespace mediation
