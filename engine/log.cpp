/*
 * Filters log lines by level and sends them to the sink or standard error. The free function
 * serves callers without a world at hand.
 */
#include "engine/log.h"

#include <cstdio>

#include "engine/scene/world.h"

namespace engine {

namespace {
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::debug: return "debug";
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
  }
  return "?";
}

void to_stderr(LogLevel level, std::string_view message) {
  // The explicit length is needed because a string_view may lack a terminating zero.
  std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}
}  // namespace

void Log::write(LogLevel level, std::string_view message) {
  if (level < min_level_) return;
  if (sink_) {
    sink_(level, message);
  } else {
    to_stderr(level, message);
  }
}

void log_line(LogLevel level, std::string_view message) {
  if (World* w = World::current_or_null()) {
    w->log().write(level, message);
  } else if (level >= LogLevel::info) {
    to_stderr(level, message);
  }
}

}  // namespace engine
