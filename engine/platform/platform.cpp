#include "engine/platform/platform.h"

#include "engine/platform/desktop.h"

namespace engine {

Platform::Platform(World& world)
    : System(world),
      vibration_(std::make_unique<DesktopVibration>()),
      share_(std::make_unique<ClipboardShare>()),
      addresses_(std::make_unique<DesktopAddresses>()),
      clock_(std::make_unique<SystemClock>()) {}

Platform::~Platform() = default;

}  // namespace engine
