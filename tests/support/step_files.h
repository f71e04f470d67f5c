#pragma once
// A store's file-system calls with one step of its commits taken over: failed, or used to run
// something else there (end the process, another store's work).

#include <functional>

#include "engine/prefs_files.h"

namespace testing_support {

enum class Step { create, write, sync, close, rename, sync_folder };

inline const char* step_name(Step s) {
  static const char* names[] = {"create", "write", "sync", "close", "rename", "sync folder"};
  return names[static_cast<int>(s)];
}

// The plain calls, except from the nth call of one step on: there `at` runs first and, when it
// returns true, the step fails with errno as `at` left it. With `short_write`, the write that first
// runs `at` writes half its bytes before.
struct StepFiles : engine::PrefsFiles {
  Step step = Step::create;
  std::function<bool()> at;
  bool short_write = false;
  int nth = 1;
  mutable int calls = 0;  // of the step
  mutable int fired = 0;  // times `at` ran

  bool fail_here(Step s) const {
    if (s != step || !at || ++calls < nth) return false;
    ++fired;
    return at();
  }
  int create_temporary(char* name) const override {
    return fail_here(Step::create) ? -1 : PrefsFiles::create_temporary(name);
  }
  ssize_t write(int fd, const void* data, std::size_t size) const override {
    if (step == Step::write && at && short_write && fired == 0 && calls + 1 >= nth) {
      const ssize_t n = PrefsFiles::write(fd, data, size / 2);
      return fail_here(Step::write) ? -1 : n;
    }
    return fail_here(Step::write) ? -1 : PrefsFiles::write(fd, data, size);
  }
  int sync(int fd) const override { return fail_here(Step::sync) ? -1 : PrefsFiles::sync(fd); }
  int close(int fd) const override {
    if (fail_here(Step::close)) {
      PrefsFiles::close(fd);  // as the system does: the descriptor is gone whatever close says
      return -1;
    }
    return PrefsFiles::close(fd);
  }
  int rename(const char* from, const char* to) const override {
    return fail_here(Step::rename) ? -1 : PrefsFiles::rename(from, to);
  }
  int sync_folder(const char* folder) const override {
    return fail_here(Step::sync_folder) ? -1 : PrefsFiles::sync_folder(folder);
  }
};

}  // namespace testing_support
