/*
 * Exercises the desktop platform services and their replacement by fakes. Tests that need services
 * take the Platform system from a fresh World, and LogCapture becomes the log's sink so that
 * messages can be counted and searched. The last test compares the device clock with the C
 * library's local time.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/desktop.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

struct LogCapture {
  std::vector<std::pair<LogLevel, std::string>> lines;
  explicit LogCapture(World& w) {
    // The vibration message arrives at debug level, so a higher minimum would filter it out and
    // upset the line counts.
    w.log().set_min_level(LogLevel::debug);
    w.log().set_sink([this](LogLevel l, std::string_view s) { lines.emplace_back(l, std::string(s)); });
  }
};

TEST(Platform, DesktopServicesLogWhatTheyCannotDo) {
  World world;
  LogCapture log(world);
  Platform& p = world.system<Platform>();
  p.vibration().vibrate(55);
  p.share().share("Zandoro", "hello");  // no video subsystem in this test
  p.addresses().open("https://example.invalid/");
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].first, LogLevel::debug);
  EXPECT_NE(log.lines[0].second.find("55 ms"), std::string::npos);
  EXPECT_NE(log.lines[1].second.find("no display"), std::string::npos);
  EXPECT_NE(log.lines[2].second.find("not opened"), std::string::npos);
  EXPECT_EQ(p.share().notice(), "") << "nothing to tell the player when nothing was shared";
}

TEST(Platform, ShareOnADesktopPutsTheTextOnTheClipboard) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  {
    // The inner scope destroys the world before the video subsystem is shut down.
    World world;
    LogCapture log(world);
    world.system<Platform>().share().share("Zandoro", "Take a look\n \n https://example.invalid/");
    char* got = SDL_GetClipboardText();
    EXPECT_STREQ(got, "Take a look\n \n https://example.invalid/");
    SDL_free(got);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("clipboard"), std::string::npos);
    EXPECT_EQ(world.system<Platform>().share().notice(), "Link copied");
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct CountingVibration : VibrationService {
  std::vector<std::int64_t> calls;
  void vibrate(std::int64_t ms) override { calls.push_back(ms); }
};

TEST(Platform, ServicesCanBeReplaced) {
  World world;
  auto fake = std::make_unique<CountingVibration>();
  // Taken before the move: the platform owns the fake afterwards, and the test reads the recorded
  // calls through this reference.
  CountingVibration& v = *fake;
  world.system<Platform>().set_vibration(std::move(fake));
  const LocalDateTime start{std::chrono::seconds(100)};
  auto clock = std::make_shared<ManualLocalClock>(start);
  world.system<Platform>().set_clock(clock);
  world.system<Platform>().vibration().vibrate(30);
  clock->advance(2.5);
  EXPECT_EQ(v.calls, std::vector<std::int64_t>{30});
  EXPECT_DOUBLE_EQ(seconds_between(start, world.system<Platform>().clock().now()), 2.5);
}

TEST(Platform, DeviceClockIsLocalTime) {
  const LocalDateTime now = DeviceLocalClock().now();
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // Both sides count local wall time from the epoch: at UTC+1, tm_gmtoff adds 3600 to t. The
  // tolerance covers the two separate clock reads and the fraction that time() drops.
  EXPECT_NEAR(seconds_between(LocalDateTime{}, now), static_cast<double>(t) + local.tm_gmtoff, 2.0);
}

}  // namespace
