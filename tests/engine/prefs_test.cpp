#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/scene/world.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::Prefs;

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

}  // namespace
