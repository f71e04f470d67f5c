#include "engine/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FramePacer;

// Feeds displayed-frame intervals (seconds) and collects the logic frames run for each.
std::vector<int> run(FramePacer& p, std::initializer_list<double> intervals) {
  std::vector<int> out;
  double t = 100;
  out.push_back(p.begin_frame(t));
  for (double dt : intervals) out.push_back(p.begin_frame(t += dt));
  return out;
}

constexpr double f = 1.0 / 60;

TEST(FramePacer, OneLogicFramePerDisplayedFrameAtSixtyDespiteJitter) {
  FramePacer p;
  EXPECT_EQ(run(p, {f, f + 0.001, f - 0.001, f - 0.0015, f + 0.0015, f, f}),
            (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST(FramePacer, LateFramesCatchUp) {
  FramePacer p;
  // A frame 3 steps late runs 3 logic frames; two half-length frames run one between them.
  EXPECT_EQ(run(p, {3 * f, f / 2, f / 2, 2 * f}), (std::vector<int>{1, 3, 0, 1, 2}));
}

TEST(FramePacer, CatchUpIsCappedAndTheRestIsDropped) {
  FramePacer p(f, 4);
  // Ten steps late: four are run, the other six are never made up (the game slows down).
  EXPECT_EQ(run(p, {10 * f, f, f}), (std::vector<int>{1, 4, 1, 1}));
  FramePacer q(f, 4);
  EXPECT_EQ(run(q, {4 * f, 5.5 * f, f / 2}), (std::vector<int>{1, 4, 4, 0}));
}

TEST(FramePacer, GameTimeFollowsRealTimeOverAMinute) {
  FramePacer p;
  int frames = p.begin_frame(0);
  double t = 0;
  for (int i = 0; i < 50 * 60; ++i) frames += p.begin_frame(t += 1.0 / 50);  // a 50 Hz display
  EXPECT_NEAR(frames, 60 * 60, 2);
}

TEST(FramePacer, DisplayedFramesSitOnAFixedGrid) {
  FramePacer p;
  const double first = p.next_frame_time(10.0, 60);
  EXPECT_DOUBLE_EQ(first, 10.0 + f);
  // Waking a little late does not push the grid.
  EXPECT_DOUBLE_EQ(p.next_frame_time(first + 0.0005, 60), 10.0 + 2 * f);
  // More than a frame behind: a new grid from now.
  EXPECT_DOUBLE_EQ(p.next_frame_time(11.0, 60), 11.0 + f);
  EXPECT_DOUBLE_EQ(p.next_frame_time(12.0, 0), 12.0);
}

}  // namespace
