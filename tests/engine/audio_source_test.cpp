// Sources on the silent back end: play restarts the source's own clip, one-shots overlap it, and
// the master volume scales (or silences) everything.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/audio/synth.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

struct AudioScene : ::testing::Test {
  World world;
  ClipPtr click = std::make_shared<AudioClip>(synth::tone("click", 1200, 0.05f));
  ClipPtr coins = std::make_shared<AudioClip>(synth::tone("coins", 900, 0.4f));
  ClipPtr bomb = std::make_shared<AudioClip>(synth::noise("bomb", 0.6f, 0.3f));
  AudioSource* source = nullptr;
  // Relies on a World with no further setup running the silent back end, whose record of plays the
  // tests read.
  SilentAudio& silent() { return *world.system<Audio>().silent(); }

  void SetUp() override { source = &world.create_object("hub").add_component<AudioSource>(click); }
};

TEST_F(AudioScene, OneShotsOverlapAndPlayRestartsOnlyTheOwnClip) {
  source->play();
  source->play_one_shot(coins);
  source->play_one_shot(bomb);
  EXPECT_EQ(silent().playing_clips(), (Names{"click", "coins", "bomb"}));
  source->play();  // cuts the click still sounding, not the one-shots
  // The list is in the order the voices started, so the restarted click moves from first place to
  // last.
  EXPECT_EQ(silent().playing_clips(), (Names{"coins", "bomb", "click"}));
  // The history keeps the click that was cut, so it counts click, coins, bomb and click again.
  EXPECT_EQ(silent().played().size(), 4u);
  EXPECT_TRUE(source->is_playing());
}

TEST_F(AudioScene, MasterVolumeScalesEveryPlay) {
  source->volume = 0.5f;
  world.system<Audio>().set_master_volume(0);
  source->play();
  source->play_one_shot(coins);
  world.system<Audio>().set_master_volume(1);
  source->play_one_shot(bomb, 0.5f);
  const auto& p = silent().played();
  ASSERT_EQ(p.size(), 3u);
  // The master volume is back at 1 by now, yet the first two plays still report 0: each keeps the
  // master volume it was started under.
  EXPECT_EQ(p[0].audible_volume(), 0);
  EXPECT_EQ(p[1].audible_volume(), 0);
  // Source volume 0.5 times the call's 0.5 times master 1 gives 0.25.
  EXPECT_FLOAT_EQ(p[2].audible_volume(), 0.25f);
  // A value above 1 must leave both the system and the back end at 1.
  world.system<Audio>().set_master_volume(7);
  EXPECT_EQ(world.system<Audio>().master_volume(), 1);
  EXPECT_EQ(silent().master_volume(), 1);
}

TEST_F(AudioScene, PitchReachesTheBackEnd) {
  source->pitch = 1.3f;
  source->play_one_shot(coins);
  EXPECT_FLOAT_EQ(silent().played().at(0).pitch, 1.3f);
}

TEST_F(AudioScene, HiddenSourcesPlayNothingAndHidingStopsThem) {
  source->play();
  source->play_one_shot(coins);
  source->game_object().set_active(false);
  EXPECT_TRUE(silent().playing_clips().empty());
  source->play();
  // Still the two plays from before: a hidden source does not even add to the history.
  EXPECT_EQ(silent().played().size(), 2u);
}

TEST(Synth, ClipsHaveTheirLengthAndStayInRange) {
  const AudioClip clips[] = {synth::tone("t", 440, 0.25f, synth::Wave::square),
                             synth::sweep("s", 200, 800, 0.1f),
                             synth::noise("n", 0.5f, 0.2f, {.amplitude = 1, .decay = 8}),
                             synth::concat("c", synth::tone("a", 440, 0.1f), synth::tone("b", 660, 0.2f))};
  // The last clip joins 0.1 s and 0.2 s, so its length is the sum, 0.3 s.
  const double lengths[] = {0.25, 0.1, 0.5, 0.3};
  for (std::size_t i = 0; i < std::size(clips); ++i) {
    EXPECT_NEAR(clips[i].length(), lengths[i], 1e-3) << clips[i].name;
    float peak = 0;
    for (float v : clips[i].samples) peak = std::max(peak, std::abs(v));
    // The lower bound catches a clip of the right length that holds only silence.
    EXPECT_GT(peak, 0.05f) << clips[i].name;
    EXPECT_LE(peak, 1.0f) << clips[i].name;
    EXPECT_NEAR(clips[i].samples.back(), 0, 5e-3) << clips[i].name << " ends without a click";
  }
}

}  // namespace

namespace {

// The mixer back end on SDL's dummy device (set by the test environment), which plays in real time.
TEST(SdlMixerAudio, VoicesPlayOverlapAndStop) {
  std::string error;
  auto device = engine::SdlMixerAudio::open(error);
  if (!device) GTEST_SKIP() << "no sound device: " << error;
  // The device plays in real time, so a short clip could end by itself between the checks and look
  // as if it had been stopped.
  auto clip = std::make_shared<engine::AudioClip>(engine::synth::tone("long", 440, 2.0f));
  const engine::VoiceId a = device->play(clip, 1.0f, 1.0f);
  const engine::VoiceId b = device->play(clip, 1.7f, 0.5f);
  // The checks below need two real voices, so an id of 0 ends the test here.
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device->is_playing(a));
  EXPECT_TRUE(device->is_playing(b));
  device->stop(a);
  // Both voices share one clip, so this pair shows that stop acts on a single voice and not on the
  // clip.
  EXPECT_FALSE(device->is_playing(a));
  EXPECT_TRUE(device->is_playing(b));
  device->set_master_volume(0);
  EXPECT_TRUE(device->is_playing(b)) << "silencing does not stop";
}

}  // namespace
