// The start and settings screens, sharing, the store link, vibration and frame pacing.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdManager.h"
#include "core/Camera_Manager.h"
#include "core/StartPannel.h"
#include "core/StorePage.h"
#include "core/Vibrator.h"
#include "engine/frame_rate.h"
#include "support/game_scene.h"

namespace {

using test::GameScene;

float prompt_alpha(GameScene& s) {
  return s.object("taptoplay").get_component<engine::TextLabel>()->color().a;
}

// Starts a level and goes back, so the start screen is shown a second time and its delay for the
// small buttons has to run again.
TEST(StartScreen, SmallButtonsComeAfterHalfASecondAndTheBackButtonHides) {
  GameScene s;
  s.world.step_frame();
  s.tap("startFirstLevel");
  // Makes sure that the level screen was up; otherwise the check that its button is hidden after
  // Back would prove nothing.
  ASSERT_TRUE(s.shown("GPbackButton"));
  s.in_frame([&] { s.r().Back(); });
  EXPECT_FALSE(s.shown("GPbackButton"));
  for (const char* b : {"knifeButton", "shareButton", "likeButton"}) EXPECT_FALSE(s.shown(b)) << b;
  // 29 frames at 60 per second are about 0.483 s, just short of the delay; the next frame
  // completes it.
  s.world.step_frames(29);
  EXPECT_FALSE(s.shown("knifeButton"));
  s.world.step_frame();  // 0.5 s
  for (const char* b : {"knifeButton", "shareButton", "likeButton"}) EXPECT_TRUE(s.shown(b)) << b;
}

TEST(StartScreen, ThePromptFadesOutAndInAtOneAndAHalfPerSecond) {
  GameScene s;
  s.world.step_frame();
  // Showing the screen set alpha 1; each frame takes 1.5 / 60 off until it would reach 0.
  std::vector<float> a;
  // Samples before stepping, so a[0] is the alpha after the first frame. The 90 samples span 1.5
  // s, enough for the prompt to fade out and come well back in.
  for (int k = 0; k < 90; ++k) {
    a.push_back(prompt_alpha(s));
    s.world.step_frame();
  }
  EXPECT_NEAR(a[1] - a[2], 0.025f, 1e-5f);
  // The search compares exactly, so the fade has to land on 0 itself and not merely near it. Steps
  // of 0.025 need 40 frames from 1 to 0, and the check below accepts index 40 to 42.
  const auto zero = std::find(a.begin(), a.end(), 0.0f);
  ASSERT_NE(zero, a.end());
  EXPECT_NEAR(static_cast<float>(zero - a.begin()), 41, 1);  // about 0.67 s out
  EXPECT_GT(a.back(), 0.5f);                                 // coming back in
  for (float v : a) EXPECT_TRUE(v >= 0 && v <= 1);
}

TEST(StartScreen, ShareHandsTheExactTextAndLikeOpensTheStoreLink) {
  GameScene s;
  // The share and like buttons come in half a second after the screen, so they can't be tapped
  // before this wait.
  s.world.run_for(0.6);
  s.tap("shareButton");
  ASSERT_EQ(s.shared.size(), 1u);
  EXPECT_EQ(s.shared[0].first, "Zandoro");
  EXPECT_EQ(
      s.shared[0].second,
      "Take a look at the game Zandoro!\n \n https://play.google.com/store/apps/details?id=com.zandoro.game");
  s.tap("likeButton");
  ASSERT_EQ(s.opened.size(), 1u);
  EXPECT_EQ(s.opened[0], "market://details?id=com.zandoro.game");

  // The settings of the run are what the share text and the link use.
  StorePage::current().web_address = "https://example.invalid/z";
  // Both settings change after the first taps. The second taps must pick them up, so a text or
  // link kept from the start of the run would fail here.
  StorePage::current().app_id = "org.example.z";
  s.tap("shareButton");
  s.tap("likeButton");
  EXPECT_EQ(s.shared.back().second, "Take a look at the game Zandoro!\n \n https://example.invalid/z");
  EXPECT_EQ(s.opened.back(), "market://details?id=org.example.z");
}

TEST(SettingsScreen, AFreshInstallShowsBothMarksAndMutedHidesOnlyTheSoundMark) {
  {
    GameScene s;
    s.world.step_frame();
    s.tap("From_StartPannel_to_SettingsPannel");
    EXPECT_TRUE(s.shown("soundIcon"));
    EXPECT_TRUE(s.shown("vibroIcon"));
  }
  {
    // The saved value is in place before the first frame, so the volume of 0 comes from loading it
    // and not from a tap on the button.
    GameScene s({{"muted", 1}});
    s.world.step_frame();
    EXPECT_EQ(s.world.system<engine::Audio>().master_volume(), 0);
    s.tap("From_StartPannel_to_SettingsPannel");
    EXPECT_FALSE(s.shown("soundIcon"));
    EXPECT_TRUE(s.shown("vibroIcon"));
  }
}

// The click is recorded in both directions. When muting, its audible volume is 0, so the silence
// comes from the volume and not from leaving the sound out; when unmuting, the volume is back for
// the click to be heard.
TEST(SettingsScreen, MuteIsSilentOneWayAndClicksTheOther) {
  GameScene s;
  s.world.step_frame();
  s.tap("From_StartPannel_to_SettingsPannel");
  s.tap("Mute");
  EXPECT_TRUE(GameData::Muted());
  EXPECT_FALSE(s.shown("soundIcon"));
  EXPECT_EQ(s.last_sound(), "click");
  EXPECT_EQ(s.world.system<engine::Audio>().silent()->played().back().audible_volume(), 0)
      << "switching off is silent";
  s.tap("Mute");
  EXPECT_FALSE(GameData::Muted());
  EXPECT_TRUE(s.shown("soundIcon"));
  EXPECT_EQ(s.world.system<engine::Audio>().silent()->played().back().audible_volume(), 1)
      << "switching on clicks";
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(s.world.prefs().get_int("muted", -1), 0);

  s.tap("offVibrate");
  EXPECT_FALSE(GameData::Vibration());
  EXPECT_FALSE(s.shown("vibroIcon"));
  s.tap("offVibrate");
  EXPECT_TRUE(s.shown("vibroIcon"));
}

TEST(Platform, VibratorAlwaysVibratesAndTheCameraManagerPacesAtSixty) {
  GameScene s;
  // Starts from values that differ from the expected ones, so the 0 and 60 below must have been
  // set during the frame and can't be what was there already.
  s.world.system<engine::FrameRate>().set_vsync_count(1);
  s.world.system<engine::FrameRate>().set_target_frame_rate(30);
  s.world.step_frame();  // Camera_Manager starts
  EXPECT_EQ(s.world.system<engine::FrameRate>().vsync_count(), 0);
  EXPECT_EQ(s.world.system<engine::FrameRate>().target_frame_rate(), 60);
  GameData::Vibration(false);  // the caller's test, not the vibrator's
  Vibrator::Vibrate(55);
  Vibrator::Vibrate(20);
  // Both durations arrive unchanged and in call order although the setting is off, so code that
  // calls Vibrate has to check GameData::Vibration() itself.
  EXPECT_EQ(s.vibrations, (std::vector<std::int64_t>{55, 20}));
}

TEST(AdScreen, AnInterstitialShowsAsACardThatThePlayerCloses) {
  GameScene s;
  s.world.run_for(3);
  s.clock->advance(61);
  AdManager::i()->ShowInterstitial(0);
  s.world.step_frames(2);
  ASSERT_TRUE(s.shown("AdCard"));
  EXPECT_EQ(s.object("AdCard").child("Label")->get_component<engine::TextLabel>()->text, "Advertisement");
  // The card takes presses meant for the game under it.
  s.tap("startFirstLevel");
  // The main panel would have given way to the level if the tap had reached the start button.
  EXPECT_TRUE(s.shown("MainPannel"));
  s.tap("AdClose");
  EXPECT_FALSE(s.shown("AdCard"));
  AdManager::i()->ShowBanner();
  s.world.run_for(2);
  EXPECT_TRUE(s.shown("AdBanner"));
  // Local y grows upwards from the parent's origin, so a value under -400 places the banner far
  // down the screen.
  EXPECT_LT(s.object("AdBanner").transform().local_position().y, -400);
}

}  // namespace
