#pragma once
// A fresh folder under /tmp for one test, removed with everything in it at the end.

#include <stdlib.h>

#include <filesystem>
#include <string>

struct TempDir {
  std::filesystem::path path;
  /// `prefix` names the test's folders (/tmp/PREFIX-XXXXXX), so that a leftover says whose it is.
  explicit TempDir(const std::string& prefix = "zandoro") {
    std::string name = "/tmp/" + prefix + "-XXXXXX";
    path = ::mkdtemp(name.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};
