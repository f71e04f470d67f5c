#pragma once
// The saved state: settings, progress and purchases, read from and written to the preference store
// at each access; nothing is cached. The level slot and the blade index are checked against their
// ranges at each read (GameData.cpp holds the one table of keys, defaults and ranges): a value out
// of range is repaired in the store with one warning, so readers may index the level and blade lists
// with what they get. Coins and flags pass through as stored (a flag reads true only for a stored
// 1). Writes must be within range. Its one instance applies the saved sound setting to the master
// volume when it is created.

#include <cstdint>
#include <string>

#include "shared/Singleton.h"

class GameData : public Singleton<GameData> {
 public:
  /// Level slots are 0 to this; blades are 1 to blade_count (knifeToSpawn 0 to blade_count - 1).
  static constexpr std::int32_t last_level_slot = 300;
  static constexpr std::int32_t blade_count = 16;

  // Each property: Name() reads it from the store, Name(value) writes it.
  static bool Muted();
  static void Muted(bool value);
  static bool Vibration();
  static void Vibration(bool value);
  static std::int32_t Coins();
  static void Coins(std::int32_t value);
  /// The saved coins plus `points`, held within the 32-bit range (never wrapped).
  static std::int32_t CoinsPlus(std::int32_t points);
  static std::int32_t Level();
  static void Level(std::int32_t value);
  static std::int32_t knifeToSpawn();
  static void knifeToSpawn(std::int32_t value);

  // Unlock flags of blades 2 to 16 (blade 1 is always available).
  static bool twoButtonEnable();
  static void twoButtonEnable(bool value);
  static bool threeButtonEnable();
  static void threeButtonEnable(bool value);
  static bool fourButtonEnable();
  static void fourButtonEnable(bool value);
  static bool fiveButtonEnable();
  static void fiveButtonEnable(bool value);
  static bool sixButtonEnable();
  static void sixButtonEnable(bool value);
  static bool sevenButtonEnable();
  static void sevenButtonEnable(bool value);
  static bool eightButtonEnable();
  static void eightButtonEnable(bool value);
  static bool nineButtonEnable();
  static void nineButtonEnable(bool value);
  static bool tenButtonEnable();
  static void tenButtonEnable(bool value);
  static bool elevenButtonEnable();
  static void elevenButtonEnable(bool value);
  static bool tvelveButtonEnable();
  static void tvelveButtonEnable(bool value);
  static bool thirteenButtonEnable();
  static void thirteenButtonEnable(bool value);
  static bool fourteenButtonEnable();
  static void fourteenButtonEnable(bool value);
  static bool fifteenButtonEnable();
  static void fifteenButtonEnable(bool value);
  static bool sixteenButtonEnable();
  static void sixteenButtonEnable(bool value);

  /// The unlock flag of blade `number` (2 to 16), by its key; for code that walks all blades.
  static bool ButtonEnable(int number);
  static void ButtonEnable(int number, bool value);
  /// The store key of that flag ("twoButtonEnable" ... "sixteenButtonEnable").
  static const char* ButtonEnableKey(int number);

  void awake() override;
};
