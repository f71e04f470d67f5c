#pragma once
// Numbers typed by a user (on the command line, in a script), read strictly: the whole text must be
// the number, in plain decimal, with no sign but a leading '-' where negatives are allowed, no
// spaces, no hexadecimal, and no infinities or NaN. Empty when the text is anything else.

#include <cstdint>
#include <optional>
#include <string_view>

/// A whole number of decimal digits, without a sign.
std::optional<std::uint64_t> parse_unsigned(std::string_view text);
/// A whole number of decimal digits, with an optional leading '-'.
std::optional<std::int64_t> parse_integer(std::string_view text);
/// A finite decimal number such as 2, -0.5 or 1e3.
std::optional<double> parse_finite(std::string_view text);

/// The longest stretch of game time, in seconds, that a run may ask for: one day.
inline constexpr double max_game_seconds = 24 * 60 * 60;
