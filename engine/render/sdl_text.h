#pragma once
// Text for the SDL back end: the DejaVu fonts (regular and bold) found at run time, and a cache of
// rendered lines as textures, keyed by string, font, size, alignment and colour. A text is
// rasterised at the pixel size it shows at, white (to be tinted by its colour) or, once the same
// text has been asked for in its colour in two frames running, in that colour (so that it can be
// drawn untinted, which the software renderer does many times faster); lines unused for a while
// are dropped. A line may also be made as the rim of its glyphs alone (SDL_ttf's outline), wider and
// taller by the rim on every side: a text's outline is one such line drawn under it.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class SdlText {
 public:
  /// Where the fonts are looked for.
  static constexpr const char* regular_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* bold_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// Opens the fonts; throws std::runtime_error naming the missing file and its Debian package.
  explicit SdlText(SDL_Renderer* renderer);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texture pixels
    std::uint64_t last_used = 0;
  };
  /// The white texture of `text` at font size `px` (pixels per em); null texture when it cannot be
  /// made. With `rim` > 0, the glyphs' rim of `rim` pixels instead, `rim` pixels larger each side.
  const Line& line(const std::string& text, int px, bool bold, int align, int rim = 0);
  /// The texture of `text` in `color` (alpha included), or null when it was not asked for in this
  /// colour in the frame before (then use the white line, tinted).
  const Line* coloured_line(const std::string& text, int px, bool bold, int align, SDL_Color color,
                            int rim = 0);

  /// What coloured_line would give now, without making anything: 0 the coloured line, 1 one made
  /// now, 2 none (the white line is tinted).
  int coloured_outlook(const std::string& text, int px, bool bold, int align, SDL_Color color,
                       int rim = 0) const;
  /// Drops lines not used during the last few frames.
  void end_frame();

 private:
  using Key = std::tuple<std::string, int, bool, int, std::uint32_t, int>;  // ..., colour as RGBA, rim
  Line make(const std::string& text, int px, bool bold, int align, SDL_Color color, int rim);
  std::map<Key, std::uint64_t> asked_;  // coloured lines asked for but not made: the frame of the ask
  SDL_Renderer* renderer_;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  std::map<Key, Line> lines_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
