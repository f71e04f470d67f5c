#pragma once
// The device's local date and time, as the advertising layer reads it to pace its ads: the clock of
// the world's platform services (engine/platform/local_clock.h).
//
// This is wall-clock time, not game time: it goes on while the game is paused, and it jumps when the
// user sets the clock or the time zone changes. The clock is replaceable per world, so that tests
// (and tools) can set it, step it and turn it back.

#include <memory>

#include "engine/platform/local_clock.h"

namespace ads {

using engine::DeviceLocalClock;
using engine::LocalClock;
using engine::LocalDateTime;
using engine::ManualLocalClock;
using engine::seconds_between;

/// The local clock of the current world: the device's unless replaced.
LocalClock& local_clock();
/// Replaces the current world's local clock (for the rest of that world's life).
void set_local_clock(std::shared_ptr<LocalClock> clock);

}  // namespace ads
