/*
 * Saves and loads RGBA pictures as PNG through libpng's simplified API, which reports failure by
 * return value and message.
 */
#include "engine/render/image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

bool save_png(const Image& image, const std::string& path, std::string& error) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = static_cast<png_uint_32>(image.width);
  out.height = static_cast<png_uint_32>(image.height);
  out.format = PNG_FORMAT_RGBA;
  // Stride 0 means tightly packed rows, top row first.
  if (!png_image_write_to_stdio(&out, f.get(), 0, image.pixels.data(), 0, nullptr)) {
    error = "cannot write " + path + ": " + out.message;
    return false;
  }
  // Buffered bytes may fail to reach a full disk only here; the result of the closing fclose is
  // ignored.
  if (std::fflush(f.get()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool load_png(const std::string& path, Image& image, std::string& error) {
  png_image in{};
  in.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&in, path.c_str())) {
    error = "cannot read " + path + ": " + in.message;
    return false;
  }
  // Must precede PNG_IMAGE_SIZE, which depends on the format: 2 x 3 pixels give 24 bytes. libpng
  // converts other kinds to it.
  in.format = PNG_FORMAT_RGBA;
  image.width = static_cast<int>(in.width);
  image.height = static_cast<int>(in.height);
  image.pixels.assign(PNG_IMAGE_SIZE(in), 0);
  // If this fails, the caller's image has already lost its old size and pixels.
  if (!png_image_finish_read(&in, nullptr, image.pixels.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + in.message;
    png_image_free(&in);
    return false;
  }
  return true;
}

}  // namespace engine
