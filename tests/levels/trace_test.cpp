// `zandoro trace` for every built level, run as a program the way people and scripts use it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "level_fixture.h"
#include "levels/registry.h"

namespace {

// code is the program's exit status, or -1 when ZANDORO_BIN is unset, the pipe could not be opened
// or the program did not exit normally.
struct Result {
  int code;
  std::string out;
};

Result run(const std::string& args) {
  const char* bin = std::getenv("ZANDORO_BIN");
  if (!bin) return {-1, ""};
  // Standard error is joined to the output, so error messages end up in out, and a stray one in a
  // trace would break the parsing in lines().
  const std::string cmd = std::string(bin) + " trace " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[1 << 16];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // Reached only after reading to end of file: closing earlier could cut the program off while it
  // is still writing.
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// One JSON value per line. parse throws on a line that is not JSON, an empty one included, which
// fails the calling test.
std::vector<nlohmann::json> lines(const std::string& out) {
  std::vector<nlohmann::json> v;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) v.push_back(nlohmann::json::parse(line));
  return v;
}

class TraceEachLevel : public ::testing::TestWithParam<int> {};

TEST_P(TraceEachLevel, PrintsTheSameJsonLinesTwiceInBothDraws) {
  if (!std::getenv("ZANDORO_BIN")) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const int n = GetParam();
  for (const char* draw : {"low", "high"}) {
    SCOPED_TRACE(draw);
    const std::string args =
        "--level " + std::to_string(n) + " --draw " + draw + " --seconds 12 --transforms";
    const Result a = run(args);
    ASSERT_EQ(a.code, 0) << a.out.substr(0, 300);
    // Compared as raw text, so key order and number formatting must match too.
    EXPECT_EQ(run(args).out, a.out) << "two runs differ";

    const std::vector<nlohmann::json> j = lines(a.out);
    ASSERT_FALSE(j.empty());
    // The first line describes the run; the events start at index 1.
    const nlohmann::json& head = j[0];
    EXPECT_EQ(head["level"], n);
    EXPECT_EQ(head["draw"], draw);
    EXPECT_EQ(head["v"], std::string(draw) == "low" ? 0.25 : 0.75);

    // The same level in process, to hold the trace against.
    LevelRun level(n, std::string(draw) == "low" ? 0.25f : 0.75f);
    std::vector<std::string> names;
    std::size_t first_requests = 0;
    for (const RoutineTable* r : level.script->running_routines()) {
      names.push_back(r->name);
      // A routine starts with its opening if it has one, otherwise with its cycle. The tweens of
      // that first step are the ones expected in frame 1.
      const auto& first = r->opening.empty() ? r->cycle_for(level.script->flag()).list() : r->opening.list();
      first_requests += first.front().tweens.size();
    }
    EXPECT_EQ(head["routines"].get<std::vector<std::string>>(), names);
    EXPECT_EQ(head["start_positions"].size(), static_cast<std::size_t>(level.script->definition().recorded));
    for (const LevelScript::NamedRef& r : level.script->references()) {
      if (!r.ref->get()) continue;
      ASSERT_TRUE(head["objects"].contains(r.name)) << r.name;
      const auto& o = head["objects"][r.name];
      EXPECT_TRUE(o.contains("parent") && o.contains("pos") && o.contains("rot"));
    }

    std::size_t at_start = 0, transforms = 0, waits = 0;
    for (std::size_t i = 1; i < j.size(); ++i) {
      const nlohmann::json& e = j[i];
      ASSERT_TRUE(e.contains("frame") && e.contains("t"));
      if (e.contains("call")) {
        at_start += e["frame"] == 1 ? 1 : 0;
        for (const char* k : {"routine", "object", "vector", "time", "delay", "ease"})
          EXPECT_TRUE(e.contains(k)) << k;
      } else if (e.contains("wait")) {
        ++waits;
      } else {
        ++transforms;
        // The range is half open: a full turn has to be written as 0, not 360.
        const double rot = e["rot"];
        EXPECT_GE(rot, 0);
        EXPECT_LT(rot, 360);
      }
    }
    EXPECT_EQ(at_start, first_requests) << "every routine's first step requests its tweens in frame 1";
    // More waits than routines means that at least one routine got past its first wait within the
    // 12 seconds.
    EXPECT_GT(waits, names.size());
    EXPECT_GT(transforms, 0u);
  }
}

// The cases come from the registry, so a newly registered level is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Built, TraceEachLevel, ::testing::ValuesIn([] {
                           std::vector<int> v;
                           for (const LevelEntry& e : level_scripts()) v.push_back(e.number);
                           return v;
                         }()),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Level_" + std::to_string(i.param);
                         });

TEST(Trace, UnknownLevelsAndBadValuesGetOneLineAndExitCode2) {
  if (!std::getenv("ZANDORO_BIN")) GTEST_SKIP() << "ZANDORO_BIN is not set";
  for (const char* args : {"--level 0", "--level 302", "--level 397", "--level 4 --draw middle",
                           "--level 4 --seconds -1", "--level x", "--level 4 --colour red"}) {
    SCOPED_TRACE(args);
    const Result r = run(args);
    EXPECT_EQ(r.code, 2);
    ASSERT_FALSE(r.out.empty());
    // The first newline is also the last character, so there is exactly one line. Empty output is
    // ruled out first because size() - 1 would wrap around on 0.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
  }
}

TEST(Trace, FloatsAreTheShortestDecimalsOfTheStoredSinglePrecisionValues) {
  if (!std::getenv("ZANDORO_BIN")) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const Result r = run("--level 4 --seconds 0.1");
  ASSERT_EQ(r.code, 0);
  // The float nearest 1/60; widened to double it would print as 0.01666666753590107.
  EXPECT_NE(r.out.find("\"t\":0.016666668,"), std::string::npos);
  // Whole numbers carry no decimal point: 450, not 450.0.
  EXPECT_NE(r.out.find("\"vector\":[0,0,450],\"time\":3,\"delay\":0,\"ease\":\"easeInOutQuad\"}"),
            std::string::npos);
}

}  // namespace
