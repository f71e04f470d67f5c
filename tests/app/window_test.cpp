// The program's window commands, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/image.h"
#include "support/temp_dir.h"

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
  const auto err_file =
      std::filesystem::path(::testing::TempDir()) /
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

// With no display and no runtime folder, the first line the user reads is the game's own: nothing
// of the libraries' search for a display comes before it.
TEST(Window, WithNoDisplayOrRuntimeFolderTheGamesMessageComesFirst) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const WindowRun r =
      run_window("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER", "");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err.rfind("zandoro: cannot open the game window", 0), 0u) << r.err;
}

// A script for the window is read before the window opens: a missing or malformed one is a usage
// error, said with its line, whether or not there is a display.
TEST(Window, ABadScriptIsRefusedBeforeTheWindowOpens) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  const WindowRun missing = run_window("SDL_VIDEODRIVER=dummy", "--script /nonexistent-dir/script.txt");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot read the script /nonexistent-dir/script.txt"), std::string::npos)
      << missing.err;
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

// Xvfb offers no direct rendering, so OpenGL there would be a software rasteriser: the window draws
// with SDL's software renderer into its own frame buffer instead. A render driver the user names stands.
TEST(Window, WithoutDirectRenderingTheWindowDrawsInSoftware) {
  if (program().empty()) GTEST_SKIP() << "ZANDORO_BIN is not set";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // A folder of this run's own: a game running on the same folder would refuse to start.
  const TempDir saves("zandoro-window");
  const std::filesystem::path& prefs = saves.path;
  const struct {
    const char* env;
    const char* said;
  } cases[] = {
      {"env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER", "drawing with SDL's software renderer"},
      {"env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER=opengl", "render driver set by SDL_RENDER_DRIVER: opengl"},
  };
  for (const auto& c : cases) {
    // The window closes on the interrupt as on a click of its close button. The display's own
    // libraries (D-Bus, Mesa) keep allocations to the end: leak checks would report theirs, not ours.
    const WindowRun r = run_window(
        std::string(c.env) +
            " ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a timeout --preserve-status -s INT 2",
        "--prefs '" + prefs.string() + "'");
    EXPECT_EQ(r.code, 0) << c.env << "\n" << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.env << "\n" << r.err;
  }
}
