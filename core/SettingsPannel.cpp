/*
 * Flips the saved sound and vibration flags, then sets the volume and icons from what GameData
 * reads back, so the screen agrees with the store.
 */
#include "core/SettingsPannel.h"

#include "core/GameData.h"
#include "core/UI_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"

void SettingsPannel::awake() {
  ApplySound();
  vibroIcon->set_active(GameData::Vibration());
}

// Reads the flag from the store, so Mute has to save the new value before calling it.
void SettingsPannel::ApplySound() {
  const bool muted = GameData::Muted();
  world().system<engine::Audio>().set_master_volume(muted ? 0.0f : 1.0f);
  soundIcon->set_active(!muted);
}

void SettingsPannel::Mute() {
  GameData::Muted(!GameData::Muted());
  ApplySound();
  UI_manager::with_i([](UI_manager& ui) { ui.ButtonClic->play(); });
}

void SettingsPannel::offVibrate() {
  GameData::Vibration(!GameData::Vibration());
  vibroIcon->set_active(GameData::Vibration());
  UI_manager::with_i([](UI_manager& ui) { ui.ButtonClic->play(); });
}
