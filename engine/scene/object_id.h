#pragma once
// Identity of a scene object: a slot index with a generation. A slot is reused after its object is
// gone, with a new generation, so an id of a destroyed object never names the newcomer.

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 names no object

  bool is_null() const { return generation == 0; }
  friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(engine::ObjectId id) const noexcept {
    return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
  }
};
