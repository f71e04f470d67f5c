// Bad input on the command line and in scripts, given to the real `zandoro` as a user would: each is
// refused at once with exit code 2 and one short line on standard error, and nothing hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The running test's name is part of the path, so tests run side by side do not overwrite each
// other's files. Call it only from inside a test: outside one, current_test_info() is null.
fs::path temp(const std::string& name) {
  return fs::path(::testing::TempDir()) /
         (std::string("zandoro_bad_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
          "_" + name);
}

// A code of -1 means that the command did not end by a normal exit.
struct Result {
  int code = -1;
  std::string err;
};

// `args` go to the shell as they are; a run that has not ended after 20 s is killed (code 124).
Result zandoro(const std::string& args) {
  const fs::path out = temp("out.txt"), err = temp("err.txt");
  // Input comes from /dev/null, so a program that reads it meets the end at once instead of
  // waiting for a terminal. ZANDORO_BIN must be set, which the fixture's SetUp checks first.
  const std::string cmd = "timeout 20 '" + std::string(std::getenv("ZANDORO_BIN")) + "' " + args +
                          " </dev/null >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(cmd.c_str());
  Result r;
  // std::system returns a wait status, not the exit code: the macros take the 2 out of it.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::stringstream e;
  e << std::ifstream(err).rdbuf();
  r.err = e.str();
  return r;
}

// A hang fails here too, since the 124 of a killed run is not 2.
void expect_refused(const std::string& args) {
  SCOPED_TRACE(args);
  const Result r = zandoro(args);
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(r.err.rfind("zandoro", 0), 0u) << r.err;
  EXPECT_LT(r.err.size(), 160u) << "said briefly, with readable ranges: " << r.err;
}

// The temporary stream closes at the end of its statement, so the text is on disk before the
// program reads it. A second call in the same test overwrites the first script.
fs::path script_file(const std::string& text) {
  const fs::path f = temp("script.txt");
  std::ofstream(f) << text;
  return f;
}

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("ZANDORO_BIN")) GTEST_SKIP() << "ZANDORO_BIN is not set";
  }
};

// The script is valid and ends at once, so a refusal must come from the options added after it.
// The trailing space lets callers append them directly.
std::string ok_run() { return "run --script '" + script_file("at 0 end\n").string() + "' "; }

TEST_F(BadInput, TraceNumbersMustBeStrictFiniteAndInRange) {
  // The inner quotes are for the shell: the program receives an empty argument and one with a
  // leading space. 86401 is one second more than a day.
  for (const char* seconds : {"nan", "inf", "1e308", "-1", "86401", "0x10", "''", "' 5'"}) {
    expect_refused(std::string("trace --level 1 --seconds ") + seconds);
  }
  for (const char* level : {"''", "0x10", "' 5'", "5x", "0", "302", "397", "99999999999999999999", "1e2"}) {
    expect_refused(std::string("trace --level ") + level);
  }
  // 399 runs while 302 and 397 are refused, so the accepted levels are not one unbroken range.
  EXPECT_EQ(zandoro("trace --level 399 --seconds 0.5").code, 0);
}

TEST_F(BadInput, GameOptionNumbersMustBeStrictFiniteAndInRange) {
  const std::string ok = ok_run();
  for (const char* seed : {"-1", "''", "0x10", "18446744073709551616", "1.5"})
    expect_refused(ok + "--seed " + seed);
  for (const char* latency : {"nan", "inf", "1e308", "-0.5", "''"})
    expect_refused(ok + "--ads-latency " + latency);
  for (const char* reward : {"nan", "1e308", "-1"}) expect_refused(ok + "--ads-reward-time " + reward);
  // The largest 64-bit seed, 2^64 - 1, is accepted; the list above holds 2^64, one too many. 86400
  // is likewise accepted as a reward time.
  EXPECT_EQ(zandoro(ok + "--seed 18446744073709551615 --ads-latency 0.25 --ads-reward-time 86400").code, 0);
}

TEST_F(BadInput, ScreenshotFramesMustBeAWholeNumberInRange) {
  for (const char* frames : {"0", "-1", "1e3", "''", "99999999999"}) {
    expect_refused("--screenshot '" + temp("x.png").string() + "' --frames " + frames);
  }
}

TEST_F(BadInput, TheScriptMustBeARegularReadableFile) {
  const fs::path dir = temp("dir"), fifo = temp("fifo");
  fs::create_directories(dir);
  // A pipe left by an earlier run that was cut short would make mkfifo fail.
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Opening a pipe with no writer blocks, and /dev/zero has no end, so simply reading these paths
  // would hang until the timeout.
  for (const std::string& path :
       {dir.string(), fifo.string(), std::string("/dev/zero"), temp("missing").string()}) {
    expect_refused("run --script '" + path + "'");
  }
  fs::remove(fifo);
}

TEST_F(BadInput, ScriptLinesMustBeShortWithFiniteNumbersInRange) {
  // Length counts even in a comment line, as the last case shows. The long lines also test the
  // limit on message size: echoing one whole would pass 160 characters.
  for (const std::string& line :
       {std::string("at 1e308 end"), std::string("at nan end"), std::string("at 0x10 end"),
        std::string("at 86401 end"), std::string("at 1 pull 1e308 0"), std::string("at 1 pull nan 0"),
        std::string("at 1 press 0 -1001"), "at 1 tap " + std::string(5000, 'x'),
        "# " + std::string(100000, '#')}) {
    expect_refused("run --script '" + script_file(line + "\n").string() + "'");
  }
}

TEST_F(BadInput, AScreenshotThatCannotBeWrittenIsAUsersError) {
  const fs::path dir = temp("shots");
  fs::create_directories(dir);
  // Three ways to be unwritable: the parent directory is missing, the target is itself a
  // directory, and the parent is a device, under which no directory can be made.
  expect_refused("--screenshot /nonexistent-dir/shot.png --frames 1");
  expect_refused("--screenshot '" + dir.string() + "' --frames 1");
  expect_refused(ok_run() + "--shots /dev/null/shots");
}

}  // namespace
