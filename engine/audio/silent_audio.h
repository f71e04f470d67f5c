#pragma once
// The back end with no sound: used headless, and when no sound device opens. It records every
// request so that tests can check what would have been heard. Its voices never end on their own;
// they play until stopped.

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudio : public AudioBackend {
 public:
  struct Played {
    std::string clip;
    float pitch = 1;
    float volume = 1;         // the source's volume
    float master_volume = 1;  // at the time it started
    VoiceId voice = 0;
    /// What the listener would hear of it at the start: volume x master volume.
    float audible_volume() const { return volume * master_volume; }
  };

  VoiceId play(const ClipPtr& clip, float pitch, float volume) override;
  void stop(VoiceId voice) override { playing_.erase(voice); }
  bool is_playing(VoiceId voice) const override { return playing_.count(voice) != 0; }
  void set_master_volume(float volume) override { master_ = volume; }

  /// Every play request, in order.
  const std::vector<Played>& played() const { return played_; }
  /// Names of the clips of the voices playing now, in the order they started.
  std::vector<std::string> playing_clips() const;
  float master_volume() const { return master_; }

 private:
  std::vector<Played> played_;
  std::set<VoiceId> playing_;
  VoiceId next_ = 0;
  float master_ = 1;
};

}  // namespace engine
