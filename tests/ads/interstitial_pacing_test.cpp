#include "tests/ads/ads_fixture.h"

namespace {

using Pacing = AdsTest;

// The interval counts from the controller's start, and only a strictly longer span shows an ad.
TEST(PacingTable, FirstInterstitialOnlyAfterMoreThanTheIntervalSinceStart) {
  struct Case {
    std::int32_t max_delta;
    double after_start;
    bool shown;
  };
  for (const Case& c :
       {Case{60, 0, false}, Case{60, 59.5, false}, Case{60, 60, false}, Case{60, 60.000001, true},
        Case{60, 3600, true}, Case{0, 0, false}, Case{0, 0.000001, true}, Case{60, -10, false}}) {
    AdsWorld w;
    AdManager& m = w.started(c.max_delta);
    ASSERT_TRUE(w.sdk.interstitial().is_loaded());
    w.clock->advance(c.after_start);
    EXPECT_EQ(w.request(m), c.shown) << "interval " << c.max_delta << ", " << c.after_start
                                     << " s after start";
  }
}

// The delay is game time, and even a delay of 0 waits a frame: nothing shows inside the call.
TEST(PacingTable, ShownWhenTheDelayHasPassedNeverInsideTheCall) {
  struct Case {
    float delay;
    int frames;  // frames until the ad is on screen, at 60 per second
  };
  for (const Case& c : {Case{0, 1}, Case{0.01f, 1}, Case{0.5f, 30}, Case{2, 120}}) {
    AdsWorld w;
    AdManager& m = w.started(0);
    w.clock->advance(1);
    m.ShowInterstitial(c.delay);
    for (int k = 0; k < c.frames; ++k) {
      EXPECT_FALSE(w.presenter.card()) << "delay " << c.delay << ", frame " << k;
      w.world.step_frame();
    }
    EXPECT_TRUE(w.interstitial_on_screen()) << "delay " << c.delay;
  }
}

TEST_F(Pacing, TwoRequestsEndingInOneFrameShowOneAd) {
  AdManager& m = started(30);
  clock->advance(31);
  m.ShowInterstitial(0);
  m.ShowInterstitial(0);
  settle();
  EXPECT_EQ(count(kInterOpened), 1);
  EXPECT_EQ(count("[Ads] OnInterstitialAdOpenFailedEvent event received with error: No ad is loaded"), 0);
}

// The last show is the moment the ad is handed over, not when it closes.
TEST_F(Pacing, IntervalCountsFromTheHandOver) {
  AdManager& m = started(60);
  clock->advance(61);
  ASSERT_TRUE(request(m));
  clock->advance(40);  // the player looks at it for a while
  presenter.close();
  settle();  // closed, and a new ad loaded
  ASSERT_TRUE(sdk.interstitial().is_loaded());
  clock->advance(20);  // 60 s after the hand-over: not yet
  EXPECT_FALSE(request(m));
  clock->advance(1);  // 61 s after the hand-over, 21 s after the close
  EXPECT_TRUE(request(m));
}

TEST_F(Pacing, ClockSetBackWaitsUntilItPassesTheLastShowByTheInterval) {
  AdManager& m = started(60);
  clock->advance(100);
  ASSERT_TRUE(request(m));
  presenter.close();
  settle();
  clock->advance(-3600);  // the user turns the clock back an hour
  EXPECT_FALSE(request(m));
  clock->advance(3600 + 60);  // exactly the interval past the last show
  EXPECT_FALSE(request(m));
  clock->advance(0.5);
  EXPECT_TRUE(request(m));
}

TEST_F(Pacing, NothingLoadedShowsNothingAndRequestsNoLoad) {
  sdk.config().fill = false;
  AdManager& m = started(0);
  clock->advance(100);
  const std::size_t before = lines.size();
  EXPECT_FALSE(request(m));
  settle();
  EXPECT_TRUE(lines_since(before).empty());
}

// The earned mark is read when the wait ends, and cancels only the one request that finds it.
TEST_F(Pacing, RewardEarnedDuringTheWaitCancelsThatRequestOnly) {
  AdManager& m = started(0);
  clock->advance(10);
  m.ShowInterstitial(10);  // waits 10 s of game time
  m.ShowRewarded(RewardType::SkipLevel);
  world.step_frame();
  ASSERT_TRUE(rewarded_on_screen());
  world.run_for(sdk.config().rewarded_seconds);
  presenter.close();
  world.step_frames(2);
  ASSERT_TRUE(m.RewardedAdShowed());
  EXPECT_FALSE(presenter.card());
  world.run_for(10);  // the wait ends: the request is cancelled
  EXPECT_FALSE(presenter.card());
  EXPECT_FALSE(m.RewardedAdShowed());
  EXPECT_EQ(count(kInterOpened), 0);
  EXPECT_TRUE(request(m));  // the next one shows
}

TEST_F(Pacing, TwoRewardsCancelOneRequest) {
  AdManager& m = started(0);
  for (int k = 0; k < 2; ++k) {
    m.ShowRewarded(RewardType::GetGems);
    world.step_frame();
    world.run_for(sdk.config().rewarded_seconds);
    ASSERT_TRUE(presenter.close());
    settle();
  }
  EXPECT_EQ(count(kRewardEarned), 2);
  clock->advance(1);
  EXPECT_FALSE(request(m));
  EXPECT_TRUE(request(m));
}

// A cancelled request leaves the time of the last show where it was.
TEST_F(Pacing, CancelledRequestKeepsTheLastShow) {
  AdManager& m = started(60);
  clock->advance(61);
  m.ShowRewarded(RewardType::GetBalls);
  world.step_frame();
  world.run_for(sdk.config().rewarded_seconds);
  presenter.close();
  settle();
  EXPECT_FALSE(request(m));  // cancelled by the reward
  EXPECT_TRUE(request(m));   // still 61 s after the start: shown
}

// With no controller in the scene, the first request creates one that only then starts the SDK.
TEST_F(Pacing, ControllerCreatedByTheFirstRequestShowsNothingThen) {
  clock->advance(100);
  AdManager::i()->ShowInterstitial(0);
  settle();
  EXPECT_FALSE(presenter.card());
  EXPECT_EQ(count(kInterOpened), 0);
  EXPECT_TRUE(sdk.interstitial().is_loaded());  // started now, ready for the next request
}

}  // namespace
