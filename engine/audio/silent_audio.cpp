/*
 * Logs each play request with the master volume of that moment; the listing filters this log by
 * the voices not yet stopped.
 */
#include "engine/audio/silent_audio.h"

namespace engine {

VoiceId SilentAudio::play(const ClipPtr& clip, float pitch, float volume) {
  // Voice 0 means nothing started; real voices count from 1.
  if (!clip) return 0;
  const VoiceId v = ++next_;
  played_.push_back({clip->name, pitch, volume, master_, v});
  playing_.insert(v);
  return v;
}

std::vector<std::string> SilentAudio::playing_clips() const {
  std::vector<std::string> out;
  for (const Played& p : played_) {
    if (playing_.count(p.voice)) out.push_back(p.clip);
  }
  return out;
}

}  // namespace engine
