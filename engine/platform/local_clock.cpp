/*
 * Reads local wall-clock time by adding the zone's current offset to UTC, and steps the manual
 * clock in whole microseconds.
 */
#include "engine/platform/local_clock.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace engine {

LocalDateTime DeviceLocalClock::now() const {
  using namespace std::chrono;
  const auto utc = time_point_cast<microseconds>(system_clock::now());
  const std::time_t secs = system_clock::to_time_t(time_point_cast<seconds>(utc));
  std::tm local{};
  localtime_r(&secs, &local);
  // tm_gmtoff is in seconds east of UTC: at 7200, 10:00 UTC becomes 12:00 local.
  return LocalDateTime{utc.time_since_epoch() + seconds(local.tm_gmtoff)};
}

void ManualLocalClock::advance(double seconds) {
  now_ += std::chrono::microseconds(static_cast<std::int64_t>(std::llround(seconds * 1e6)));
}

double seconds_between(LocalDateTime from, LocalDateTime to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace engine
