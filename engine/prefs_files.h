#pragma once
// The file-system calls through which a preference store writes its file, one call per step of a
// commit. The store uses the plain system calls; a test hands a store its own, to fail one step or
// to run something else (another store's commit, a new store opening) at that point, so the
// failure and race cases of saving are met every time rather than by chance.

#include <sys/types.h>

#include <cstddef>

namespace engine {

class PrefsFiles {
 public:
  virtual ~PrefsFiles() = default;
  /// Each returns what the system call returns and leaves errno set on failure.
  virtual int create_temporary(char* name_template) const;  // mkostemp, close-on-exec
  virtual ssize_t write(int fd, const void* data, std::size_t size) const;
  virtual int sync(int fd) const;  // fsync
  virtual int close(int fd) const;
  virtual int rename(const char* from, const char* to) const;
  virtual int sync_folder(const char* folder) const;  // open the folder, fsync it, close it

  /// The plain system calls.
  static const PrefsFiles& system();
};

}  // namespace engine
