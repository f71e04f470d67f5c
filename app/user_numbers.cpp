#include "app/user_numbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// from_chars reads no leading spaces, no '+' and no base prefix, and reports out-of-range values:
// all that is left is to insist that it used the whole text.
template <class T, class... Format>
std::optional<T> parse_all(std::string_view text, Format... format) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
  return parse_all<std::uint64_t>(text, 10);
}

std::optional<std::int64_t> parse_integer(std::string_view text) { return parse_all<std::int64_t>(text, 10); }

std::optional<double> parse_finite(std::string_view text) {
  std::optional<double> v = parse_all<double>(text, std::chars_format::general);
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}
