#include "engine/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::FolderLock;
using State = FolderLock::State;

// One holder at a time, within one process too; the lock goes with its holder, not with a copy
// left behind by a move.
TEST(FolderLock, OneHolderAtATimeUntilItIsGone) {
  TempDir tmp("zandoro-lock");
  const fs::path dir = tmp.path / "new" / "saves";
  std::optional<FolderLock> first(std::in_place, dir);
  ASSERT_EQ(first->state(), State::held) << first->error();
  EXPECT_TRUE(fs::is_regular_file(dir / FolderLock::file_name));
  EXPECT_EQ(FolderLock(dir).state(), State::in_use);
  EXPECT_EQ(FolderLock(tmp.path).state(), State::held) << "another folder is free";

  FolderLock moved = std::move(*first);
  first.reset();
  EXPECT_TRUE(moved.held());
  EXPECT_EQ(FolderLock(dir).state(), State::in_use);
  moved = FolderLock();
  EXPECT_EQ(FolderLock(dir).state(), State::held);
  EXPECT_TRUE(fs::exists(dir / FolderLock::file_name)) << "the lock file is never removed";
}

TEST(FolderLock, AFolderThatCannotHoldTheFileFailsWithTheReason) {
  TempDir tmp("zandoro-lock");
  std::ofstream(tmp.path / "file") << "x";
  const FolderLock lock(tmp.path / "file");
  EXPECT_EQ(lock.state(), State::failed);
  EXPECT_NE(lock.error().find((tmp.path / "file").string()), std::string::npos) << lock.error();
}

// A program that the holder starts must not keep the folder locked once the holder lets go.
TEST(FolderLock, AStartedProgramDoesNotInheritTheLock) {
  TempDir tmp("zandoro-lock");
  std::optional<FolderLock> lock(std::in_place, tmp.path);
  ASSERT_TRUE(lock->held());
  pid_t child = 0;
  char sleep_arg[] = "sleep", seconds[] = "30";
  char* argv[] = {sleep_arg, seconds, nullptr};
  ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
  lock.reset();
  EXPECT_EQ(FolderLock(tmp.path).state(), State::held);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace
