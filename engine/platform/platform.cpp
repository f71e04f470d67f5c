/*
 * Sets up a world's platform services with the desktop versions and lets the clock be replaced.
 */
#include "engine/platform/platform.h"

#include <cassert>

#include "engine/platform/desktop.h"

namespace engine {

Platform::Platform(World& world)
    : System(world),
      vibration_(std::make_unique<DesktopVibration>()),
      share_(std::make_unique<ClipboardShare>()),
      addresses_(std::make_unique<DesktopAddresses>()),
      clock_(std::make_shared<DeviceLocalClock>()) {}

Platform::~Platform() = default;

void Platform::set_clock(std::shared_ptr<LocalClock> s) {
  // clock() dereferences this pointer unchecked, so it must never be null.
  assert(s && "a local clock is required");
  clock_ = std::move(s);
}

}  // namespace engine
