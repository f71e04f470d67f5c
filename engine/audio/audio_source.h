#pragma once
// A sound source on a scene object: its own clip, pitch and volume.
//
// play() starts the source's own clip from its beginning, cutting the source's own clip if it
// still sounds. play_one_shot() plays another clip over it: it overlaps whatever the source plays
// and stops nothing. Both use the source's pitch and volume, scaled by the master volume
// (engine/audio/audio.h). A source that is disabled or on a hidden object plays nothing; hiding or
// destroying it stops its sounds.

#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  explicit AudioSource(ClipPtr clip = nullptr) : clip(std::move(clip)) {}

  ClipPtr clip;
  /// 1 plays as recorded; 2 an octave higher and twice as fast. Positive.
  float pitch = 1;
  /// 0..1, before the master volume.
  float volume = 1;

  void play();
  void play_one_shot(const ClipPtr& other, float volume_scale = 1);
  /// Stops the own clip and every one-shot of this source.
  void stop();
  /// Whether the source's own clip is sounding.
  bool is_playing() const;

 protected:
  void on_activation_changed(bool active) override;
  void on_detaching() override { stop(); }

 private:
  AudioBackend* backend(bool create) const;
  VoiceId own_ = 0;
  std::vector<VoiceId> one_shots_;
};

}  // namespace engine
