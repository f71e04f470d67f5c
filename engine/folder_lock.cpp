/*
 * Takes the folder's lock in one pass through the constructor: make the folder, open the lock
 * file, try flock, and record the outcome in the state. The descriptor stays open only when the
 * lock was won, so owning it is owning the lock. Moves hand it over, and release() gives it up.
 */
#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& dir) {
  std::error_code ec;
  // An error here is not checked by itself: if the folder is missing, the open below fails and
  // reports why.
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = dir / file_name;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A folder one may read but not write still locks through a lock file already there.
  if (fd_ < 0 && (errno == EACCES || errno == EROFS))
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) {
    state_ = State::failed;
    error_ = file.string() + ": " + std::strerror(errno);
    return;
  }
  int rc = 0;
  while ((rc = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc == 0) {
    state_ = State::held;
    return;
  }
  // Saved first, because the close inside release() may overwrite errno.
  const int err = errno;
  release();
  if (err == EWOULDBLOCK) {
    state_ = State::in_use;
  } else {
    state_ = State::failed;
    error_ = file.string() + ": " + std::strerror(err);
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::none)),
      error_(std::move(other.error_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Drops the lock held so far, which would otherwise leak with its descriptor; the self-check
    // keeps a self-move from losing it.
    release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::none);
    error_ = std::move(other.error_);
  }
  return *this;
}

FolderLock::~FolderLock() { release(); }

// Leaves state_ alone, so callers set it; the -1 makes a repeated call harmless.
void FolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor of the open file drops its lock
  fd_ = -1;
}

}  // namespace engine
