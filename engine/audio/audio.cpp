/*
 * Always holds a back end, silent until a device opens, so callers need no null check. The master
 * volume is kept here as well, which lets it outlive a change of back end.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sdl_mixer_audio.h"
#include "engine/audio/silent_audio.h"
#include "engine/scene/world.h"

namespace engine {

Audio::Audio(World& world) : System(world), backend_(std::make_unique<SilentAudio>()) {}
Audio::~Audio() = default;

void Audio::set_master_volume(float v) {
  master_volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  backend_->set_master_volume(master_volume_);
}

bool Audio::open_device() {
  std::string error;
  if (auto device = SdlMixerAudio::open(error)) {
    set_backend(std::move(device));
    return true;
  }
  world().log().warning("sound: no audio device (" + error + "); the game plays silently");
  return false;
}

void Audio::set_backend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  // The new back end knows nothing of a volume set earlier. It is called at once, so it must not
  // be null.
  backend_->set_master_volume(master_volume_);
}

SilentAudio* Audio::silent() { return dynamic_cast<SilentAudio*>(backend_.get()); }

}  // namespace engine
