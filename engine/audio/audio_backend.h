#pragma once
// The sound back end: plays clips on voices. Back ends: engine/audio/sdl_mixer_audio.h (the sound
// device) and engine/audio/silent_audio.h (nothing heard; records what was asked, for tests).

#include <cstdint>

#include "engine/audio/clip.h"

namespace engine {

/// One playing of a clip; 0 is none. Ids are never reused.
using VoiceId = std::uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Starts `clip` once. `pitch` 1 plays it as recorded, 2 an octave higher and twice as fast
  /// (positive); `volume` 0..1 is scaled by the master volume. Returns 0 when it cannot play.
  virtual VoiceId play(const ClipPtr& clip, float pitch, float volume) = 0;
  /// Stops a voice; a voice that has ended already is left alone.
  virtual void stop(VoiceId voice) = 0;
  virtual bool is_playing(VoiceId voice) const = 0;
  /// Scales every voice, those playing included; 0 silences all.
  virtual void set_master_volume(float volume) = 0;
};

}  // namespace engine
