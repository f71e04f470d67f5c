#pragma once
// The name of a class as written in the source, for messages and object names. C++ has no run-time
// class names; the compiler's signature of this function carries it.

#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view type_name() {
  std::string_view sig = __PRETTY_FUNCTION__;  // "... [with T = Name; std::string_view = ...]"
  auto start = sig.find("T = ") + 4;
  auto end = sig.find_first_of(";]", start);
  return sig.substr(start, end - start);
}

}  // namespace engine
