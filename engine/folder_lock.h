#pragma once
// One process at a time in a folder: an advisory lock (flock) on a file in it. The kernel drops the
// lock when the holder closes it or dies in any way, so a killed process never leaves the folder
// locked. The lock file is never removed: removing it while it is held would let a second process
// lock a new file of the same name.
//
// flock rather than fcntl: an fcntl lock belongs to the process and goes when any descriptor of the
// file is closed, while a flock lock belongs to the open file, so a second lock on the same folder
// is refused within one process too. The descriptor is close-on-exec: a program the holder starts
// does not keep the folder locked after the holder has gone.

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State {
    none,    // nothing was asked (default-constructed, or moved from)
    held,    // this object holds the lock
    in_use,  // another open file holds it
    failed   // the lock file could not be made or opened (see error())
  };

  /// The file in the locked folder.
  static constexpr const char* file_name = "instance.lock";

  FolderLock() = default;
  /// Tries once, without waiting, to lock `dir` (created when missing).
  explicit FolderLock(const std::filesystem::path& dir);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  /// Releases the lock.
  ~FolderLock();

  State state() const { return state_; }
  bool held() const { return state_ == State::held; }
  /// Why the lock file could not be used (State::failed).
  const std::string& error() const { return error_; }

 private:
  void release();

  int fd_ = -1;
  State state_ = State::none;
  std::string error_;
};

}  // namespace engine
