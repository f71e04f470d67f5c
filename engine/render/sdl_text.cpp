/*
 * Renders UTF-8 text through SDL_ttf into textures and keeps them from frame to frame, keyed by
 * text, size, weight, alignment, colour and rim. A white line can be made on its first request and
 * tinted by the caller, while a coloured one has to be asked for in two consecutive frames. Both
 * share one map and one frame counter, so end_frame must run once per frame, after the lookups.
 */
#include "engine/render/sdl_text.h"

#include <sys/stat.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Base size at which the fonts are opened; every line sets its own size before rendering.
constexpr int open_size = 32;

TTF_Font* open_font(const char* path) {
  struct stat st {};
  if (stat(path, &st) != 0) {
    throw std::runtime_error(std::string("font not found: ") + path +
                             " (install the Debian package fonts-dejavu-core)");
  }
  TTF_Font* f = TTF_OpenFont(path, open_size);
  if (!f) throw std::runtime_error(std::string("cannot open font ") + path + ": " + TTF_GetError());
  return f;
}
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  regular_ = open_font(regular_path);
  try {
    // A constructor that throws never reaches the destructor, so the regular font is closed by
    // hand here.
    bold_ = open_font(bold_path);
  } catch (...) {
    TTF_CloseFont(regular_);
    throw;
  }
}

SdlText::~SdlText() {
  // Textures belong to the renderer, so this object must be destroyed before it.
  for (auto& [key, line] : lines_) {
    if (line.texture) SDL_DestroyTexture(line.texture);
  }
  TTF_CloseFont(regular_);
  TTF_CloseFont(bold_);
}

// On failure the returned line has a null texture. The callers store it all the same, so a failing
// text is not rendered again every frame.
SdlText::Line SdlText::make(const std::string& text, int px, bool bold, int align, SDL_Color color, int rim) {
  Line made;
  TTF_Font* font = bold ? bold_ : regular_;
  TTF_SetFontSize(font, px);
  TTF_SetFontWrappedAlign(font, align);
  TTF_SetFontOutline(font, rim);
  // Wrapping only at '\n' (wrap length 0). The glyphs' coverage is the alpha; a colour's own alpha
  // scales it as a tint would.
  if (SDL_Surface* s =
          TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {color.r, color.g, color.b, 255}, 0)) {
    if (color.a != 255 && s->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(s) == 0) {
      for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, because they may be padded beyond the width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
          // With a colour alpha of 128, coverage 255 becomes 128 and coverage 100 becomes 50.
          const Uint32 a = (row[x] >> 24) * color.a / 255;
          row[x] = (row[x] & 0x00ffffffu) | (a << 24);
        }
      }
      SDL_UnlockSurface(s);
    }
    made.texture = SDL_CreateTextureFromSurface(renderer_, s);
    made.width = s->w;
    made.height = s->h;
    SDL_FreeSurface(s);
    if (made.texture) {
      SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);  // smooth when turned
    }
  }
  TTF_SetFontOutline(font, 0);
  return made;
}

namespace {
// Opaque white packs to 0xffffffff, the key line() uses, so both lookups then share one entry.
std::uint32_t rgba_of(SDL_Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}
}  // namespace

const SdlText::Line& SdlText::line(const std::string& text, int px, bool bold, int align, int rim) {
  Key key{text, px, bold, align, 0xffffffffu, rim};
  auto it = lines_.find(key);
  if (it == lines_.end())
    it = lines_.emplace(std::move(key), make(text, px, bold, align, {255, 255, 255, 255}, rim)).first;
  it->second.last_used = frame_;
  return it->second;
}

const SdlText::Line* SdlText::coloured_line(const std::string& text, int px, bool bold, int align,
                                            SDL_Color color, int rim) {
  Key key{text, px, bold, align, rgba_of(color), rim};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    // Made only for a text that keeps its colour: one that fades would make a texture a frame.
    auto ask = asked_.find(key);
    // Asked in frame 7 and again in 8, the line is made; a repeat within 7, or a gap until 9, only
    // records the new frame.
    if (ask == asked_.end() || ask->second + 1 != frame_) {
      asked_[key] = frame_;
      return nullptr;
    }
    asked_.erase(ask);
    it = lines_.emplace(std::move(key), make(text, px, bold, align, color, rim)).first;
  }
  it->second.last_used = frame_;
  return it->second.texture ? &it->second : nullptr;
}

// Foretells coloured_line without changing its state: 0 kept, 1 would be rendered now, 2 would
// return null.
int SdlText::coloured_outlook(const std::string& text, int px, bool bold, int align, SDL_Color color,
                              int rim) const {
  const Key key{text, px, bold, align, rgba_of(color), rim};
  if (auto it = lines_.find(key); it != lines_.end()) return it->second.texture ? 0 : 2;
  const auto ask = asked_.find(key);
  return ask != asked_.end() && ask->second + 1 == frame_ ? 1 : 2;
}

void SdlText::end_frame() {
  std::erase_if(asked_, [this](const auto& a) { return a.second + 1 < frame_; });
  for (auto it = lines_.begin(); it != lines_.end();) {
    // A line last used in frame 10 survives the end of frame 40 and goes at the end of 41.
    if (frame_ - it->second.last_used > 30) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
