/*
 * Checks when ad events arrive and what reaches the screen. A call such as initialize or load only
 * starts something; subscribed handlers hear the result while the world steps frames, so a test
 * steps or runs the world before it looks at what they recorded. Config fields such as latency and
 * fill steer the outcome, and the presenter shows which card or banner is up. Except where a
 * failed start is the point, the SDK is initialized and a frame stepped before loading.
 */
#include "tests/ads/ads_fixture.h"

namespace {

using StandInSdk = AdsTest;

TEST_F(StandInSdk, EventsComeInALaterFrameOnceTheirLatencyHasPassed) {
  std::vector<std::uint64_t> frames;
  sdk.initialized.subscribe([&frames, this](bool ok, const mediation::Error& e) {
    EXPECT_TRUE(ok);
    EXPECT_EQ(e.text(), "");
    frames.push_back(world.clock().frame());
  });
  sdk.initialize();
  EXPECT_TRUE(frames.empty());
  world.step_frame();
  EXPECT_EQ(frames, std::vector<std::uint64_t>{1});

  sdk.config().load_latency = 0.5;
  sdk.interstitial().loaded.subscribe(
      [&frames, this](mediation::FullScreenAd&) { frames.push_back(world.clock().frame()); });
  sdk.interstitial().load();
  sdk.interstitial().load();  // joins the load under way
  world.run_for(1);
  // The load starts in frame 1 and 0.5 s is 30 frames at 60 a second, so it is answered in frame
  // 31. One entry, not two, shows that the second load raised no event of its own.
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 31}));
}

// A handler that asks again at once is answered in the next frame, not in a loop inside this one.
TEST_F(StandInSdk, EventsRaisedWhileDeliveringWaitForTheNextFrame) {
  sdk.config().fill = false;
  sdk.initialize();
  int failures = 0;
  sdk.rewarded().load_failed.subscribe([&failures](mediation::FullScreenAd& ad, const mediation::Error&) {
    ++failures;
    ad.load();
  });
  world.step_frame();
  sdk.rewarded().load();
  world.step_frames(3);
  // Each of the three frames delivers one failure, and its handler starts the load that fails in
  // the next.
  EXPECT_EQ(failures, 3);
}

TEST_F(StandInSdk, LoadBeforeTheStartFails) {
  std::string error;
  sdk.interstitial().load_failed.subscribe(
      [&error](mediation::FullScreenAd&, const mediation::Error& e) { error = e.text(); });
  sdk.interstitial().load();
  world.step_frame();
  EXPECT_EQ(error, "The SDK is not initialized");
  EXPECT_FALSE(sdk.interstitial().is_loaded());
}

TEST_F(StandInSdk, ShowUsesTheAdUpAndPutsOneCardOnScreen) {
  sdk.initialize();
  world.step_frame();
  sdk.interstitial().load();
  sdk.rewarded().load();
  world.step_frame();
  std::vector<std::string> failures;
  auto record = [&failures](mediation::FullScreenAd&, const mediation::Error& e) {
    failures.push_back(e.text());
  };
  sdk.interstitial().open_failed.subscribe(record);
  sdk.rewarded().open_failed.subscribe(record);

  sdk.interstitial().show();
  EXPECT_FALSE(sdk.interstitial().is_loaded());
  EXPECT_EQ(presenter.card(), mediation::AdFormat::interstitial);
  EXPECT_EQ(mediation::card_label, "Advertisement");
  sdk.rewarded().show();      // a card is already up
  // The first show used up the ad, and the missing ad is reported although a card is also up.
  sdk.interstitial().show();  // nothing loaded
  world.step_frame();
  EXPECT_EQ(failures, (std::vector<std::string>{"Another ad is on screen", "No ad is loaded"}));
  // A refused show does not use up the ad.
  EXPECT_TRUE(sdk.rewarded().is_loaded());
  EXPECT_TRUE(presenter.close());
  EXPECT_FALSE(presenter.card());
  EXPECT_FALSE(presenter.close());
}

TEST_F(StandInSdk, BannerAppearsOnlyWhenFilledAndNotAfterItsDestruction) {
  sdk.initialize();
  world.step_frame();
  // A latency of 1 s leaves time to destroy the banner while its load is still under way; the 2 s
  // run then passes the moment it would have appeared.
  sdk.config().load_latency = 1;
  auto a = sdk.create_banner(mediation::BannerSize::standard, mediation::BannerPosition::bottom);
  a->load();
  a->destroy();
  world.run_for(2);
  EXPECT_FALSE(presenter.banner());
  EXPECT_TRUE(a->destroyed());

  sdk.config().fill = false;
  auto b = sdk.create_banner(mediation::BannerSize::standard, mediation::BannerPosition::bottom);
  b->load();
  world.run_for(2);
  EXPECT_FALSE(presenter.banner());
  b.reset();
  // The handle a is still held here, so a count of 0 shows that destroy alone takes a view out of
  // the count, as dropping b does.
  EXPECT_EQ(sdk.banner_view_count(), 0u);
}

}  // namespace
