#pragma once
// The error object that accompanies a failed start, load or opening.

#include <string>

namespace mediation {

enum class ErrorCode { none, no_fill, not_loaded, display_failed, already_showing, init_failed };

class Error {
 public:
  Error() = default;
  Error(ErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}

  ErrorCode code() const { return code_; }
  /// The error as text for a log line; empty for "no error".
  const std::string& text() const { return message_; }

 private:
  ErrorCode code_ = ErrorCode::none;
  std::string message_;
};

}  // namespace mediation
