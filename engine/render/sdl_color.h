#pragma once
// An SDL colour as one 32-bit key: red in the high byte, alpha in the low one.

#include <SDL.h>

#include <cstdint>

namespace engine {

inline std::uint32_t rgba_of(SDL_Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

}  // namespace engine
