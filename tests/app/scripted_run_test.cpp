// `zandoro run --script FILE`, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 unless the program exits normally.
struct ScriptRun {
  int code = -1;
  std::vector<std::string> lines;  // standard output
  std::string err;
};

// Names the file after the running test, so tests do not share files, but two runs within one test
// do.
fs::path run_temp(const std::string& name) {
  return fs::path(::testing::TempDir()) /
         (std::string("zandoro_run_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
          "_" + name);
}

// The arguments reach the shell unquoted, so callers quote any path in them. Output is read into
// the result before returning, because the next run in the same test overwrites the files.
ScriptRun run_script(const std::string& script, const std::string& args = "") {
  const char* bin = std::getenv("ZANDORO_BIN");
  const fs::path file = run_temp("script.txt"), out = run_temp("out.txt"), err = run_temp("err.txt");
  std::ofstream(file) << script;
  const std::string cmd = "'" + std::string(bin) + "' run --script '" + file.string() + "' " + args + " >'" +
                          out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(cmd.c_str());
  ScriptRun r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream o(out);
  for (std::string l; std::getline(o, l);) r.lines.push_back(l);
  std::stringstream e;
  e << std::ifstream(err).rdbuf();
  r.err = e.str();
  return r;
}

class ScriptedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, and run_script builds a string from this
    // variable without checking it for null.
    if (!std::getenv("ZANDORO_BIN")) GTEST_SKIP() << "ZANDORO_BIN is not set";
  }
};

TEST_F(ScriptedRun, AMalformedLineIsReportedWithItsNumberAndNothingRuns) {
  const ScriptRun r = run_script("at 0.5 tap startFirstLevel\n# fine\nat 1 jump 3\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(":3:"), std::string::npos) << r.err;
  // The first line is a valid tap, yet nothing is printed: the whole script is parsed before the
  // first frame runs.
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(ScriptedRun, PrintsWhatChangedOncePerFrameInWhichSomethingDid) {
  const fs::path prefs = run_temp("prefs");
  // Settings saved by an earlier run would otherwise carry over into this one, and the check for
  // "muted" could pass on an old file.
  fs::remove_all(prefs);
  const ScriptRun r = run_script(
      "at 0.5 tap From_StartPannel_to_SettingsPannel\n"
      "at 1 tap Mute\n"
      "at 1.5 tap From_SettingsPannel_to_StartPannel\n"
      "at 2 key P\n"
      "at 2.5 tap startFirstLevel\n"
      "at 3 end\n",
      "--seed 7 --prefs '" + prefs.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  // Three seconds are about 180 frames but give five records: the first frame, then the changes
  // from the commands at 0.5, 1.5, 2 and 2.5 s. Mute at 1 s changes none of the printed values, so
  // it prints nothing and is checked in the saved file instead.
  ASSERT_EQ(r.lines.size(), 5u);
  EXPECT_EQ(
      r.lines[0],
      R"({"frame":1,"t":0.0166667,"screens":["MainPannel"],"Score":0,"Coins":0,"Level":0,"knife":0,"fruit":0})");
  EXPECT_NE(r.lines[1].find(R"("screens":["SettingsPannel"])"), std::string::npos) << r.lines[1];
  EXPECT_NE(r.lines[2].find(R"("screens":["MainPannel"])"), std::string::npos) << r.lines[2];
  // Key P moves the level from 0 to 299 while the start screen is up.
  EXPECT_NE(r.lines[3].find(R"("Level":299)"), std::string::npos) << r.lines[3];
  EXPECT_NE(r.lines[4].find(R"("screens":[],)"), std::string::npos) << r.lines[4];
  EXPECT_NE(r.lines[4].find(R"("knife":1)"), std::string::npos) << r.lines[4];
  // The settings went to the store that was asked for.
  std::stringstream saved;
  saved << std::ifstream(prefs / "prefs.json").rdbuf();
  EXPECT_NE(saved.str().find("\"muted\""), std::string::npos) << saved.str();
}

TEST_F(ScriptedRun, ScreenshotsGoToTheShotsDirectory) {
  const fs::path shots = run_temp("shots");
  // Clearing the directory makes sure that the picture read below comes from this run.
  fs::remove_all(shots);
  // The script has no end command, and the run still finishes with code 0. The name "start"
  // becomes start.png in the given directory.
  const ScriptRun r = run_script("at 0.2 screenshot start\n", "--shots '" + shots.string() + "'");
  ASSERT_EQ(r.code, 0) << r.err;
  engine::Image img;
  std::string error;
  ASSERT_TRUE(engine::load_png((shots / "start.png").string(), img, error)) << error;
  EXPECT_EQ(img.width, 540);
  EXPECT_EQ(img.height, 960);
  EXPECT_EQ(run_script("at 0.2 screenshot start\n").code, 2) << "a screenshot needs --shots";
}

// A replay picks its level without the player's save: the start screen offers the level asked for,
// and nothing is written anywhere. A level outside the slots is a usage error.
TEST_F(ScriptedRun, LevelMakesThatLevelTheCurrentOne) {
  const ScriptRun r = run_script("at 0.1 end\n", "--level 7 --draw high");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_FALSE(r.lines.empty());
  // The printed level counts from 0, so --level 7 shows as 6. The comma in the pattern keeps 60 to
  // 69 from matching.
  EXPECT_NE(r.lines[0].find(R"("Level":6,)"), std::string::npos) << r.lines[0];
  for (const char* bad : {"--level 0", "--level 302", "--draw middle"}) {
    const ScriptRun e = run_script("at 0.1 end\n", bad);
    EXPECT_EQ(e.code, 2) << bad;
  }
}

TEST_F(ScriptedRun, TappingAnObjectThatIsNotInTheSceneFails) {
  // The line is well formed, so the parser has nothing to refuse; the failure comes from the
  // scene, yet it gives the same code 2 as a malformed script.
  const ScriptRun r = run_script("at 0.1 tap noSuchButton\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("noSuchButton"), std::string::npos) << r.err;
}

}  // namespace
