/*
 * Plays clips through the current world's back end and keeps the voice ids, so that the sounds can
 * be stopped later. `own_` is the single voice of play(), `one_shots_` the overlapping ones;
 * hiding and detaching both end in stop().
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"

namespace engine {

AudioBackend* AudioSource::backend(bool create) const {
  World* w = World::current_or_null();
  if (!w) return nullptr;
  if (create) return &w->system<Audio>().backend();
  // Stopping needs no sound system where none was made (a world shutting down, say).
  Audio* a = w->find_system<Audio>();
  return a ? &a->backend() : nullptr;
}

void AudioSource::play() {
  if (!active_and_enabled() || !clip) return;
  AudioBackend* b = backend(true);
  if (!b) return;
  b->stop(own_);
  own_ = b->play(clip, pitch, volume);
}

void AudioSource::play_one_shot(const ClipPtr& other, float volume_scale) {
  if (!active_and_enabled() || !other) return;
  AudioBackend* b = backend(true);
  if (!b) return;
  // Forgets ended voices before adding one, so the list does not grow with every sound ever
  // played.
  std::erase_if(one_shots_, [b](VoiceId v) { return !b->is_playing(v); });
  if (VoiceId v = b->play(other, pitch, volume * volume_scale)) one_shots_.push_back(v);
}

void AudioSource::stop() {
  AudioBackend* b = backend(false);
  if (!b) return;
  // Resets the id to 0, which stands for no voice.
  b->stop(std::exchange(own_, 0));
  for (VoiceId v : one_shots_) b->stop(v);
  one_shots_.clear();
}

bool AudioSource::is_playing() const {
  AudioBackend* b = backend(false);
  return b && b->is_playing(own_);
}

void AudioSource::on_activation_changed(bool active) {
  if (!active) stop();
}

}  // namespace engine
