#pragma once
// The sound device through SDL2_mixer. Each clip is converted, per pitch, into the device's own
// format (pitch by resampling: a higher pitch is a shorter, faster clip) and kept while any channel
// plays it; voices map to mixer channels.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class SdlMixerAudio : public AudioBackend {
 public:
  /// Opens the default sound device, or returns null and says why in `error`.
  static std::unique_ptr<SdlMixerAudio> open(std::string& error);
  ~SdlMixerAudio() override;

  VoiceId play(const ClipPtr& clip, float pitch, float volume) override;
  void stop(VoiceId voice) override;
  bool is_playing(VoiceId voice) const override;
  void set_master_volume(float volume) override;

 private:
  SdlMixerAudio(int frequency, Uint16 format, int channels);

  struct Converted {
    ClipPtr clip;              // keeps the key's clip alive
    std::vector<Uint8> bytes;  // the chunk's memory: must outlive the chunk
    Mix_Chunk* chunk = nullptr;
    std::uint64_t last_used = 0;
  };
  Mix_Chunk* chunk_for(const ClipPtr& clip, float pitch);
  bool chunk_in_use(const Mix_Chunk* chunk) const;
  int channel_of(VoiceId voice) const;

  int frequency_;
  Uint16 format_;
  int channels_;
  std::map<std::pair<const AudioClip*, int>, Converted> cache_;  // key: clip, pitch in 1/1000
  std::vector<VoiceId> channel_voice_;
  VoiceId next_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace engine
