#include "engine/render/sdl_text.h"

#include <stdexcept>
#include <string>
#include <sys/stat.h>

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
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  regular_ = open_font(regular_path);
  try {
    bold_ = open_font(bold_path);
  } catch (...) {
    TTF_CloseFont(regular_);
    throw;
  }
}

SdlText::~SdlText() {
  for (auto& [key, line] : lines_) {
    if (line.texture) SDL_DestroyTexture(line.texture);
  }
  TTF_CloseFont(regular_);
  TTF_CloseFont(bold_);
}

const SdlText::Line& SdlText::line(const std::string& text, int px, bool bold, int align) {
  Key key{text, px, bold, align};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line made;
    TTF_Font* font = bold ? bold_ : regular_;
    TTF_SetFontSize(font, px);
    TTF_SetFontWrappedAlign(font, align);
    const SDL_Color white{255, 255, 255, 255};
    // Wrapping only at '\n' (wrap length 0).
    if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0)) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, s);
      made.width = s->w;
      made.height = s->h;
      SDL_FreeSurface(s);
      if (made.texture) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);  // smooth when turned
      }
    }
    it = lines_.emplace(std::move(key), made).first;
  }
  it->second.last_used = frame_;
  return it->second;
}

void SdlText::end_frame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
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
