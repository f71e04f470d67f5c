// The game's screens and the moves between them, played on the real scene with synthetic input.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/tween_system.h"
#include "support/game_scene.h"

namespace {

using test::GameScene;

const char* const backgrounds[] = {"BackGround_1", "BackGround_2", "BackGround_3", "BackGround_4",
                                   "BackGround_5", "BackGround_6", "BackGround_7"};

int shown_backgrounds(GameScene& s) {
  int n = 0;
  for (const char* b : backgrounds) n += s.shown(b);
  return n;
}

// Plays the saved level until its level-complete screen is up with its buttons.
void win_level(GameScene& s) {
  s.world.step_frame();
  s.tap("startFirstLevel");
  if (s.count("fruit") > 0) {
    s.shot(s.count("fruit"));
  } else {
    s.in_frame([&] { s.r().ChekFruits(); });  // a slot whose level is not built yet has no fruit
  }
  s.frames_until([&] { return s.shown("nextButton"); });
  ASSERT_TRUE(s.shown("nextButton"));
}

TEST(ScreenMachine, AFreshInstallStartsOnTheStartScreenAndPlayLoadsSlotZeroWithBladeOne) {
  GameScene s;
  s.world.step_frame();
  EXPECT_TRUE(s.shown("MainPannel"));
  EXPECT_EQ(s.text("Level_text"), "Level 1");
  EXPECT_EQ(s.text("Score_text"), "0");
  EXPECT_EQ(s.text("Coins_text"), "0");
  EXPECT_EQ(shown_backgrounds(s), 0);

  s.tap("startFirstLevel");
  EXPECT_FALSE(s.shown("MainPannel"));
  EXPECT_TRUE(s.shown("GPbackButton"));
  ASSERT_EQ(s.count("knife"), 1u);
  EXPECT_EQ(s.world.find_first_with_tag("knife")->name(), "knife_1");
  ASSERT_NE(s.world.find_first_with_tag("level"), nullptr);
  EXPECT_EQ(s.world.find_first_with_tag("level")->name(), s.r().Levels[0]->name);
  EXPECT_GT(s.count("fruit"), 0u);
  EXPECT_EQ(shown_backgrounds(s), 1);
}

TEST(ScreenMachine, PanelSwitchesBetweenStartShopAndSettings) {
  GameScene s;
  s.world.step_frame();
  s.tap("From_StartPannel_to_SettingsPannel");
  EXPECT_TRUE(s.shown("SettingsPannel"));
  EXPECT_FALSE(s.shown("MainPannel"));
  s.tap("From_SettingsPannel_to_StartPannel");
  EXPECT_TRUE(s.shown("MainPannel"));
  EXPECT_FALSE(s.shown("SettingsPannel"));

  s.world.run_for(0.6);  // the small buttons come in after 0.5 s
  s.tap("knifeButton");
  EXPECT_TRUE(s.shown("KnifesPannel"));
  EXPECT_FALSE(s.shown("MainPannel"));
  s.r().SetBackGround();  // as the shop does when shown
  s.tap("From_KnifesPannel_to_StartPannel");
  EXPECT_TRUE(s.shown("MainPannel"));
  EXPECT_FALSE(s.shown("KnifesPannel"));
  EXPECT_EQ(shown_backgrounds(s), 0);
  // Each switch clicked.
  int clicks = 0;
  for (const std::string& c : s.sounds()) clicks += c == "click";
  EXPECT_EQ(clicks, 4);
}

TEST(ScreenMachine, LevelCompleteTimelineCreditsAtOnceAndCountsDownOnePointPerWait) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  const std::size_t fruits = s.count("fruit");
  const int points = static_cast<int>(fruits * (fruits + 1) / 2);
  s.shot(fruits);
  EXPECT_EQ(s.r().Score, points);
  EXPECT_TRUE(s.shown("GPbackButton")) << "the check waits 0.01 s: not in the frame of the burst";
  // The check runs in the next frame and stops the respawn routine at once.
  s.world.step_frame();
  EXPECT_FALSE(s.shown("GPbackButton"));
  s.world.destroy(*s.world.find_first_with_tag("knife"));
  s.world.step_frames(10);
  EXPECT_EQ(s.count("knife"), 0u) << "no blade is placed once the level is complete";

  // 1.25 s after the check (75 frames) the screen shows, the level goes and the coins are credited.
  const int after_check = 10 + s.frames_until([&] { return s.shown("LevelCompletePannel"); });
  EXPECT_EQ(after_check, 75);
  EXPECT_EQ(s.world.find_first_with_tag("level"), nullptr);
  EXPECT_EQ(GameData::Coins(), points);
  EXPECT_EQ(s.text("Coins_text"), "0") << "the old balance shows until the count-down is over";
  EXPECT_FALSE(s.shown("nextButton"));
  EXPECT_FALSE(s.shown("BackButtonOfLevelCompletePannel"));
  EXPECT_EQ(s.last_sound(), "arrowInGoal");

  // One point per 0.01 s wait (one frame each at 60 frames a second), after a first wait of 0.01 s.
  for (int k = points - 1; k >= 0; --k) {
    s.world.step_frame();
    ASSERT_EQ(s.r().Score, k);
    ASSERT_EQ(s.text("Score_text"), std::to_string(k));
  }
  // 0.5 s later the coin display updates; 0.8 s after that the buttons come.
  const int coins_after = s.frames_until([&] { return s.text("Coins_text") != "0"; });
  EXPECT_EQ(coins_after, 31);  // the last point's wait, then 30 frames of 0.5 s
  EXPECT_EQ(s.text("Coins_text"), std::to_string(points));
  EXPECT_EQ(s.last_sound(), "coins");
  EXPECT_EQ(s.frames_until([&] { return s.shown("nextButton"); }), 48);
  EXPECT_TRUE(s.shown("weaponButtonLCP"));
  EXPECT_TRUE(s.shown("BackButtonOfLevelCompletePannel"));
}

TEST(ScreenMachine, NextGoesOnToTheFollowingSlot) {
  GameScene s;
  win_level(s);
  s.tap("nextButton");
  EXPECT_EQ(GameData::Level(), 1);
  EXPECT_EQ(s.text("Level_text"), "Level 2");
  EXPECT_FALSE(s.shown("LevelCompletePannel"));
  EXPECT_EQ(s.world.find_first_with_tag("level")->name(), s.r().Levels[1]->name);
  EXPECT_EQ(s.count("knife"), 1u);
}

// A level's points never wrap the saved coins past the largest 32-bit integer: they stop there.
TEST(ScreenMachine, CoinsHoldAtTheirMaximum) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  GameScene s({{"Coins", most - 2}});
  win_level(s);
  EXPECT_EQ(GameData::Coins(), most);
  EXPECT_EQ(s.text("Coins_text"), std::to_string(most));
}

TEST(ScreenMachine, BackFromLevelCompleteOffersTheSameLevelAgainAndWinningItPaysAgain) {
  GameScene again({{"Level", 4}});
  win_level(again);
  const int first = GameData::Coins();
  again.tap("BackButtonOfLevelCompletePannel");
  EXPECT_TRUE(again.shown("MainPannel"));
  EXPECT_EQ(GameData::Level(), 4);
  EXPECT_EQ(shown_backgrounds(again), 0);
  win_level(again);
  EXPECT_EQ(GameData::Coins(), 2 * first);
}

// The slot after 299 is 300, the last (level 301); only the one after 300 wraps to 0.
TEST(ScreenMachine, SlotThreeHundredWrapsToZeroByNextAndByTheShopButton) {
  struct Case {
    int slot;
    const char* button;
    int next;
    const char* screen;  // shown after the press
  };
  // clang-format off
  const Case cases[] = {
      {299, "nextButton",      300, nullptr},
      {299, "weaponButtonLCP", 300, "KnifesPannel"},
      {300, "nextButton",      0,   "MainPannel"},
      {300, "weaponButtonLCP", 0,   "KnifesPannel"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", " << c.button);
    GameScene s({{"Level", c.slot}});
    win_level(s);
    s.tap(c.button);
    EXPECT_EQ(GameData::Level(), c.next);
    EXPECT_EQ(s.text("Level_text"), "Level " + std::to_string(c.next + 1));
    EXPECT_FALSE(s.shown("LevelCompletePannel"));
    if (c.screen) {
      EXPECT_TRUE(s.shown(c.screen));
      EXPECT_EQ(s.world.find_first_with_tag("level"), nullptr);
      if (std::string(c.screen) == "MainPannel") {
        EXPECT_EQ(shown_backgrounds(s), 0);
      }
    } else {
      ASSERT_NE(s.world.find_first_with_tag("level"), nullptr);
      EXPECT_EQ(s.world.find_first_with_tag("level")->name(), s.r().Levels[300]->name);
      EXPECT_FALSE(s.shown("MainPannel"));
      EXPECT_EQ(s.count("knife"), 1u);
    }
  }
}

// The interstitial request draws its number only from slot 15 on; the shown card tells that it
// was made (the ad is loaded and the clock is past the interval).
TEST(ScreenMachine, NextAsksForAnInterstitialOnlyFromSlotFifteenAndBelowThreeTenths) {
  struct Case {
    int slot;
    float draw;
    bool ad;
  } cases[] = {{14, 0.0f, false}, {15, 0.29f, true}, {15, 0.3f, false}, {200, 0.1f, true}};
  for (const Case& c : cases) {
    GameScene s({{"Level", c.slot}});
    s.world.run_for(3);  // the stand-in SDK starts and loads an interstitial
    win_level(s);
    s.world.run_for(0.5);  // the target's shake draws random numbers until it ends
    s.clock->advance(61);
    s.world.random().script(c.draw);
    s.tap("nextButton");
    s.world.step_frames(3);
    EXPECT_EQ(s.shown("AdCard"), c.ad) << "slot " << c.slot << " draw " << c.draw;
  }
}

TEST(ScreenMachine, AMissShowsTheFlashThenTheGameOverScreenAfterThreeQuartersOfASecond) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.in_frame([&] { s.decide(0); });
  EXPECT_TRUE(s.shown("missfon"));
  EXPECT_FALSE(s.shown("GPbackButton"));
  EXPECT_EQ(s.count("knife"), 0u);
  EXPECT_EQ(s.frames_until([&] { return s.last_sound() == "miss"; }), 9);    // 0.15 s
  EXPECT_EQ(s.frames_until([&] { return s.shown("GameOverPannel"); }), 36);  // 0.6 s more
  EXPECT_FALSE(s.shown("missfon"));
  EXPECT_NE(s.world.find_first_with_tag("level"), nullptr) << "the level lives on behind the screen";
}

TEST(ScreenMachine, ABombShowsTheFlashOnlyBetweenSixTenthsAndOnePointTwoSeconds) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.r().isBomb = true;
  s.in_frame([&] { s.decide(1); });
  EXPECT_FALSE(s.r().isBomb);
  EXPECT_FALSE(s.shown("missfon"));
  EXPECT_EQ(s.frames_until([&] { return s.shown("missfon"); }), 36);
  EXPECT_EQ(s.frames_until([&] { return s.shown("GameOverPannel"); }), 36);
  EXPECT_FALSE(s.shown("missfon"));
  for (const std::string& c : s.sounds()) EXPECT_NE(c, "miss");
}

TEST(ScreenMachine, ContinueIsRefusedWithFortyNineCoinsOrNoFruitAndAcceptedWithFiftyAndAFruit) {
  struct Case {
    int coins;
    bool fruit_left;
    bool accepted;
  } cases[] = {{49, true, false}, {50, false, false}, {50, true, true}, {120, true, true}};
  for (const Case& c : cases) {
    GameScene s({{"Coins", c.coins}});
    s.world.step_frame();
    s.tap("startFirstLevel");
    s.shot(c.fruit_left ? 2 : s.count("fruit"));  // 3 points
    if (!c.fruit_left) s.r().isBomb = true;       // the shot that cleared the level touched a bomb
    s.in_frame([&] { s.decide(c.fruit_left ? 0 : 1); });
    s.frames_until([&] { return s.shown("GameOverPannel"); });
    ASSERT_TRUE(s.shown("GameOverPannel"));
    const std::size_t before = s.sound_count();
    s.tap("GOPcontinueButton");
    EXPECT_EQ(s.shown("GameOverPannel"), !c.accepted) << c.coins;
    EXPECT_EQ(GameData::Coins(), c.accepted ? c.coins - 50 : c.coins);
    EXPECT_EQ(s.text("Coins_text"), std::to_string(GameData::Coins()));
    ASSERT_GT(s.sound_count(), before);
    EXPECT_EQ(s.last_sound(), c.accepted ? "click" : "negativButtonClick");
    if (c.accepted) {
      EXPECT_EQ(s.r().Score, 3) << "a continue keeps the points";
      s.world.step_frames(4);
      EXPECT_EQ(s.count("knife"), 1u);
    }
  }
}

TEST(ScreenMachine, AContinuedAttemptCountsItsEarlierPointsWhenTheLevelIsWon) {
  GameScene s({{"Coins", 50}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.shot(3);  // 6 points
  s.in_frame([&] { s.decide(0); });
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  s.tap("GOPcontinueButton");
  const std::size_t left = s.count("fruit");
  s.shot(left);
  s.frames_until([&] { return s.shown("nextButton"); });
  EXPECT_EQ(GameData::Coins(), static_cast<int>(6 + left * (left + 1) / 2));
}

TEST(ScreenMachine, RestartLoadsAFreshTemplateOfTheSameSlotAndLosesThePoints) {
  GameScene s({{"Level", 3}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  const std::size_t full = s.count("fruit");
  const engine::ObjectId old_level = s.world.find_first_with_tag("level")->id();
  s.shot(2);
  s.in_frame([&] { s.decide(0); });
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  s.tap("GOPrestartButton");
  EXPECT_FALSE(s.shown("GameOverPannel"));
  EXPECT_EQ(s.world.get(old_level), nullptr);
  EXPECT_EQ(s.count("fruit"), full);
  int roots = 0;
  for (engine::GameObject* g : s.world.find_with_tag("level")) roots += g->parent() == nullptr;
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(s.r().Score, 0);
  EXPECT_EQ(s.text("Score_text"), "0");
  EXPECT_EQ(GameData::Level(), 3);
  EXPECT_EQ(s.count("knife"), 1u);
}

TEST(ScreenMachine, GameOverBackAndQuitScreenBackReturnToTheStartScreen) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.in_frame([&] { s.decide(0); });
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  s.tap("GOPbackButton");
  EXPECT_TRUE(s.shown("MainPannel"));
  EXPECT_FALSE(s.shown("GameOverPannel"));
  EXPECT_EQ(s.world.find_first_with_tag("level"), nullptr);

  s.tap("startFirstLevel");
  s.shot(1);
  s.tap("GPbackButton");
  EXPECT_TRUE(s.shown("QuitPannel"));
  EXPECT_EQ(s.count("knife"), 0u);
  EXPECT_FALSE(s.shown("QP_QuitButton")) << "the buttons come after 0.35 s";
  EXPECT_EQ(s.frames_until([&] { return s.shown("QP_QuitButton"); }), 21);
  EXPECT_TRUE(s.shown("QP_ResumeButton"));
  s.tap("QP_QuitButton");
  EXPECT_TRUE(s.shown("MainPannel"));
  EXPECT_FALSE(s.shown("QuitPannel"));
  EXPECT_EQ(s.r().Score, 0);
  EXPECT_EQ(s.text("Score_text"), "0");
}

TEST(ScreenMachine, ResumeKeepsTheTemplateAndTheScoreAndPlacesANewBlade) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.shot(2);
  const std::size_t left = s.count("fruit");
  s.tap("GPbackButton");
  s.world.run_for(0.4);
  s.tap("QP_ResumeButton");
  EXPECT_FALSE(s.shown("QuitPannel"));
  EXPECT_EQ(s.r().Score, 3);
  EXPECT_EQ(s.count("fruit"), left);
  s.world.step_frames(3);
  EXPECT_EQ(s.count("knife"), 1u);
}

TEST(ScreenMachine, BackWithinTheFruitCheckLeavesALevelWithoutFruitWhoseContinueIsRefused) {
  GameScene s({{"Coins", 100}});
  s.world.step_frame();
  s.tap("startFirstLevel");
  // The last fruit bursts and the back button is pressed in the same frame, before the check.
  s.in_frame([&] {
    s.burst_all();
    s.r().ShowQuitPannel();
  });
  s.world.run_for(2);
  EXPECT_FALSE(s.shown("LevelCompletePannel"));
  EXPECT_NE(s.world.find_first_with_tag("level"), nullptr);
  s.r().Resume();
  s.world.step_frames(3);
  EXPECT_EQ(s.count("fruit"), 0u);
  EXPECT_EQ(s.count("knife"), 1u);
  s.in_frame([&] { s.decide(0); });
  s.frames_until([&] { return s.shown("GameOverPannel"); });
  s.tap("GOPcontinueButton");
  EXPECT_TRUE(s.shown("GameOverPannel"));
  EXPECT_EQ(GameData::Coins(), 100);
}

// The screens leave a bomb mark alone; the next blade's release clears it, so that it never decides
// a shot that did not touch the bomb (BladeDecision tests in blade_shot_test.cpp).
TEST(ScreenMachine, ABombMarkIsLeftAloneByTheQuitScreen) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.r().isBomb = true;  // touched by a blade that the quit screen then removes
  s.tap("GPbackButton");
  s.world.run_for(0.4);
  s.tap("QP_ResumeButton");
  EXPECT_TRUE(s.r().isBomb);
}

TEST(ScreenMachine, TheLastFruitAndABombInOneShotEndInAGameOverWithoutCredit) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  s.r().isBomb = true;
  s.shot(s.count("fruit"));
  s.world.run_for(0.3);
  s.in_frame([&] { s.decide(1); });
  s.world.run_for(2);
  EXPECT_TRUE(s.shown("GameOverPannel"));
  EXPECT_FALSE(s.shown("LevelCompletePannel"));
  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_NE(s.world.find_first_with_tag("level"), nullptr);
}

TEST(ScreenMachine, DeveloperKeysSetTheSlotAndTheTextWaitsForTheNextRefresh) {
  GameScene s;
  s.world.step_frame();
  const struct {
    engine::Key key;
    int slot;
  } keys[] = {{engine::Key::O, 52}, {engine::Key::I, 237}, {engine::Key::P, 299}};
  for (auto k : keys) {
    s.world.input().push_key_down(k.key);
    s.world.step_frame();
    EXPECT_EQ(GameData::Level(), k.slot);
  }
  EXPECT_EQ(s.text("Level_text"), "Level 1");
  s.tap("startFirstLevel");
  EXPECT_EQ(s.world.find_first_with_tag("level")->name(), s.r().Levels[299]->name);
}

// ---------------------------------------------------------------- the sequences' animations

// A tween that a sequence started: the frame, counted from the sequence's start, and its arguments.
struct Tweened {
  int frame;
  std::string caller, object;
  engine::Vec3 v;
  float time, delay;
  std::optional<engine::Ease> ease;
  friend bool operator==(const Tweened&, const Tweened&) = default;
};
std::ostream& operator<<(std::ostream& o, const Tweened& t) {
  return o << "{" << t.frame << ", " << t.caller << ", " << t.object << ", (" << t.v.x << ", " << t.v.y
           << ", " << t.v.z << "), " << t.time << ", " << t.delay
           << (t.ease ? ", ease " + std::to_string(static_cast<int>(*t.ease)) : "") << "}";
}

// Every tween request on the named objects, from now on.
struct Tweens {
  std::vector<Tweened> seen;
  std::uint64_t start;
  Tweens(GameScene& s, std::set<std::string> names) : start(s.world.clock().frame() + 1) {
    s.world.system<engine::TweenSystem>().set_observer(
        [this, &s, names = std::move(names)](const engine::TweenRequest& r) {
          engine::GameObject* g = s.world.get(r.object);
          if (!g || !names.count(g->name())) return;
          seen.push_back({static_cast<int>(s.world.clock().frame() - start), std::string(r.caller), g->name(),
                          r.vector, r.time, r.delay, r.ease});
        });
  }
};

// The punches of a screen's buttons in one frame, each with its delay.
void punches(std::vector<Tweened>& out, int frame,
             std::initializer_list<std::pair<const char*, float>> buttons) {
  for (const auto& [name, delay] : buttons)
    out.push_back({frame, "PunchScale", name, {0.2f, 0.2f, 0}, 1, delay, std::nullopt});
}

// Each sequence starts its animations on their frames (at 60 a second), with their arguments, and
// repeats its button punches every 4 s: not a frame sooner or later.
TEST(ScreenMachine, EachSequenceAnimatesOnItsFrames) {
  {
    SCOPED_TRACE("level complete");
    GameScene s;
    s.world.step_frame();
    s.tap("startFirstLevel");
    const int fruits = static_cast<int>(s.count("fruit"));
    const int points = fruits * (fruits + 1) / 2;
    s.shot(static_cast<std::size_t>(fruits));
    Tweens t(s, {"target", "apple_half_1", "apple_half_2", "apple_half_3", "CoinsObject", "nextButton",
                 "weaponButtonLCP"});
    s.world.step_frames(500 + points);  // frame 0: the fruit check
    const int shown = 75;               // 1.25 s
    const int coins = shown + 1 + points + 30;
    const int buttons = coins + 48;
    const auto bounce = engine::Ease::out_bounce;
    std::vector<Tweened> want{
        {shown, "ShakeScale", "target", {0.002f, 0.002f, 1}, 1.5f, 0, std::nullopt},
        {shown, "RotateFrom", "apple_half_1", {0, 0, -48}, 1.05f, 0, bounce},
        {shown, "RotateFrom", "apple_half_2", {0, 0, 37}, 1.05f, 0, bounce},
        {shown, "RotateFrom", "apple_half_3", {0, 0, -34}, 1.05f, 0, bounce},
        {coins, "PunchScale", "CoinsObject", {0.25f, 0.25f, 0}, 0.75f, 0, std::nullopt},
    };
    for (int loop : {buttons, buttons + 240})
      punches(want, loop, {{"nextButton", 0}, {"weaponButtonLCP", 0.25f}});
    EXPECT_EQ(t.seen, want);
  }
  {
    SCOPED_TRACE("game over");
    GameScene s;
    s.world.step_frame();
    s.tap("startFirstLevel");
    Tweens t(s, {"GOPrestartButton", "GOPcontinueButton", "GOPbackButton"});
    s.in_frame([&] { s.decide(0); });  // frame 0
    s.world.step_frames(500);
    const int first = 45 + 30;  // the screen at 0.75 s, the first punches 0.5 s later
    std::vector<Tweened> want;
    for (int loop : {first, first + 240})
      punches(want, loop, {{"GOPrestartButton", 0}, {"GOPcontinueButton", 0.5f}, {"GOPbackButton", 0.25f}});
    EXPECT_EQ(t.seen, want);
  }
  {
    SCOPED_TRACE("quit screen");
    GameScene s;
    s.world.step_frame();
    s.tap("startFirstLevel");
    Tweens t(s, {"QP_QuitButton", "QP_ResumeButton"});
    s.in_frame([&] { s.r().ShowQuitPannel(); });  // frame 0
    s.world.step_frames(700);
    const int first = 21, loop = first + 300;  // 0.35 s, then 5 s
    std::vector<Tweened> want;
    punches(want, first, {{"QP_QuitButton", 0}, {"QP_ResumeButton", 0}});
    for (int at : {loop, loop + 240}) punches(want, at, {{"QP_QuitButton", 0}, {"QP_ResumeButton", 0.5f}});
    EXPECT_EQ(t.seen, want);
  }
}

// The count-down waits once per point, none for a score of 0: the coin punch comes 0.51 s plus one
// frame per point after the screen, and the score never goes below 0.
TEST(ScreenMachine, TheCountDownWaitsOncePerPointAndNotAtAllForNone) {
  for (int points : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << points << " points");
    GameScene s;
    s.world.step_frame();
    s.tap("startFirstLevel");
    s.r().Score = points;
    Tweens t(s, {"CoinsObject"});
    s.in_frame([&] { s.r().ShowLevelCompletePannel(); });  // frame 0
    int lowest = points;
    for (int k = 0; k < 200; ++k) {
      s.world.step_frame();
      lowest = std::min(lowest, s.r().Score);
    }
    EXPECT_EQ(lowest, 0);
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].frame, 75 + 1 + points + 30);
    EXPECT_EQ(GameData::Coins(), points);
  }
}

// One background of the seven, the first and the last alike.
TEST(ScreenMachine, ABackgroundIsDrawnFromAllSeven) {
  struct Case {
    float draw;
    const char* shown;
  };
  for (const Case& c : {Case{0.0f, "BackGround_1"}, Case{0.14f, "BackGround_1"}, Case{0.15f, "BackGround_2"},
                        Case{0.999f, "BackGround_7"}}) {
    SCOPED_TRACE(c.draw);
    GameScene s;
    s.world.step_frame();
    s.world.random().script(c.draw);
    s.r().SetBackGround();
    EXPECT_TRUE(s.shown(c.shown));
    EXPECT_EQ(shown_backgrounds(s), 1);
  }
}

}  // namespace
