#pragma once
// Reading a file that may be anything: only a regular file of a bounded size is read. A FIFO, a
// device, a folder (or a link to one) is refused without blocking, as is a file larger than asked.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct FileRead {
  enum Status { read, missing, refused } status = read;
  std::string text;  // the file's bytes when read
  std::string why;   // when refused: "it is a FIFO", "it is larger than 65536 bytes", an errno text
};

/// Reads `path` whole when it is a regular file of at most `max_bytes`.
FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace engine
