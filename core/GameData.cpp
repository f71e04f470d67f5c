#include "core/GameData.h"

#include <cassert>

#include "engine/audio/audio.h"

namespace {

engine::Prefs& store() { return engine::World::current().prefs(); }

// A boolean reads true only for a stored 1.
bool read_flag(const char* key, std::int32_t absent) { return store().get_int(key, absent) == 1; }
void write_flag(const char* key, bool value) { store().set_int(key, value ? 1 : 0); }

constexpr const char* kButtonKeys[] = {
    "twoButtonEnable",    "threeButtonEnable",    "fourButtonEnable",     "fiveButtonEnable",
    "sixButtonEnable",    "sevenButtonEnable",    "eightButtonEnable",    "nineButtonEnable",
    "tenButtonEnable",    "elevenButtonEnable",   "tvelveButtonEnable",   "thirteenButtonEnable",
    "fourteenButtonEnable", "fifteenButtonEnable", "sixteenButtonEnable",
};

}  // namespace

bool GameData::Muted() { return read_flag("muted", 0); }
void GameData::Muted(bool value) { write_flag("muted", value); }
bool GameData::Vibration() { return read_flag("vibration", 1); }
void GameData::Vibration(bool value) { write_flag("vibration", value); }
std::int32_t GameData::Coins() { return store().get_int("Coins", 0); }
void GameData::Coins(std::int32_t value) { store().set_int("Coins", value); }
std::int32_t GameData::Level() { return store().get_int("Level", 0); }
void GameData::Level(std::int32_t value) { store().set_int("Level", value); }
std::int32_t GameData::knifeToSpawn() { return store().get_int("knifeToSpawn", 0); }
void GameData::knifeToSpawn(std::int32_t value) { store().set_int("knifeToSpawn", value); }

const char* GameData::ButtonEnableKey(int number) {
  assert(number >= 2 && number <= 16 && "blades with an unlock flag are numbered 2 to 16");
  return kButtonKeys[number - 2];
}
bool GameData::ButtonEnable(int number) { return read_flag(ButtonEnableKey(number), 0); }
void GameData::ButtonEnable(int number, bool value) { write_flag(ButtonEnableKey(number), value); }

#define ZANDORO_BUTTON_FLAG(name, number)                              \
  bool GameData::name() { return ButtonEnable(number); }               \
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
