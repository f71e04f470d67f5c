#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  if (S_ISSOCK(mode)) return "it is a socket";
  return "it is not a regular file";
}

}  // namespace

FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes) {
  FileRead out;
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    out.status = errno == ENOENT ? FileRead::missing : FileRead::refused;
    out.why = std::strerror(errno);
    return out;
  }
  const std::string too_large = "it is larger than " + std::to_string(max_bytes) + " bytes";
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    out.why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    out.why = kind_of(st.st_mode);
  } else if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) {
    out.why = too_large;
  } else {
    // One byte past the limit is asked for: a file that grows while it is read is too large too.
    out.text.assign(max_bytes + 1, '\0');
    std::size_t got = 0;
    while (got < out.text.size()) {
      const ssize_t n = ::read(fd, out.text.data() + got, out.text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.why = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    out.text.resize(got);
    if (out.why.empty() && got > max_bytes) out.why = too_large;
  }
  ::close(fd);
  if (!out.why.empty()) {
    out.status = FileRead::refused;
    out.text.clear();
  }
  return out;
}

}  // namespace engine
