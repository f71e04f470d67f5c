// Two games on one save folder: the real `zandoro`, as a second start from the desktop or a script
// would meet it. The second is refused at once; a first one killed with SIGKILL leaves no lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/folder_lock.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::FolderLock;

// Starts `zandoro args...` with standard error to `err` (and `env` added to the environment).
pid_t start_game(const std::vector<std::string>& args, const fs::path& err,
                 const std::vector<std::string>& env = {}) {
  std::vector<std::string> all{std::getenv("ZANDORO_BIN")};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> vars(env);
  for (char** e = environ; *e; ++e) vars.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  return rc == 0 ? pid : -1;
}

struct Finished {
  int code = -1;
  std::string err;
};

// Runs `zandoro args...` to its end (killed after 20 s: code -1).
Finished run_game(const std::vector<std::string>& args, const fs::path& err,
                  const std::vector<std::string>& env = {}) {
  const pid_t pid = start_game(args, err, env);
  Finished f;
  if (pid < 0) return f;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return f;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  f.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream text;
  text << std::ifstream(err).rdbuf();
  f.err = text.str();
  return f;
}

// Waits until some process holds the lock of `dir`; false after 20 s.
bool held_by_another(const fs::path& dir) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (FolderLock(dir).state() != FolderLock::State::in_use) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(InstanceLock, ASecondGameOnTheFolderIsRefusedUntilTheFirstIsKilled) {
  if (!std::getenv("ZANDORO_BIN")) GTEST_SKIP() << "ZANDORO_BIN is not set";
  TempDir tmp("zandoro-instances");
  const fs::path saves = tmp.path / "saves", other = tmp.path / "other", err = tmp.path / "err.txt";
  const fs::path long_script = tmp.path / "long.txt", short_script = tmp.path / "short.txt";
  std::ofstream(long_script) << "at 86400 end\n";
  std::ofstream(short_script) << "at 0.1 end\n";

  const pid_t first = start_game({"run", "--script", long_script, "--prefs", saves}, tmp.path / "first.txt");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(held_by_another(saves)) << "the first game never locked its save folder";

  const std::string refusal =
      "zandoro: the save folder " + saves.string() + " is in use by another running game\n";
  const std::vector<std::vector<std::string>> second_games = {
      {"run", "--script", short_script, "--prefs", saves},
      {"--screenshot", tmp.path / "shot.png", "--frames", "2", "--prefs", saves},
  };
  for (const auto& args : second_games) {
    SCOPED_TRACE(args[0]);
    const Finished second = run_game(args, err);
    EXPECT_EQ(second.code, 2);
    EXPECT_EQ(second.err, refusal);
  }
  EXPECT_FALSE(fs::exists(tmp.path / "shot.png")) << "a refused game does nothing";
  // The lock is the folder's: another folder, or a run in memory while the locked folder is the
  // default one, goes on.
  EXPECT_EQ(run_game({"run", "--script", short_script, "--prefs", other}, err).code, 0);
  EXPECT_EQ(run_game({"run", "--script", short_script}, err, {"ZANDORO_PREFS_DIR=" + saves.string()}).code,
            0);

  ::kill(first, SIGKILL);
  int status = 0;
  ::waitpid(first, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the first game ended before it was killed";
  EXPECT_EQ(FolderLock(saves).state(), FolderLock::State::held) << "a killed game left its lock";
  const Finished next = run_game({"run", "--script", short_script, "--prefs", saves}, err);
  EXPECT_EQ(next.code, 0) << next.err;
}

}  // namespace
