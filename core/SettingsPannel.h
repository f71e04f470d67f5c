#pragma once
// The settings screen: the sound and vibration toggles. When first shown it applies the saved sound
// setting to the master volume and shows each icon while its setting is on.

#include "engine/scene/ref.h"
#include "engine/scene/singleton.h"

class SettingsPannel : public engine::Singleton<SettingsPannel> {
 public:
  /// Shown while the sound is on.
  engine::ObjectRef soundIcon;
  /// Shown while vibration is on.
  engine::ObjectRef vibroIcon;

  /// Sound toggle button: switches the saved setting and the master volume, then clicks (so that
  /// switching the sound off is silent and switching it on is heard).
  void Mute();
  /// Vibration toggle button.
  void offVibrate();

 protected:
  void awake() override;

 private:
  void ApplySound();
};
