#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int mixer_channels = 32;
constexpr std::size_t cache_limit = 64;
int to_mixer_volume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// On a machine without a sound card ALSA writes each failed step of its search for one to standard
// error ("ALSA lib confmisc.c:855:(parse_card) cannot find card '0'" and eight lines more), ahead of
// the one line in which the game says that it plays silently. SDL loads ALSA itself; the same
// library is asked to drop those lines, when it is there. It stays loaded: it keeps the handler.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}
void silence_alsa_messages() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(quiet_alsa);
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(std::string& error) {
  silence_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  Mix_AllocateChannels(mixer_channels);
  return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(freq, format, channels));
}

SdlMixerAudio::SdlMixerAudio(int frequency, Uint16 format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), channel_voice_(mixer_channels, 0) {}

SdlMixerAudio::~SdlMixerAudio() {
  // Channels read straight from the cached buffers, so they stop before any chunk is freed, and
  // the mixer closes only after that.
  Mix_HaltChannel(-1);
  for (auto& [key, c] : cache_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::chunk_in_use(const Mix_Chunk* chunk) const {
  for (int ch = 0; ch < mixer_channels; ++ch) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
  }
  return false;
}

Mix_Chunk* SdlMixerAudio::chunk_for(const ClipPtr& clip, float pitch) {
  // Rounding to thousandths lets nearly equal pitches share an entry: 0.9996 and 1.0004 both give
  // 1000.
  const int milli = static_cast<int>(std::lround(std::clamp(pitch, 0.05f, 8.0f) * 1000));
  const auto key = std::make_pair(clip.get(), milli);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    // Played at `pitch`, the clip's samples pass at sample_rate x pitch per second.
    const int src_rate = std::max(1, static_cast<int>(std::lround(clip->sample_rate * (milli / 1000.0))));
    // Declaring a higher source rate shortens the result: a 44100 Hz clip at pitch 2 is passed off
    // as 88200 Hz and lasts half as long.
    SDL_AudioStream* s =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, src_rate, format_, static_cast<Uint8>(channels_), frequency_);
    if (!s) return nullptr;
    Converted c;
    // Keeps the clip alive, so its address, which is part of the key, cannot come to mean another
    // clip while the entry exists.
    c.clip = clip;
    SDL_AudioStreamPut(s, clip->samples.data(), static_cast<int>(clip->samples.size() * sizeof(float)));
    // Releases the tail that the resampler holds back; without it the end of the sound would be
    // missing.
    SDL_AudioStreamFlush(s);
    c.bytes.resize(static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(s))));
    const int got = SDL_AudioStreamGet(s, c.bytes.data(), static_cast<int>(c.bytes.size()));
    SDL_FreeAudioStream(s);
    c.bytes.resize(static_cast<std::size_t>(std::max(0, got)));
    if (c.bytes.empty()) return nullptr;
    // The chunk points into `c.bytes` without copying, so the buffer must outlive the chunk and
    // not be resized from here on.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    // Random pitches make many versions: drop the least recently used one that no channel plays.
    if (cache_.size() >= cache_limit) {
      auto victim = cache_.end();
      for (auto e = cache_.begin(); e != cache_.end(); ++e) {
        if (chunk_in_use(e->second.chunk)) continue;
        if (victim == cache_.end() || e->second.last_used < victim->second.last_used) victim = e;
      }
      if (victim != cache_.end()) {
        Mix_FreeChunk(victim->second.chunk);
        cache_.erase(victim);
      }
    }
    it = cache_.emplace(key, std::move(c)).first;  // moving the vector keeps its buffer in place
  }
  it->second.last_used = ++uses_;
  return it->second.chunk;
}

VoiceId SdlMixerAudio::play(const ClipPtr& clip, float pitch, float volume) {
  if (!clip || clip->samples.empty()) return 0;
  Mix_Chunk* chunk = chunk_for(clip, pitch);
  if (!chunk) return 0;
  const int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch < 0 || ch >= mixer_channels) return 0;  // every channel busy: this sound is dropped
  // A channel keeps the volume of its previous sound, so it is set for each new one.
  Mix_Volume(ch, to_mixer_volume(volume));
  channel_voice_[static_cast<std::size_t>(ch)] = ++next_;
  return next_;
}

int SdlMixerAudio::channel_of(VoiceId voice) const {
  if (voice == 0) return -1;
  for (int ch = 0; ch < mixer_channels; ++ch) {
    // The id stays in the table after its sound ends, so a match counts only while the channel is
    // playing.
    if (channel_voice_[static_cast<std::size_t>(ch)] == voice) return Mix_Playing(ch) ? ch : -1;
  }
  return -1;
}

void SdlMixerAudio::stop(VoiceId voice) {
  if (int ch = channel_of(voice); ch >= 0) Mix_HaltChannel(ch);
}

bool SdlMixerAudio::is_playing(VoiceId voice) const { return channel_of(voice) >= 0; }

void SdlMixerAudio::set_master_volume(float volume) { Mix_MasterVolume(to_mixer_volume(volume)); }

}  // namespace engine
