/*
 * Passes the steps of a store's commit straight to the system calls, without retrying: short
 * writes and EINTR are left to the caller's loop.
 */
#include "engine/prefs_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace engine {

// Overwrites the trailing XXXXXX in place, so the caller's buffer must be writable and afterwards
// holds the created name.
int PrefsFiles::create_temporary(char* name_template) const { return ::mkostemp(name_template, O_CLOEXEC); }

ssize_t PrefsFiles::write(int fd, const void* data, std::size_t size) const {
  return ::write(fd, data, size);
}

int PrefsFiles::sync(int fd) const { return ::fsync(fd); }

int PrefsFiles::close(int fd) const { return ::close(fd); }

int PrefsFiles::rename(const char* from, const char* to) const { return ::rename(from, to); }

int PrefsFiles::sync_folder(const char* folder) const {
  // Syncing the folder makes a rename in it durable; syncing the file alone does not.
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int r = ::fsync(fd);
  ::close(fd);
  return r;
}

const PrefsFiles& PrefsFiles::system() {
  // Built on first use and shared by the stores that keep its address.
  static const PrefsFiles files;
  return files;
}

}  // namespace engine
