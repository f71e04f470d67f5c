#pragma once
// A picture in memory (8-bit RGBA, rows top to bottom) and its PNG file form.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(Rgba, Rgba) = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, R G B A

  Rgba at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
};

/// Writes `image` to `path` as an RGBA PNG. Returns false and fills `error` when it cannot.
bool save_png(const Image& image, const std::string& path, std::string& error);
/// Reads a PNG of any common kind into RGBA. Returns false and fills `error` when it cannot.
bool load_png(const std::string& path, Image& image, std::string& error);

}  // namespace engine
