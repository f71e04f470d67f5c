/*
 * Asks the file system about output places without creating anything, so an answer holds only for
 * the moment of the call.
 */
#include "app/user_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

bool writable_directory(const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    why = "it is not a folder";
    return false;
  }
  // Creating a file needs search permission on the folder as well as write permission.
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

bool writable_file_path(const std::string& path, std::string& why) {
  struct stat st {};
  if (path.empty()) {
    why = "no file name";
    return false;
  }
  // A failed stat is fine here: the file need not exist yet.
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    why = "it is a folder";
    return false;
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare "a.png" has an empty parent, meaning the current folder.
  return writable_directory(parent.empty() ? "." : parent.string(), why);
}
