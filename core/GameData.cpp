#include "core/GameData.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

#include "engine/audio/audio.h"

namespace {

engine::Prefs& store() { return engine::World::current().prefs(); }

// One row per saved value. Every read goes through read(): a stored index outside [min, max] (a
// damaged or hand-edited file, another build) is replaced by `repair`, written back, and logged once;
// values the store could not read as 32-bit integers at all read as absent. So no reader ever gets
// a value it could index a list out of bounds with. Values that index nothing pass through as stored.
struct SavedValue {
  const char* key;
  std::int32_t absent;  // what a missing key reads as
  std::int32_t min, max;
  std::int32_t repair;
};

constexpr std::int32_t min_int32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t max_int32 = std::numeric_limits<std::int32_t>::max();

// A flag takes any stored number (only 1 reads true, so a stored 2 under "vibration" reads off and
// stays 2); coins take any, a negative balance included, which refuses every purchase and continue
// as a balance below their price does. A level slot beyond 300 takes the slot that follows the last
// one, 0, as does a negative one. A blade index out of range takes blade 1 (index 0), the one that
// is never locked; the nearest index might be.
constexpr SavedValue saved_flag(const char* key, std::int32_t absent = 0) {
  return {key, absent, min_int32, max_int32, 0};
}
constexpr SavedValue muted = saved_flag("muted");
constexpr SavedValue vibration = saved_flag("vibration", 1);
constexpr SavedValue coins{"Coins", 0, min_int32, max_int32, 0};
constexpr SavedValue level{"Level", 0, 0, GameData::last_level_slot, 0};
constexpr SavedValue knife_to_spawn{"knifeToSpawn", 0, 0, GameData::blade_count - 1, 0};
constexpr SavedValue button_enable[] = {
    saved_flag("twoButtonEnable"),      saved_flag("threeButtonEnable"),   saved_flag("fourButtonEnable"),
    saved_flag("fiveButtonEnable"),     saved_flag("sixButtonEnable"),     saved_flag("sevenButtonEnable"),
    saved_flag("eightButtonEnable"),    saved_flag("nineButtonEnable"),    saved_flag("tenButtonEnable"),
    saved_flag("elevenButtonEnable"),   saved_flag("tvelveButtonEnable"),  saved_flag("thirteenButtonEnable"),
    saved_flag("fourteenButtonEnable"), saved_flag("fifteenButtonEnable"), saved_flag("sixteenButtonEnable"),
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
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, min_int32, max_int32));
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
