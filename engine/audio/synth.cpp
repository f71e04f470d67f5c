/*
 * Builds clips sample by sample at one fixed rate. The tone and noise generators take a silent
 * buffer sized from the duration, then fill it with a raw signal multiplied by a shared loudness
 * envelope. Mixing and joining work on finished clips and take their sample rate from the first
 * one, without resampling the second.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::synth {

namespace {

constexpr int rate = 44100;
constexpr float release = 0.01f;  // every clip ends with this fade, so it never clicks

// Gain at time t, as a product of independent factors. Decay counts from t = 0, not from the end
// of the attack, so with both set the peak stays below the amplitude. With amplitude 0.5, attack
// 0.005 and no decay, t = 0.0025 gives 0.25.
float envelope(const Shape& s, float t, float seconds) {
  float e = s.amplitude;
  if (s.attack > 0 && t < s.attack) e *= t / s.attack;
  if (s.decay > 0) e *= std::exp(-s.decay * t);
  const float left = seconds - t;
  // Halfway through the fade, 0.005 s before the end, the gain is halved. A clip shorter than the
  // fade is inside it from its first sample.
  if (left < release) e *= std::max(0.0f, left / release);
  return e;
}

float wave_at(Wave w, double phase) {  // phase in turns
  // Only the fraction of a turn matters; floor keeps it in [0, 1) for negative phases too.
  const double f = phase - std::floor(phase);
  switch (w) {
    case Wave::sine: return static_cast<float>(std::sin(2 * std::numbers::pi * f));
    case Wave::square: return f < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 at f = 0 through 0 at 0.25 to 1 at 0.5, then falls back.
    case Wave::triangle: return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    case Wave::saw: return static_cast<float>(2 * f - 1);
  }
  return 0;
}

AudioClip blank(std::string name, float seconds) {
  AudioClip c;
  c.name = std::move(name);
  c.sample_rate = rate;
  // Half a second gives 22050 samples; a negative duration gives an empty clip.
  c.samples.assign(static_cast<std::size_t>(std::max(0.0f, seconds) * rate), 0.0f);
  return c;
}

}  // namespace

AudioClip tone(std::string name, float frequency, float seconds, Wave wave, Shape shape) {
  return sweep(std::move(name), frequency, frequency, seconds, wave, shape);
}

AudioClip sweep(std::string name, float from, float to, float seconds, Wave wave, Shape shape) {
  AudioClip c = blank(std::move(name), seconds);
  double phase = 0;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float f = from + (to - from) * (seconds > 0 ? t / seconds : 0);
    c.samples[i] = wave_at(wave, phase) * envelope(shape, t, seconds);
    // Phase is summed rather than computed as f * t, so the wave stays continuous while the
    // frequency glides.
    phase += f / rate;
  }
  return c;
}

AudioClip noise(std::string name, float seconds, float brightness, Shape shape) {
  AudioClip c = blank(std::move(name), seconds);
  std::uint32_t state = 0x9E3779B9u;  // fixed seed: the same burst every time
  // The lower bound keeps the filter moving: at 0 its output would never leave silence.
  const float k = std::clamp(brightness, 0.01f, 1.0f);
  float low = 0;
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to [-1, 1).
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    // Moves a fraction k of the way to the new sample, so a small k smooths out fast changes.
    low += k * (white - low);
    c.samples[i] = low * envelope(shape, static_cast<float>(i) / rate, seconds);
  }
  return c;
}

AudioClip mix(std::string name, const AudioClip& a, const AudioClip& b) {
  AudioClip c;
  c.name = std::move(name);
  c.sample_rate = a.sample_rate;
  c.samples.assign(std::max(a.samples.size(), b.samples.size()), 0.0f);
  for (std::size_t i = 0; i < c.samples.size(); ++i) {
    // Past its end the shorter clip counts as silence.
    const float v = (i < a.samples.size() ? a.samples[i] : 0) + (i < b.samples.size() ? b.samples[i] : 0);
    c.samples[i] = std::clamp(v, -1.0f, 1.0f);
  }
  return c;
}

AudioClip concat(std::string name, const AudioClip& a, const AudioClip& b) {
  AudioClip c;
  c.name = std::move(name);
  c.sample_rate = a.sample_rate;
  c.samples = a.samples;
  c.samples.insert(c.samples.end(), b.samples.begin(), b.samples.end());
  return c;
}

}  // namespace engine::synth
