#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/prefs_files.h"
#include "engine/scene/world.h"
#include "support/step_files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::Prefs;
using testing_support::Step;
using testing_support::step_name;
using testing_support::StepFiles;

struct CapturedLog {
  Log log;
  std::vector<std::string> lines;
  CapturedLog() {
    log.set_sink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
  }
};

TEST(Prefs, ValuesSurviveARestart) {
  TempDir dir("zandoro-prefs");
  CapturedLog out;
  {
    Prefs p(dir.path, out.log);
    p.set_int("Coins", 250);
    p.set_int("Level", -3);
    p.set_int("big", 2147483647);
  }
  Prefs again(dir.path, out.log);
  EXPECT_EQ(again.get_int("Coins"), 250);
  EXPECT_EQ(again.get_int("Level"), -3);
  EXPECT_EQ(again.get_int("big"), 2147483647);
  EXPECT_FALSE(again.has_key("muted"));
  EXPECT_EQ(again.get_int("muted", 7), 7);
  EXPECT_TRUE(out.lines.empty());
}

TEST(Prefs, DamagedFileIsKeptAsideWithOneWarning) {
  struct Case {
    const char* content;
    std::size_t lines;  // a damaged file: one; an entry that is not a 32-bit integer: one more per entry
    std::int32_t level;
  };
  const Case cases[] = {{"{\"Coins\": 12", 1, -1},
                        {"[1,2]", 1, -1},
                        {"{\"Coins\": 99999999999, \"Level\": 3}", 2, 3},
                        {"{\"Coins\": \"x\"}", 2, -1},
                        {"\x01\x02", 1, -1}};
  for (const Case& c : cases) {
    TempDir dir("zandoro-prefs");
    { std::ofstream(dir.path / "prefs.json") << c.content; }
    CapturedLog out;
    Prefs p(dir.path, out.log);
    EXPECT_EQ(p.get_int("Coins", -1), -1) << c.content;
    EXPECT_EQ(p.get_int("Level", -1), c.level) << c.content;
    ASSERT_EQ(out.lines.size(), c.lines) << c.content;
    EXPECT_NE(out.lines.back().find("kept as"), std::string::npos);
    p.set_int("Coins", 5);
    p.commit();  // the new store does not overwrite the damaged one
    int backups = 0;
    for (auto& e : fs::directory_iterator(dir.path)) {
      if (e.path().filename().string().find("prefs.json.damaged-") == 0) {
        ++backups;
        std::ifstream in(e.path());
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, c.content);
      }
    }
    EXPECT_EQ(backups, 1) << c.content;
  }
}

// Writes are held until commit(), which puts all of them into the file at once; the world commits
// at the end of every frame and when it goes.
TEST(Prefs, WritesReachTheFileTogetherAtTheCommit) {
  TempDir dir("zandoro-prefs");
  CapturedLog out;
  auto on_disk = [&dir, &out] {
    CapturedLog quiet;
    Prefs p(dir.path, quiet.log);
    return std::pair(p.get_int("Coins", -1), p.get_int("twoButtonEnable", -1));
  };
  {
    Prefs p(dir.path, out.log);
    p.set_int("Coins", 800);
    p.set_int("twoButtonEnable", 1);
    EXPECT_EQ(p.get_int("Coins"), 800) << "reads see a write at once";
    EXPECT_TRUE(p.pending());
    EXPECT_EQ(on_disk(), std::pair(-1, -1));
    p.commit();
    EXPECT_FALSE(p.pending());
    EXPECT_EQ(on_disk(), std::pair(800, 1));
    p.set_int("Coins", 600);
    p.set_int("Coins", 600);
  }
  EXPECT_EQ(on_disk(), std::pair(600, 1)) << "the last writes go when the store does";
  {
    engine::World world;
    world.set_prefs(Prefs(dir.path, world.log()));
    world.prefs().set_int("Coins", 400);
    world.prefs().set_int("twoButtonEnable", 0);
    EXPECT_EQ(on_disk(), std::pair(600, 1));
    world.step_frame();
    EXPECT_EQ(on_disk(), std::pair(400, 0));
    world.prefs().set_int("Coins", 300);
  }
  EXPECT_EQ(on_disk(), std::pair(300, 0));
  EXPECT_TRUE(out.lines.empty());
  // Nothing is left beside the store but the store.
  int files = 0;
  for (auto& e : fs::directory_iterator(dir.path)) files += e.path().filename() != "prefs.json";
  EXPECT_EQ(files, 0);
}

// A writer killed at an arbitrary moment leaves every value it had acknowledged, in a file that parses.
TEST(Prefs, SurvivesAWriterKilledMidWrite) {
  TempDir dir("zandoro-prefs");
  for (int round = 0; round < 5; ++round) {
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipefd[0]);
      Log log;
      Prefs p(dir.path, log);
      for (std::int32_t i = p.get_int("counter", 0) + 1;; ++i) {
        p.set_int("counter", i);
        p.set_int("echo", i);
        p.commit();
        if (::write(pipefd[1], &i, sizeof i) != sizeof i) ::_exit(1);
      }
    }
    ::close(pipefd[1]);
    // Kill only once the writer is under way, at a moment that differs from round to round.
    std::int32_t acked = 0, v;
    if (::read(pipefd[0], &v, sizeof v) == sizeof v) acked = v;
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 13 * round));
    ::kill(pid, SIGKILL);
    while (::read(pipefd[0], &v, sizeof v) == sizeof v) acked = v;
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    CapturedLog out;
    Prefs p(dir.path, out.log);
    EXPECT_TRUE(out.lines.empty()) << "the store file must parse after a kill";
    EXPECT_GE(p.get_int("counter", 0), acked);
    EXPECT_GE(p.get_int("echo", 0), acked);
    EXPECT_GT(acked, 0) << "the writer made no progress";
  }
}

// Temporaries of writers that died mid-write are cleared once they are old; a fresh one may belong
// to a game writing now, and stays. A file of thousands of bad entries is told in a dozen lines.
TEST(Prefs, OldTemporariesGoAndDamageIsToldBriefly) {
  TempDir dir("zandoro-prefs");
  const fs::path old_tmp = dir.path / "prefs.json.tmp-aaaaaa", new_tmp = dir.path / "prefs.json.tmp-bbbbbb";
  std::ofstream(old_tmp) << "{";
  std::ofstream(new_tmp) << "{";
  fs::last_write_time(old_tmp, fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::string many = "{";
  for (int k = 0; k < 3000; ++k) many += "\"k" + std::to_string(k) + "\": \"x\", ";
  std::ofstream(dir.path / "prefs.json") << many << "\"Coins\": 9}";
  CapturedLog out;
  Prefs p(dir.path, out.log);
  EXPECT_FALSE(fs::exists(old_tmp));
  EXPECT_TRUE(fs::exists(new_tmp));
  EXPECT_EQ(p.get_int("Coins"), 9);
  EXPECT_EQ(out.lines.size(), 12u);  // ten keys, the rest in one line, and where the file was kept
  EXPECT_NE(out.lines[10].find("2990 more"), std::string::npos) << out.lines[10];
}

TEST(Prefs, InMemoryStoreWritesNothing) {
  Prefs p;
  p.set_int("a", 1);
  EXPECT_EQ(p.get_int("a"), 1);
  EXPECT_TRUE(p.file().empty());
}

// ---------------------------------------------------------------- one step of a commit at a time

std::string contents(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

// Names in the folder other than the store file.
std::vector<std::string> others(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename() != "prefs.json") out.push_back(e.path().filename().string());
  }
  return out;
}

// What a later run reads: the values of three keys, or {-2} when it complained about the file.
std::vector<std::int32_t> read_back(const fs::path& dir) {
  CapturedLog out;
  Prefs p(dir, out.log);
  if (!out.lines.empty()) return {-2};
  return {p.get_int("Coins", -1), p.get_int("Level", -1), p.get_int("twoButtonEnable", -1)};
}

const std::vector<std::int32_t> old_state{100, 3, -1}, new_state{50, 4, 1};

void write_new_state(Prefs& p) {
  p.set_int("Coins", 50);
  p.set_int("Level", 4);
  p.set_int("twoButtonEnable", 1);
}

// A commit that fails at any step leaves the file exactly as the last commit left it and nothing
// beside it; the values stay readable and pending, the failure is told once however often the
// next commits fail, and the first commit that works writes them all.
TEST(Prefs, ACommitFailingAtAnyStepLeavesTheFileAndTriesAgain) {
  struct Case {
    Step step;
    int err;
    const char* told;
  };
  // clang-format off
  const Case cases[] = {
      {Step::create, ENOSPC, "cannot create a temporary file"},
      {Step::write,  ENOSPC, "cannot write"},
      {Step::sync,   EIO,    "cannot write"},
      {Step::close,  EIO,    "cannot write"},
      {Step::rename, EACCES, "cannot replace"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(step_name(c.step));
    TempDir dir;
    CapturedLog out;
    StepFiles files;
    Prefs p(dir.path, out.log);
    p.set_files(files);
    p.set_int("Coins", 100);
    p.set_int("Level", 3);
    p.commit();
    const std::string before = contents(dir.path / "prefs.json");
    files.step = c.step;
    files.at = [&c] {
      errno = c.err;
      return true;
    };
    write_new_state(p);
    p.commit();
    p.commit();
    EXPECT_EQ(files.fired, 2);
    EXPECT_EQ(contents(dir.path / "prefs.json"), before);
    EXPECT_TRUE(others(dir.path).empty()) << others(dir.path).front();
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_NE(out.lines[0].find(c.told), std::string::npos) << out.lines[0];
    EXPECT_NE(out.lines[0].find(std::strerror(c.err)), std::string::npos) << out.lines[0];
    EXPECT_TRUE(p.pending());
    EXPECT_EQ(p.get_int("Coins"), 50);

    files.at = nullptr;  // the disk works again
    p.commit();
    EXPECT_FALSE(p.pending());
    EXPECT_EQ(read_back(dir.path), new_state);
    EXPECT_TRUE(others(dir.path).empty());
    files.at = [] {
      errno = EIO;
      return true;
    };
    p.set_int("Coins", 1);
    p.commit();
    EXPECT_EQ(out.lines.size(), 2u) << "a new failure after one that worked is told again";
  }
}

// A short write is not an error: the rest follows and the file is whole.
TEST(Prefs, AShortWriteIsFollowedByTheRest) {
  TempDir dir;
  CapturedLog out;
  StepFiles files;
  files.step = Step::write;
  files.short_write = true;
  files.at = [] { return false; };
  {
    Prefs p(dir.path, out.log);
    p.set_files(files);
    write_new_state(p);
  }
  EXPECT_EQ(files.fired, 2);  // the half, then the rest
  EXPECT_EQ(read_back(dir.path), new_state);
  EXPECT_TRUE(out.lines.empty());
}

// The process ends at one step of a commit (as if killed there): the file holds the previous state
// or the new one, whole, and the next run saves normally.
TEST(Prefs, AWriterEndedAtAnyStepLeavesTheOldOrTheNewStateWhole) {
  struct Case {
    Step step;
    bool short_write;
    std::vector<std::int32_t> want;
  };
  // clang-format off
  const Case cases[] = {
      {Step::create,      false, old_state},
      {Step::write,       false, old_state},
      {Step::write,       true,  old_state},  // half the bytes are in the temporary
      {Step::sync,        false, old_state},
      {Step::close,       false, old_state},
      {Step::rename,      false, old_state},
      {Step::sync_folder, false, new_state},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << step_name(c.step) << (c.short_write ? ", half written" : ""));
    TempDir dir;
    {
      Log log;
      Prefs p(dir.path, log);
      p.set_int("Coins", 100);
      p.set_int("Level", 3);
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Log log;
      Prefs p(dir.path, log);
      StepFiles files;
      files.step = c.step;
      files.short_write = c.short_write;
      files.at = [] {
        ::_exit(0);
        return true;
      };
      p.set_files(files);
      write_new_state(p);
      p.commit();
      ::_exit(1);  // the step was never reached
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(read_back(dir.path), c.want);
    {
      CapturedLog out;
      Prefs p(dir.path, out.log);
      p.set_int("Coins", 7);
      p.commit();
      EXPECT_TRUE(out.lines.empty()) << out.lines.front();
    }
    EXPECT_EQ(read_back(dir.path)[0], 7);
  }
}

// Two stores on one folder, the second's work run at each step of the first's commit: another
// commit, or a store opening. Each commit replaces the file whole, so it holds the state of the
// one that renamed last; a store that opens meanwhile reads the last complete state and leaves the
// other's temporary alone, so that commit still goes through.
TEST(Prefs, AnotherStoresWorkAtAnyStepOfACommitLeavesOneWholeState) {
  const std::vector<std::int32_t> other_state{9, 9, 0};
  const Step steps[] = {Step::create, Step::write, Step::sync, Step::close, Step::rename, Step::sync_folder};
  for (Step step : steps) {
    SCOPED_TRACE(step_name(step));
    for (bool opening : {false, true}) {
      SCOPED_TRACE(opening ? "a store opens" : "another store commits");
      TempDir dir;
      CapturedLog out;
      {
        Prefs p(dir.path, out.log);
        p.set_int("Coins", 100);
        p.set_int("Level", 3);
      }
      Prefs a(dir.path, out.log);
      Prefs b(dir.path, out.log);
      StepFiles files;
      files.step = step;
      std::vector<std::int32_t> seen_by_opening;
      files.at = [&] {
        if (opening) {
          seen_by_opening = read_back(dir.path);
        } else {
          b.set_int("Coins", 9);
          b.set_int("Level", 9);
          b.set_int("twoButtonEnable", 0);
          b.commit();
        }
        return false;
      };
      a.set_files(files);
      write_new_state(a);
      a.commit();
      EXPECT_EQ(files.fired, 1);
      EXPECT_FALSE(a.pending());
      EXPECT_TRUE(out.lines.empty()) << out.lines.front();
      EXPECT_TRUE(others(dir.path).empty()) << others(dir.path).front();
      const bool renamed_before = step == Step::sync_folder;
      if (opening) {
        EXPECT_EQ(seen_by_opening, renamed_before ? new_state : old_state);
        EXPECT_EQ(read_back(dir.path), new_state);
      } else {
        EXPECT_EQ(read_back(dir.path), renamed_before ? other_state : new_state);
      }
    }
  }
}

}  // namespace
