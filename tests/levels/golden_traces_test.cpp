// Every level script's choreography held against a committed table: for each script and both
// draws, the SHA-256 of what `zandoro trace --level N --draw D --seconds 120 --transforms` prints
// (requests, waits and every referenced object's transform after every frame). A refactor that
// should not change what any level does leaves every digest as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/trace.h"
#include "levels/registry.h"
#include "support/sha256.h"

namespace {

constexpr double kSeconds = 120;
constexpr int kTraceShards = 24;
constexpr const char* kRegenerate =
    "If the change is meant to alter these choreographies, rewrite the table with\n"
    "  scripts/golden_traces.sh [build-dir]\n"
    "and commit tests/levels/golden_traces.txt with the change, saying which levels change and why.";

using TraceKey = std::pair<int, std::string>;  // level, "low" or "high"

std::map<TraceKey, std::string> read_table() {
  std::map<TraceKey, std::string> table;
  std::ifstream in(ZANDORO_GOLDEN_TRACES);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0;
    std::string draw, digest;
    fields >> level >> draw >> digest;
    table[{level, draw}] = digest;
  }
  return table;
}

std::vector<TraceKey> every_script_and_draw() {
  std::vector<TraceKey> keys;
  for (const LevelEntry& e : level_scripts()) {
    keys.push_back({e.number, "low"});
    keys.push_back({e.number, "high"});
  }
  return keys;
}

class DigestSink : public TraceSink {
 public:
  void write(std::string_view bytes) override { sha.update(bytes); }
  testing_support::Sha256 sha;
};

std::string trace_digest(int level, bool high) {
  TraceOptions options;
  options.level = level;
  options.draw_high = high;
  options.seconds = kSeconds;
  options.transforms = true;
  DigestSink sink;
  EXPECT_EQ(write_trace(options, sink), 0) << "Level_" << level;
  return sink.sha.hex();
}

TEST(GoldenTraces, TheTableHoldsEveryScriptInBothDraws) {
  const std::map<TraceKey, std::string> table = read_table();
  ASSERT_FALSE(table.empty()) << "cannot read " << ZANDORO_GOLDEN_TRACES;
  std::ostringstream missing;
  for (const TraceKey& k : every_script_and_draw())
    if (!table.count(k)) missing << " Level_" << k.first << " " << k.second;
  if (!missing.str().empty()) ADD_FAILURE() << "no digest for:" << missing.str() << "\n" << kRegenerate;
  EXPECT_EQ(table.size(), every_script_and_draw().size()) << "the table lists scripts that are not built\n"
                                                          << kRegenerate;
}

// The scripts are dealt round the shards, so each shard holds low and high numbers alike.
class GoldenTraceShard : public ::testing::TestWithParam<int> {};

TEST_P(GoldenTraceShard, TracesMatchTheTable) {
  const std::map<TraceKey, std::string> table = read_table();
  const std::vector<TraceKey> keys = every_script_and_draw();
  std::ostringstream changed;
  for (std::size_t i = static_cast<std::size_t>(GetParam()); i < keys.size(); i += kTraceShards) {
    const TraceKey& k = keys[i];
    const auto row = table.find(k);
    if (row == table.end()) continue;  // reported by TheTableHoldsEveryScriptInBothDraws
    const std::string now = trace_digest(k.first, k.second == "high");
    if (now != row->second) {
      changed << "  Level_" << k.first << " " << k.second << ": table " << row->second << ", now " << now
              << "\n";
    }
  }
  if (!changed.str().empty())
    ADD_FAILURE() << "these traces differ from the table:\n" << changed.str() << kRegenerate;
}

INSTANTIATE_TEST_SUITE_P(Shards, GoldenTraceShard, ::testing::Range(0, kTraceShards));

}  // namespace
