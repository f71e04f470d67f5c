// The program's window commands, run as a user runs them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/image.h"

namespace {

std::string program() {
  const char* bin = std::getenv("ZANDORO_BIN");
  return bin ? bin : "";
}

struct WindowRun {
  int code = -1;
  std::string err;
};

// Runs the program with `args` (and environment assignments in front), capturing standard error.
WindowRun run_window(const std::string& env, const std::string& args) {
  const auto err_file = std::filesystem::path(::testing::TempDir()) /
                        (std::string("zandoro_err_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::string cmd = env + " '" + program() + "' " + args + " 2>'" + err_file.string() + "'";
  const int status = std::system(cmd.c_str());
  WindowRun r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err_file);
  std::stringstream ss;
  ss << in.rdbuf();
  r.err = ss.str();
  return r;
}

TEST(Window, WithNoDisplayExitsWithCode2AndSaysWhatToDo) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  for (const char* driver : {"dummy", "offscreen"}) {
    const WindowRun r = run_window(std::string("SDL_VIDEODRIVER=") + driver, "");
    EXPECT_EQ(r.code, 2) << driver;
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("zandoro run --script FILE"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("zandoro --screenshot FILE --frames N"), std::string::npos) << r.err;
  }
}

// A script for the window is read before the window opens: a missing or malformed one is a usage
// error, said with its line, whether or not there is a display.
TEST(Window, ABadScriptIsRefusedBeforeTheWindowOpens) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const WindowRun missing = run_window("SDL_VIDEODRIVER=dummy", "--script /nonexistent-dir/script.txt");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot read the script /nonexistent-dir/script.txt"), std::string::npos) << missing.err;
  const auto file = std::filesystem::path(::testing::TempDir()) / "zandoro_window_script.txt";
  std::ofstream(file) << "at 0 tap startFirstLevel\nat 1 fly 2\n";
  const WindowRun bad = run_window("SDL_VIDEODRIVER=dummy", "--script '" + file.string() + "'");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find(":2: unknown command \"fly\""), std::string::npos) << bad.err;
}

TEST(Window, ScreenshotWritesTheSceneToAPortraitPng) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const auto file = std::filesystem::path(::testing::TempDir()) / "zandoro_screenshot_cmd.png";
  std::filesystem::remove(file);
  const WindowRun r = run_window("", "--screenshot '" + file.string() + "' --frames 5");
  ASSERT_EQ(r.code, 0) << r.err;
  engine::Image img;
  std::string error;
  ASSERT_TRUE(engine::load_png(file.string(), img, error)) << error;
  EXPECT_EQ(img.width, 540);
  EXPECT_EQ(img.height, 960);
  // Not an empty frame: the picture has more than one colour.
  int differing = 0;
  for (int y = 0; y < img.height; y += 8) {
    for (int x = 0; x < img.width; x += 8) differing += !(img.at(x, y) == img.at(0, img.height / 2));
  }
  EXPECT_GT(differing, 100);
}

TEST(Window, ScreenshotToAnUnwritablePlaceFailsWithAMessage) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const WindowRun r = run_window("", "--screenshot /nonexistent-dir/shot.png --frames 1");
  EXPECT_EQ(r.code, 2) << "a user's error, like every other";
  EXPECT_NE(r.err.find("/nonexistent-dir/shot.png"), std::string::npos) << r.err;
}

}  // namespace
