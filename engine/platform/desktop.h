#pragma once
// The desktop's platform services: no vibrator, the clipboard for sharing, SDL_OpenURL for
// addresses (the clock is DeviceLocalClock, engine/platform/local_clock.h). Sharing and opening addresses need the video subsystem (a desktop
// session); without one they only log what they were asked.

#include "engine/platform/open_address.h"
#include "engine/platform/share.h"
#include "engine/platform/vibration.h"

namespace engine {

class DesktopVibration : public VibrationService {
 public:
  void vibrate(std::int64_t milliseconds) override;
};

class ClipboardShare : public ShareService {
 public:
  void share(const std::string& subject, const std::string& text) override;
  /// "Link copied", or "Could not copy the link"; empty with no display.
  std::string notice() const override { return notice_; }

 private:
  std::string notice_;
};

class DesktopAddresses : public AddressService {
 public:
  void open(const std::string& address) override;
};

}  // namespace engine
