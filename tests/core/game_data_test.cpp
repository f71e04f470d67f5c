/*
 * Checks that GameData's static accessors read and write the saved preferences of the current
 * world, and what they return for keys never written. The accessors take no world, so each case
 * creates a new World first, which also gives it empty preferences. Only the last test creates a
 * GameData component, whose creation carries the saved mute setting over to the audio volume.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace {

using engine::World;

TEST(GameData, FreshInstallDefaults) {
  World world;
  EXPECT_FALSE(GameData::Muted());
  EXPECT_TRUE(GameData::Vibration());
  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_EQ(GameData::Level(), 0);
  EXPECT_EQ(GameData::knifeToSpawn(), 0);
  for (int n = 2; n <= 16; ++n) EXPECT_FALSE(GameData::ButtonEnable(n)) << n;
}

TEST(GameData, BooleansReadTrueOnlyForAStoredOne) {
  struct Case {
    std::int32_t stored;
    bool vibration;
  };
  // 2 and -1 read as false, so the getter compares with 1 and doesn't test for non-zero.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
    World world;
    world.prefs().set_int("vibration", c.stored);
    EXPECT_EQ(GameData::Vibration(), c.vibration) << c.stored;
  }
}

TEST(GameData, WritesGoStraightToTheirKeys) {
  World world;
  GameData::Muted(true);
  EXPECT_EQ(world.prefs().get_int("muted", -7), 1);
  GameData::Muted(false);
  EXPECT_EQ(world.prefs().get_int("muted", -7), 0);
  GameData::tvelveButtonEnable(true);
  // The key keeps this spelling; changing it would lose the purchases already saved under it.
  EXPECT_EQ(world.prefs().get_int("tvelveButtonEnable", 0), 1);
  EXPECT_TRUE(GameData::ButtonEnable(12));
  GameData::Level(300);
  EXPECT_EQ(world.prefs().get_int("Level", 0), 300);
  EXPECT_STREQ(GameData::ButtonEnableKey(2), "twoButtonEnable");
  EXPECT_STREQ(GameData::ButtonEnableKey(16), "sixteenButtonEnable");
}

TEST(GameData, InstanceAppliesTheSavedSoundSettingAtCreation) {
  for (bool muted : {true, false}) {
    World world;
    // Must be stored before the component is added, since the volume is checked without stepping a
    // frame.
    world.prefs().set_int("muted", muted ? 1 : 0);
    world.create_object("data").add_component<GameData>();
    EXPECT_EQ(world.system<engine::Audio>().master_volume(), muted ? 0.0f : 1.0f);
  }
}

}  // namespace
