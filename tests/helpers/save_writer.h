#pragma once
// What the crash-safety test and its writer (helpers/save_writer.cpp) agree on.

#include <cstdint>

/// The coins plus the prices of the unlocked blades, in every state the writer commits: the prices
/// of all fifteen blades for sale.
inline constexpr std::int32_t save_writer_total = 9000;
