#include "core/GameData.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

#include "engine/audio/audio.h"

namespace {

engine::Prefs& store() { return engine::World::current().prefs(); }

// One row per saved value. Every read goes through read(): a stored value outside [min, max] (a
// damaged or hand-edited file, another build) is replaced by `repair`, written back, and logged once;
// values the store could not read as 32-bit integers at all read as absent. So no reader ever gets
// a value it could index a list out of bounds with.
struct SavedValue {
  const char* key;
  std::int32_t absent;  // what a missing key reads as
  std::int32_t min, max;
  std::int32_t repair;
};

constexpr std::int32_t max_int32 = std::numeric_limits<std::int32_t>::max();

// Flags repair to 0: any value but 1 already reads false, so the player sees no change (a stored 2
// under "vibration" reads off, and stays off). Coins below 0 take the nearest value, 0. A level
// slot beyond 300 takes the slot that follows the last one, 0, as does a negative one. A blade index
// out of range takes blade 1 (index 0), the one that is never locked; the nearest index might be.
constexpr SavedValue muted{"muted", 0, 0, 1, 0};
constexpr SavedValue vibration{"vibration", 1, 0, 1, 0};
constexpr SavedValue coins{"Coins", 0, 0, max_int32, 0};
constexpr SavedValue level{"Level", 0, 0, GameData::last_level_slot, 0};
constexpr SavedValue knife_to_spawn{"knifeToSpawn", 0, 0, GameData::blade_count - 1, 0};
constexpr SavedValue button_enable[] = {
    {"twoButtonEnable", 0, 0, 1, 0},      {"threeButtonEnable", 0, 0, 1, 0},
    {"fourButtonEnable", 0, 0, 1, 0},     {"fiveButtonEnable", 0, 0, 1, 0},
    {"sixButtonEnable", 0, 0, 1, 0},      {"sevenButtonEnable", 0, 0, 1, 0},
    {"eightButtonEnable", 0, 0, 1, 0},    {"nineButtonEnable", 0, 0, 1, 0},
    {"tenButtonEnable", 0, 0, 1, 0},      {"elevenButtonEnable", 0, 0, 1, 0},
    {"tvelveButtonEnable", 0, 0, 1, 0},   {"thirteenButtonEnable", 0, 0, 1, 0},
    {"fourteenButtonEnable", 0, 0, 1, 0}, {"fifteenButtonEnable", 0, 0, 1, 0},
    {"sixteenButtonEnable", 0, 0, 1, 0},
};

std::int32_t read(const SavedValue& v) {
  engine::Prefs& p = store();
  if (!p.has_key(v.key)) return v.absent;
  const std::int32_t stored = p.get_int(v.key);
  if (stored >= v.min && stored <= v.max) return stored;
  engine::World::current().log().warning(
      "saved \"" + std::string(v.key) + "\" was " + std::to_string(stored) + ", outside " +
      std::to_string(v.min) + " to " + std::to_string(v.max) + "; repaired to " + std::to_string(v.repair));
  p.set_int(v.key, v.repair);
  return v.repair;
}

void write(const SavedValue& v, std::int32_t value) {
  assert(value >= v.min && value <= v.max && "the game writes only values within the saved value's range");
  store().set_int(v.key, value);
}

// A boolean reads true only for a stored 1.
bool read_flag(const SavedValue& v) { return read(v) == 1; }
void write_flag(const SavedValue& v, bool value) { write(v, value ? 1 : 0); }

const SavedValue& button_flag(int number) {
  assert(number >= 2 && number <= GameData::blade_count && "blades with an unlock flag are numbered 2 to 16");
  return button_enable[number - 2];
}

}  // namespace

bool GameData::Muted() { return read_flag(muted); }
void GameData::Muted(bool value) { write_flag(muted, value); }
bool GameData::Vibration() { return read_flag(vibration); }
void GameData::Vibration(bool value) { write_flag(vibration, value); }
std::int32_t GameData::Coins() { return read(coins); }
void GameData::Coins(std::int32_t value) { write(coins, value); }
std::int32_t GameData::Level() { return read(level); }
void GameData::Level(std::int32_t value) { write(level, value); }
std::int32_t GameData::knifeToSpawn() { return read(knife_to_spawn); }
void GameData::knifeToSpawn(std::int32_t value) { write(knife_to_spawn, value); }

std::int32_t GameData::CoinsPlus(std::int32_t points) {
  const std::int64_t sum = static_cast<std::int64_t>(Coins()) + points;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, max_int32));
}

const char* GameData::ButtonEnableKey(int number) { return button_flag(number).key; }
bool GameData::ButtonEnable(int number) { return read_flag(button_flag(number)); }
void GameData::ButtonEnable(int number, bool value) { write_flag(button_flag(number), value); }

#define ZANDORO_BUTTON_FLAG(name, number)                \
  bool GameData::name() { return ButtonEnable(number); } \
  void GameData::name(bool value) { ButtonEnable(number, value); }
ZANDORO_BUTTON_FLAG(twoButtonEnable, 2)
ZANDORO_BUTTON_FLAG(threeButtonEnable, 3)
ZANDORO_BUTTON_FLAG(fourButtonEnable, 4)
ZANDORO_BUTTON_FLAG(fiveButtonEnable, 5)
ZANDORO_BUTTON_FLAG(sixButtonEnable, 6)
ZANDORO_BUTTON_FLAG(sevenButtonEnable, 7)
ZANDORO_BUTTON_FLAG(eightButtonEnable, 8)
ZANDORO_BUTTON_FLAG(nineButtonEnable, 9)
ZANDORO_BUTTON_FLAG(tenButtonEnable, 10)
ZANDORO_BUTTON_FLAG(elevenButtonEnable, 11)
ZANDORO_BUTTON_FLAG(tvelveButtonEnable, 12)
ZANDORO_BUTTON_FLAG(thirteenButtonEnable, 13)
ZANDORO_BUTTON_FLAG(fourteenButtonEnable, 14)
ZANDORO_BUTTON_FLAG(fifteenButtonEnable, 15)
ZANDORO_BUTTON_FLAG(sixteenButtonEnable, 16)
#undef ZANDORO_BUTTON_FLAG

void GameData::awake() {
  engine::World::current().system<engine::Audio>().set_master_volume(Muted() ? 0.0f : 1.0f);
}
