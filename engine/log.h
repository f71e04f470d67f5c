#pragma once
// The debug log: one line per call, to standard error unless a sink is set, with a level prefix.
// Debug lines are hidden unless asked for.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { debug, info, warning, error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view line)>;

  void write(LogLevel level, std::string_view message);

  void debug(std::string_view m) { write(LogLevel::debug, m); }
  void info(std::string_view m) { write(LogLevel::info, m); }
  void warning(std::string_view m) { write(LogLevel::warning, m); }
  void error(std::string_view m) { write(LogLevel::error, m); }

  /// Lowest level that is written; debug lines are dropped by default.
  void set_min_level(LogLevel level) { min_level_ = level; }
  LogLevel min_level() const { return min_level_; }

  /// Replaces standard error as the destination (tests capture lines with it); an empty sink restores it.
  void set_sink(Sink sink) { sink_ = std::move(sink); }

 private:
  LogLevel min_level_ = LogLevel::info;
  Sink sink_;
};

/// Writes through the current world's log, or to standard error when no world exists.
void log_line(LogLevel level, std::string_view message);

}  // namespace engine
