/*
 * Only counts frames; shapes still go through the inherited draw_shape and are dropped in
 * fill_triangles.
 */
#include "engine/render/headless_renderer.h"

namespace engine {

void HeadlessRenderer::begin_frame(int, int, Color) { ++frames_; }
void HeadlessRenderer::fill_triangles(std::span<const Vec2>, Color) {}
void HeadlessRenderer::draw_text(const TextRun&) {}
void HeadlessRenderer::present() {}

}  // namespace engine
