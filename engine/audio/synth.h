#pragma once
// A small synthesizer for the game's sounds, so that no sound file is needed: tones, pitch sweeps
// and noise bursts with a short attack and an exponential decay, and their mix or sequence.
// Every result is the same for the same arguments.

#include <string>

#include "engine/audio/clip.h"

namespace engine::synth {

enum class Wave { sine, square, triangle, saw };

struct Shape {
  float amplitude = 0.5f;  // peak, 0..1
  float attack = 0.005f;   // seconds of fade-in
  float decay = 0;         // exponential decay rate, 1/s (0: none); the end always fades out briefly
};

/// A tone of `frequency` Hz lasting `seconds`.
AudioClip tone(std::string name, float frequency, float seconds, Wave wave = Wave::sine, Shape shape = {});
/// A tone gliding from `from` to `to` Hz over `seconds`.
AudioClip sweep(std::string name, float from, float to, float seconds, Wave wave = Wave::sine,
                Shape shape = {});
/// White noise through a one-pole low-pass (`brightness` 1: unfiltered, towards 0: duller).
AudioClip noise(std::string name, float seconds, float brightness = 1, Shape shape = {});
/// The sum of `a` and `b` (both at the same sample rate), as long as the longer one, clipped to [-1, 1].
AudioClip mix(std::string name, const AudioClip& a, const AudioClip& b);
/// `a` followed by `b`.
AudioClip concat(std::string name, const AudioClip& a, const AudioClip& b);

}  // namespace engine::synth
