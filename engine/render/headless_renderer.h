#pragma once
// The back end for runs without a picture (tests, scripted runs): takes every frame, draws nothing.

#include "engine/render/renderer.h"

namespace engine {

class HeadlessRenderer : public Renderer {
 public:
  void begin_frame(int view_w, int view_h, Color background) override;
  void fill_triangles(std::span<const Vec2> corners, Color color) override;
  void draw_text(const TextRun& run) override;
  void present() override;

  /// Frames begun so far.
  int frames() const { return frames_; }

 private:
  int frames_ = 0;
};

}  // namespace engine
