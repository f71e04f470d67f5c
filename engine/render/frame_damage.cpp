#include "engine/render/frame_damage.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

PixelRect grown(const PixelRect& r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }
PixelRect joined(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
PixelRect clipped(const PixelRect& r, const PixelRect& to) {
  return {std::max(r.x0, to.x0), std::max(r.y0, to.y0), std::min(r.x1, to.x1), std::min(r.y1, to.y1)};
}

// Adds `r` to the disjoint rectangles `out`, joining it with every one it comes within `gap` of
// (the join may reach others in turn).
void add(std::vector<PixelRect>& out, PixelRect r, int gap) {
  for (bool joined_any = true; joined_any;) {
    joined_any = false;
    const PixelRect reach = grown(r, gap);
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (!reach.overlaps(out[i])) continue;
      r = joined(r, out[i]);
      out[i] = out.back();
      out.pop_back();
      joined_any = true;
      break;
    }
  }
  out.push_back(r);
}

}  // namespace

std::vector<PixelRect> changed_rects(std::span<const DrawCall> before, std::span<const DrawCall> now,
                                     PixelRect view, int gap) {
  // The old calls of each key, in order, and how far each list has been passed.
  std::unordered_map<std::uint64_t, std::pair<std::vector<std::size_t>, std::size_t>> old_at;
  old_at.reserve(before.size());
  for (std::size_t i = 0; i < before.size(); ++i) old_at[before[i].key].first.push_back(i);
  std::vector<bool> old_matched(before.size(), false);
  std::vector<PixelRect> out;
  std::size_t next_old = 0;  // a match must come after the previous one
  for (const DrawCall& c : now) {
    bool matched = false;
    if (auto it = old_at.find(c.key); it != old_at.end()) {
      auto& [at, passed] = it->second;
      while (passed < at.size() && at[passed] < next_old) ++passed;
      if (passed < at.size() && before[at[passed]].box == c.box) {
        old_matched[at[passed]] = true;
        next_old = at[passed] + 1;
        ++passed;
        matched = true;
      }
    }
    if (!matched) {
      if (const PixelRect r = clipped(c.box, view); !r.empty()) add(out, r, gap);
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (old_matched[i]) continue;
    if (const PixelRect r = clipped(before[i].box, view); !r.empty()) add(out, r, gap);
  }
  return out;  // each added rectangle was joined with all within `gap`: they stay apart
}

}  // namespace engine
