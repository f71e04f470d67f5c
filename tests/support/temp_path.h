#pragma once
// A path under the temporary folder that belongs to the running test of this process alone: ctest
// runs tests side by side, and the suites of other build trees of the machine use the same folder
// at the same time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testing_support {

inline std::filesystem::path own_temp(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) /
         (std::string("zandoro_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
          std::to_string(::getpid()) + "_" + name);
}

}  // namespace testing_support
