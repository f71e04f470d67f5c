#include "ads/local_clock.h"

#include <cassert>
#include <cmath>
#include <ctime>

#include "engine/scene/world.h"

namespace ads {

namespace {
struct ClockSlot {
  std::shared_ptr<LocalClock> clock = std::make_shared<DeviceLocalClock>();
};
}  // namespace

LocalDateTime DeviceLocalClock::now() const {
  using namespace std::chrono;
  const auto utc = time_point_cast<microseconds>(system_clock::now());
  const std::time_t secs = system_clock::to_time_t(time_point_cast<seconds>(utc));
  std::tm local{};
  localtime_r(&secs, &local);
  return LocalDateTime{utc.time_since_epoch() + seconds(local.tm_gmtoff)};
}

void ManualLocalClock::advance(double seconds) {
  now_ += std::chrono::microseconds(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

double seconds_between(LocalDateTime from, LocalDateTime to) {
  return std::chrono::duration<double>(to - from).count();
}

LocalClock& local_clock() { return *engine::World::current().per_run<ClockSlot>().clock; }

void set_local_clock(std::shared_ptr<LocalClock> clock) {
  assert(clock && "a local clock is required");
  engine::World::current().per_run<ClockSlot>().clock = std::move(clock);
}

}  // namespace ads
