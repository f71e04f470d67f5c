#include <atomic>
#include <thread>

#include "tests/ads/ads_fixture.h"

namespace {

using Controller = AdsTest;
using Lines = std::vector<std::string>;

TEST_F(Controller, StartsTheSdkAfterItsStartAndKeepsBothAdsLoading) {
  // Passing false skips the settling, which leaves the moment between start() and the initialised
  // event open to inspection.
  AdManager& m = started(60, false);
  EXPECT_TRUE(m.IsAdsActive());
  // The initialised event comes after start() has returned, never inside it.
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(sdk.build_configuration().adaptive_banner());
  EXPECT_TRUE(sdk.build_configuration().user_privacy_dialog());
  settle();
  EXPECT_EQ(lines, (Lines{kStarted, kInterLoaded, kRewardLoaded}));
  EXPECT_TRUE(sdk.interstitial().is_loaded());
  EXPECT_TRUE(m.IsRewardReady());
}

TEST_F(Controller, FailedStartSetsUpNothing) {
  // Set before started(), because that call already runs the frame in which start() reaches the
  // SDK.
  sdk.config().init_fails = true;
  AdManager& m = started(0);
  EXPECT_EQ(lines, (Lines{"[Mediation] OnSdkInitializedEvent, success:False, error: "
                          "Initialization failed: the ad network did not respond"}));
  EXPECT_EQ(sdk.interstitial().loaded.handler_count(), 0u);
  EXPECT_EQ(sdk.rewarded().earned.handler_count(), 0u);
  // Far beyond the interval of 0, so pacing cannot be the reason that no interstitial appears
  // below.
  clock->advance(1000);
  m.ShowInterstitial(0);
  m.ShowRewarded(RewardType::GetGems);
  world.run_for(10);
  EXPECT_FALSE(presenter.card());
  // The refused ShowRewarded(GetGems) must leave the kind at its initial value.
  EXPECT_EQ(m.CurrRewardType(), RewardType::GetBalls);
  EXPECT_TRUE(m.IsAdsActive());
  EXPECT_EQ(lines.size(), 1u);  // nothing retried
}

// For both kinds of ad: a failed opening and a close ask for a new load; a failed load does not.
TEST(ControllerReloads, OpenFailureAndCloseReloadLoadFailureDoesNot) {
  struct Kind {
    std::string name;  // as in the handler names
    bool rewarded;
  };
  for (const Kind& k : {Kind{"InterstitialAd", false}, Kind{"RewardAd", true}}) {
    SCOPED_TRACE(k.name);
    AdsWorld w;
    AdManager& m = w.started(0);
    auto show = [&] {
      if (k.rewarded) {
        m.ShowRewarded(RewardType::SkipLevel);
      } else {
        // Even an interval of 0 needs some time to pass, since the span must be strictly longer
        // than the interval.
        w.clock->advance(10);
        m.ShowInterstitial(0);
      }
      w.settle();
    };
    const std::size_t from = w.lines.size();
    // The first show fails to open while loads still succeed, so its reload supplies the ad for
    // the second show. Fill is then switched off, so the load after the close fails.
    w.sdk.config().open_fails = true;
    show();
    w.sdk.config().open_fails = false;
    w.sdk.config().fill = false;
    show();
    ASSERT_TRUE(w.presenter.close());
    w.settle();
    // Gives a retry after the failed load time to show up as an extra log line or a pending event.
    w.world.run_for(5);
    const std::string on = "[Ads] On" + k.name;
    EXPECT_EQ(w.lines_since(from),
              (Lines{on + "OpenFailedEvent event received with error: The ad failed to display",
                     on + "LoadedEvent event received", on + "OpenedEvent event received",
                     on + "ClosedEvent event received",
                     on + "LoadFailedEvent event received with error: No fill"}));
    EXPECT_EQ(w.sdk.pending_events(), 0u);
  }
}

TEST_F(Controller, RewardedAdReportsTheKindOfItsShow) {
  AdManager& m = started(0);
  std::vector<RewardType> rewards;
  int closes = 0;
  AdManager::AdRewarded().subscribe([&rewards](RewardType r) { rewards.push_back(r); });
  AdManager::RewardedAdClosed().subscribe([&closes] { ++closes; });

  const std::size_t from = lines.size();
  m.ShowRewarded(RewardType::GetGems);
  // The ad goes on screen in this frame; only then does its watching time run.
  world.step_frame();
  world.run_for(sdk.config().rewarded_seconds);  // watched to the end
  presenter.close();
  settle();
  EXPECT_EQ(lines_since(from), (Lines{kRewardOpened, kRewardEarned, kRewardClosed, kRewardLoaded}));
  EXPECT_EQ(rewards, std::vector<RewardType>{RewardType::GetGems});
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(m.RewardedAdShowed());

  // The ad loaded after the first close is still there to show; only the reload after the next
  // close fails.
  sdk.config().fill = false;
  m.ShowRewarded(RewardType::SkipLevel);
  world.step_frame();
  presenter.close();  // closed early: no reward
  settle();
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_EQ(closes, 2);
  // The kind is recorded by the show itself, so it changes even though no reward was earned.
  EXPECT_EQ(m.CurrRewardType(), RewardType::SkipLevel);

  // Nothing loaded now: the kind stays, and nothing is shown, logged or loaded.
  ASSERT_FALSE(m.IsRewardReady());
  const std::size_t before = lines.size();
  m.ShowRewarded(RewardType::GetBalls);
  settle();
  EXPECT_EQ(m.CurrRewardType(), RewardType::SkipLevel);
  EXPECT_FALSE(presenter.card());
  EXPECT_EQ(lines.size(), before);

  sdk.config().fill = true;
  // A failed load is not retried, so a new one has to be requested explicitly.
  m.RequestRewardedAds();
  settle();
  EXPECT_TRUE(m.IsRewardReady());
}

TEST_F(Controller, BannerAtTheBottomCentreAtMostOne) {
  AdManager& m = started(0);
  m.HideBanner();  // none yet: nothing happens
  m.ShowBanner();
  settle();
  ASSERT_TRUE(presenter.banner());
  EXPECT_EQ(presenter.banner()->size, mediation::BannerSize::standard);
  EXPECT_EQ(presenter.banner()->position,
            mediation::BannerPosition::bottom | mediation::BannerPosition::horizontal_center);
  m.ShowBanner();
  // Counted before settling: a second view must not exist even for a frame.
  EXPECT_EQ(sdk.banner_view_count(), 1u);
  settle();
  EXPECT_TRUE(presenter.banner());
  m.HideBanner();
  EXPECT_EQ(sdk.banner_view_count(), 0u);
  EXPECT_FALSE(presenter.banner());
  m.HideBanner();
  EXPECT_EQ(lines, (Lines{kStarted, kInterLoaded, kRewardLoaded}));  // banners log nothing
  m.ShowBanner();                                                    // still up when the run ends
}

TEST(ControllerEvents, EachRunStartsWithOneEmptyHandlerPerEvent) {
  for (int run = 0; run < 2; ++run) {
    engine::World world;
    // The count of 1 is the built-in empty handler, which lets an event be raised with no
    // subscriber.
    EXPECT_EQ(AdManager::AdRewarded().handler_count(), 1u);
    AdManager::AdRewarded().raise(RewardType::GetGems);
    for (AdEvent<>* e :
         {&AdManager::RewardedAdLoaded(), &AdManager::RewardedAdClosed(), &AdManager::RewardedAdStarted(),
          &AdManager::RewardedAdOpened(), &AdManager::RewardedAdFailedToLoad()}) {
      EXPECT_EQ(e->handler_count(), 1u);
      e->raise();
    }
    // Left subscribed on purpose: if it outlived its world, the second pass would count 2
    // handlers.
    AdManager::AdRewarded().subscribe([](RewardType) {});  // gone with this run
  }
}

TEST(ControllerEvents, SubscribeAndUnsubscribeFromManyThreads) {
  engine::World world;
  AdEvent<>& closed = AdManager::RewardedAdClosed();
  std::atomic<int> calls{0};
  constexpr int threads = 8, per_thread = 500;
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&closed, &calls] {
      std::vector<AdEvent<>::Token> mine;
      for (int k = 0; k < per_thread; ++k) mine.push_back(closed.subscribe([&calls] { ++calls; }));
      // Each thread drops every other one of its own 500 handlers, leaving 250. Over 8 threads
      // that is 2000, plus the built-in handler: 2001 in the count, but 2000 calls.
      for (int k = 0; k < per_thread; k += 2) closed.unsubscribe(mine[static_cast<std::size_t>(k)]);
    });
  }
  for (std::thread& t : pool) t.join();
  EXPECT_EQ(closed.handler_count(), 1u + threads * per_thread / 2);
  closed.raise();
  EXPECT_EQ(calls.load(), threads * per_thread / 2);
}

// The SDK outlives the controller's object: its events must not reach a destroyed controller.
TEST_F(Controller, EventsAfterTheControllerIsGoneAreDropped) {
  AdManager& m = started(0);
  // Set after the first ads have loaded, so that the load requested below completes well after the
  // controller is destroyed.
  sdk.config().load_latency = 1;
  m.ShowRewarded(RewardType::GetGems);
  world.step_frame();
  world.destroy(m.game_object());
  world.step_frame();
  presenter.close();
  sdk.interstitial().load();
  // Runs past the load latency of 1, so the load's event falls due within this span.
  world.run_for(2);
  // With nothing pending, the missing close line below means the event was dropped and is not
  // merely still waiting.
  EXPECT_EQ(sdk.pending_events(), 0u);
  EXPECT_EQ(count(kRewardClosed), 0);
}

}  // namespace
