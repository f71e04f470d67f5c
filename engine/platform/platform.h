#pragma once
// The world's platform services: vibration, sharing, opening addresses and the local clock, each
// behind its own interface. A world starts with the desktop's (engine/platform/desktop.h); tests
// put fakes in their place.

#include <memory>

#include "engine/platform/local_clock.h"
#include "engine/platform/open_address.h"
#include "engine/platform/share.h"
#include "engine/platform/vibration.h"
#include "engine/system.h"

namespace engine {

class Platform : public System {
 public:
  explicit Platform(World& world);
  ~Platform() override;

  VibrationService& vibration() { return *vibration_; }
  ShareService& share() { return *share_; }
  AddressService& addresses() { return *addresses_; }
  LocalClock& clock() { return *clock_; }

  void set_vibration(std::unique_ptr<VibrationService> s) { vibration_ = std::move(s); }
  void set_share(std::unique_ptr<ShareService> s) { share_ = std::move(s); }
  void set_addresses(std::unique_ptr<AddressService> s) { addresses_ = std::move(s); }
  /// Shared: a test keeps its handle to the fake clock it puts here, to step it.
  void set_clock(std::shared_ptr<LocalClock> s);

 private:
  std::unique_ptr<VibrationService> vibration_;
  std::unique_ptr<ShareService> share_;
  std::unique_ptr<AddressService> addresses_;
  std::shared_ptr<LocalClock> clock_;
};

}  // namespace engine
