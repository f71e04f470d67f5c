/*
 * Forwards the duration to the vibration service, looked up on each call.
 */
#include "core/Vibrator.h"

#include "engine/platform/platform.h"
#include "engine/scene/world.h"

void Vibrator::Vibrate(std::int64_t milliseconds) {
  engine::World::current().system<engine::Platform>().vibration().vibrate(milliseconds);
}
