#pragma once
// A sound in memory: mono PCM samples in [-1, 1] at a sample rate. Clips are shared, immutable once
// made (std::shared_ptr<const AudioClip>): sources and back ends keep them alive while they play.

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sample_rate = 44100;  // samples per second
  std::vector<float> samples;

  /// Seconds the clip lasts at pitch 1.
  double length() const { return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
