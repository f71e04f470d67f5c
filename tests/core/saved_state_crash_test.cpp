// Saved progress survives a process killed at any moment while it saves: the child (helpers/
// save_writer.cpp) buys blades and wraps the level slot through the real scene, committing once a
// frame, and is killed at random. The store file must always parse, hold a state that some frame
// committed (never part of a frame: a purchase is never half saved), and lose no frame whose commit
// had returned.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/Knifes_Pannel.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "helpers/save_writer.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kills_per_shard = 15;  // each child starts several times slower
#else
constexpr int kills_per_shard = 75;
#endif

struct Writer {
  pid_t pid = -1;
  int acks = -1;  // read end of the child's standard output
  std::int32_t acked = 0;

  /// With `step` and `nth`: the child ends itself there (helpers/save_writer.cpp).
  explicit Writer(const fs::path& dir, const char* step = nullptr, const char* nth = nullptr) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::close(fds[0]);
      ::close(fds[1]);
      const char* bin = std::getenv("ZANDORO_SAVE_WRITER");
      if (step) {
        ::execl(bin, bin, dir.c_str(), step, nth, static_cast<char*>(nullptr));
      } else {
        ::execl(bin, bin, dir.c_str(), static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    ::close(fds[1]);
    acks = fds[0];
  }
  /// Waits for the first commit: the child has loaded the store and is saving.
  bool started() {
    std::int32_t v;
    if (::read(acks, &v, sizeof v) != sizeof v) return false;
    acked = v;
    return true;
  }
  /// Kills the child and collects every commit it reported before it died.
  void kill() {
    ::kill(pid, SIGKILL);
    wait();
  }
  /// Collects every commit the child reports until it ends; its exit status.
  int wait() {
    std::int32_t v;
    while (::read(acks, &v, sizeof v) == sizeof v) acked = v;
    ::close(acks);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }
};

struct Saved {
  std::vector<std::string> warnings;
  std::int32_t seq = 0, coins = 0, level = 0, unlocked_value = 0;
};

Saved read_back(const fs::path& dir) {
  Saved s;
  engine::Log log;
  log.set_sink([&s](engine::LogLevel, std::string_view l) { s.warnings.emplace_back(l); });
  engine::Prefs p(dir, log);
  s.seq = p.get_int("seq", -1);
  s.coins = p.get_int("Coins", -1);
  s.level = p.get_int("Level", -1);
  static const char* flags[] = {"twoButtonEnable",      "threeButtonEnable",   "fourButtonEnable",
                                "fiveButtonEnable",     "sixButtonEnable",     "sevenButtonEnable",
                                "eightButtonEnable",    "nineButtonEnable",    "tenButtonEnable",
                                "elevenButtonEnable",   "tvelveButtonEnable",  "thirteenButtonEnable",
                                "fourteenButtonEnable", "fifteenButtonEnable", "sixteenButtonEnable"};
  for (int blade = 2; blade <= 16; ++blade) {
    if (p.get_int(flags[blade - 2], 0) == 1) s.unlocked_value += Knifes_Pannel::price(blade);
  }
  return s;
}

void expect_committed_state(const Saved& s) {
  EXPECT_TRUE(s.warnings.empty()) << s.warnings.front();
  EXPECT_EQ(s.coins + s.unlocked_value, save_writer_total) << "a purchase was half saved";
  EXPECT_TRUE(s.level == 0 || s.level == 300) << "level " << s.level;
}

class SavedStateCrash : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!std::getenv("ZANDORO_SAVE_WRITER")) GTEST_SKIP() << "ZANDORO_SAVE_WRITER is not set";
    char tmpl[] = "/tmp/zandoro-crash-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  fs::path dir_;
};

using SavedStateCrashAtEachStep = SavedStateCrash;

TEST_P(SavedStateCrash, AWriterKilledAtRandomLeavesACommittedStateAndLosesNoCommit) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()) * 7919u + 1);
  std::uniform_int_distribution<int> after_us(0, 20000);
  std::int32_t last = 0;
  for (int round = 0; round < kills_per_shard; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    Writer w(dir_);
    ASSERT_GT(w.pid, 0);
    ASSERT_TRUE(w.started());
    std::this_thread::sleep_for(std::chrono::microseconds(after_us(rng)));
    w.kill();
    const Saved s = read_back(dir_);
    expect_committed_state(s);
    EXPECT_GE(s.seq, w.acked) << "a frame whose commit had returned was lost";
    EXPECT_LE(s.seq, w.acked + 1) << "the file holds a frame that was never run";
    EXPECT_GT(s.seq, last) << "the writer made no progress";
    last = s.seq;
    if (HasFailure()) return;
  }
}

// Two games on one folder: each commit replaces the file whole, so whichever wrote last, the file
// holds a complete committed state.
TEST_P(SavedStateCrash, TwoWritersOnOneFolderNeverLeaveAnInvalidFile) {
  std::mt19937 rng(static_cast<unsigned>(GetParam()) * 104729u + 3);
  std::uniform_int_distribution<int> after_us(0, 20000);
  for (int round = 0; round < kills_per_shard / 3; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    Writer a(dir_), b(dir_);
    ASSERT_TRUE(a.started());
    ASSERT_TRUE(b.started());
    std::this_thread::sleep_for(std::chrono::microseconds(after_us(rng)));
    a.kill();
    std::this_thread::sleep_for(std::chrono::microseconds(after_us(rng) / 4));
    b.kill();
    expect_committed_state(read_back(dir_));
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, SavedStateCrash, ::testing::Range(0, 4));

// The same writer ended at each step of a commit, in the first frames and later: every point a
// random kill may or may not find. Up to the rename the file holds the last reported commit; after
// it, the one in progress.
TEST_F(SavedStateCrashAtEachStep, LeavesACommittedStateAndLosesNoCommit) {
  struct Case {
    const char* step;
    bool renamed;
  };
  // clang-format off
  const Case cases[] = {
      {"create", false}, {"write", false}, {"half-write", false}, {"sync", false},
      {"close", false},  {"rename", false}, {"sync-folder", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (const char* nth : {"2", "5", "40"}) {
      SCOPED_TRACE(testing::Message() << c.step << ", commit " << nth);
      fs::remove_all(dir_);
      fs::create_directory(dir_);
      Writer w(dir_, c.step, nth);
      ASSERT_GT(w.pid, 0);
      const int status = w.wait();
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
      const Saved s = read_back(dir_);
      expect_committed_state(s);
      EXPECT_EQ(s.seq, w.acked + (c.renamed ? 1 : 0));
      if (HasFailure()) return;
    }
  }
}

}  // namespace
