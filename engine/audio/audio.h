#pragma once
// The world's sound system: the back end that plays every source's clips, and the master volume
// that scales every source (0 silences all, sounds already playing included).
//
// It starts silent (engine/audio/silent_audio.h), which is what headless runs and tests use; the
// game window calls open_device(). Lacking a sound device is never an error: the game goes on
// silently.

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/system.h"

namespace engine {

class SilentAudio;

class Audio : public System {
 public:
  explicit Audio(World& world);
  ~Audio() override;

  float master_volume() const { return master_volume_; }
  /// Clamped to [0, 1].
  void set_master_volume(float v);

  /// Plays through the sound device from now on. When no device opens, logs one line and stays
  /// silent. Returns whether a device opened.
  bool open_device();
  /// Replaces the back end (tests, tools). Voices of the old one are forgotten.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  /// The back end when it is the silent one, else null.
  SilentAudio* silent();

 private:
  float master_volume_ = 1;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
