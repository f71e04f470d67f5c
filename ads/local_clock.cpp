/*
 * Reads and replaces the current world's local clock through its Platform system, so no clock is
 * kept here.
 */
#include "ads/local_clock.h"

#include "engine/platform/platform.h"
#include "engine/scene/world.h"

namespace ads {

LocalClock& local_clock() { return engine::World::current().system<engine::Platform>().clock(); }

void set_local_clock(std::shared_ptr<LocalClock> clock) {
  engine::World::current().system<engine::Platform>().set_clock(std::move(clock));
}

}  // namespace ads
