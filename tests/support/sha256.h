#pragma once
// SHA-256 of a stream of bytes, the digest `sha256sum` prints, so that a digest computed in a test
// can be checked against a command's output with the standard tool.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

class Sha256 {
 public:
  Sha256();
  /// Adds `bytes` to the message.
  void update(std::string_view bytes);
  /// The digest of everything added, as 64 lower-case hex digits. Ends the message: call once.
  std::string hex();

 private:
  void block(const unsigned char* p);

  std::array<std::uint32_t, 8> h_;
  std::array<unsigned char, 64> buf_{};
  std::size_t used_ = 0;     // bytes in buf_
  std::uint64_t total_ = 0;  // message length in bytes
};

}  // namespace testing_support
