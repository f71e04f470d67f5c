#include "engine/render/span_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Corners in halves of a pixel, so that pixel centres are whole numbers too.
struct Half {
  std::int64_t x, y;
};

// Truncated towards zero, as a float converted to int; far outside any picture, held there.
std::int64_t half_of(float v) {
  constexpr float limit = 1 << 24;
  return static_cast<std::int64_t>(static_cast<int>(std::clamp(v, -limit, limit))) * 2;
}

std::int64_t cross(Half a, Half b, Half c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Pixels exactly on an edge belong to the triangle only if the edge is a top or a left one.
bool top_left(Half a, Half b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t floor_div(std::int64_t n, std::int64_t d) {  // d > 0
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

void fill_one(const SpanTarget& t, Half d0, Half d1, Half d2, std::uint32_t value) {
  const std::int64_t area = cross(d0, d1, d2);
  if (area == 0) return;
  const bool cw = area > 0;
  const std::int64_t sign = cw ? 1 : -1;
  const Half edges[3][2] = {{d1, d2}, {d2, d0}, {d0, d1}};
  std::int64_t bias[3];
  for (int e = 0; e < 3; ++e) bias[e] = top_left(edges[e][0], edges[e][1], cw) ? 0 : -1;

  const std::int64_t min_x = std::min({d0.x, d1.x, d2.x}) / 2, max_x = std::max({d0.x, d1.x, d2.x}) / 2;
  const std::int64_t min_y = std::min({d0.y, d1.y, d2.y}) / 2, max_y = std::max({d0.y, d1.y, d2.y}) / 2;
  const std::int64_t x0 = std::max<std::int64_t>(min_x, t.clip_x),
                     x1 = std::min<std::int64_t>(max_x, t.clip_x + t.clip_w);
  const std::int64_t y0 = std::max<std::int64_t>(min_y, t.clip_y),
                     y1 = std::min<std::int64_t>(max_y, t.clip_y + t.clip_h);
  if (x0 >= x1 || y0 >= y1) return;

  // The edge function at pixel (x, y) (centre 2x + 1, 2y + 1) is k(y) + m x; the pixel is in when
  // it is >= 0 for all three edges. k grows by dk a row. An edge with m > 0 bounds the row's span
  // from the left at ceil(-k / m), one with m < 0 from the right after floor(k / -m): the quotients
  // are stepped row by row with their remainders, exactly as dividing anew in every row.
  struct Edge {
    int kind;  // 0: m == 0 (k alone decides), 1: left bound, 2: right bound
    std::int64_t k, dk, d, q, r, dq, dr;
  } es[3];
  for (int e = 0; e < 3; ++e) {
    const Half a = edges[e][0], b = edges[e][1];
    Edge& E = es[e];
    E.k = sign * ((b.x - a.x) * (2 * y0 + 1 - a.y) - (b.y - a.y) * (1 - a.x)) + bias[e];
    E.dk = sign * (b.x - a.x) * 2;
    const std::int64_t m = -2 * sign * (b.y - a.y);
    E.kind = m == 0 ? 0 : m > 0 ? 1 : 2;
    E.d = m > 0 ? m : -m;
    if (E.kind != 0) {
      E.q = floor_div(E.k, E.d);
      E.r = E.k - E.q * E.d;
      E.dq = floor_div(E.dk, E.d);
      E.dr = E.dk - E.dq * E.d;
    }
  }
  for (std::int64_t y = y0; y < y1; ++y) {
    std::int64_t lo = x0, hi = x1;
    for (Edge& E : es) {
      if (E.kind == 0) {
        if (E.k < 0) hi = lo;
        E.k += E.dk;
        continue;
      }
      if (E.kind == 1) {
        lo = std::max(lo, -E.q);  // ceil(-k / m)
      } else {
        hi = std::min(hi, E.q + 1);
      }
      E.q += E.dq;
      E.r += E.dr;
      if (E.r >= E.d) {
        E.r -= E.d;
        ++E.q;
      }
    }
    if (lo >= hi) continue;
    std::uint32_t* row = t.pixels + (y - t.clip_y) * t.pitch;
    std::fill(row + (lo - t.clip_x), row + (hi - t.clip_x), value);
  }
}

// Whether triangle k and the previous one make an upright rectangle the renderer fills as one: its
// top left corner `a` and its bottom right one `b`.
bool quad_of(const std::vector<Vec2>& v, const int (&prev)[3], const int (&k)[3], int& a, int& b) {
  int shared = 0;
  for (int p : prev) shared += p == k[0] || p == k[1] || p == k[2];
  if (shared != 2) return false;
  const auto at = [&v](int i) { return v[static_cast<std::size_t>(i)]; };
  const Vec2 p0 = at(k[0]), p1 = at(k[1]), p2 = at(k[2]);
  if (p0.x <= p1.x && p0.y <= p1.y) {
    a = p0.x <= p2.x && p0.y <= p2.y ? k[0] : k[2];
  } else {
    a = p1.x <= p2.x && p1.y <= p2.y ? k[1] : k[2];
  }
  if (p0.x >= p1.x && p0.y >= p1.y) {
    b = p0.x >= p2.x && p0.y >= p2.y ? k[0] : k[2];
  } else {
    b = p1.x >= p2.x && p1.y >= p2.y ? k[1] : k[2];
  }
  const auto other = [a, b](const int(&t)[3]) {
    return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2];
  };
  const Vec2 pa = at(a), pb = at(b);
  for (int c : {other(k), other(prev)}) {
    const Vec2 pc = at(c);
    if (!((pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x))) return false;
  }
  return true;
}

// The renderer's blended rectangle: corner and size truncated each, at least a pixel, and the colour
// (premultiplied by its alpha) laid over what is there.
void blend_rect(const SpanTarget& t, Vec2 top_left, Vec2 bottom_right, std::uint32_t value) {
  const float w = bottom_right.x - top_left.x, h = bottom_right.y - top_left.y;
  if (w == 0 || h == 0) return;
  const std::int64_t rx = static_cast<int>(top_left.x), ry = static_cast<int>(top_left.y);
  const std::int64_t x0 = std::max<std::int64_t>(rx, t.clip_x),
                     x1 = std::min<std::int64_t>(rx + std::max(static_cast<int>(w), 1), t.clip_x + t.clip_w);
  const std::int64_t y0 = std::max<std::int64_t>(ry, t.clip_y),
                     y1 = std::min<std::int64_t>(ry + std::max(static_cast<int>(h), 1), t.clip_y + t.clip_h);
  const unsigned a = value >> 24, inva = 255 - a;
  const auto mul = [](unsigned p, unsigned q) { return p * q / 255; };
  for (std::int64_t y = y0; y < y1; ++y) {
    std::uint32_t* row = t.pixels + (y - t.clip_y) * t.pitch;
    for (std::int64_t x = x0; x < x1; ++x) {
      std::uint32_t& px = row[x - t.clip_x];
      std::uint32_t out = (a + mul(inva, px >> 24)) << 24;
      for (int shift = 0; shift < 24; shift += 8) {
        const unsigned c = (value >> shift) & 0xff, d = (px >> shift) & 0xff;
        out |= (mul(c, a) + mul(inva, d)) << shift;
      }
      px = out;
    }
  }
}

}  // namespace

void fill_solid_triangles(const SpanTarget& target, std::span<const Vec2> corners, float dx, float dy,
                          std::uint32_t value) {
  const std::size_t n = corners.size() / 3 * 3;
  std::vector<Vec2> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = {corners[i].x + dx, corners[i].y + dy};
  const auto fill = [&](const int(&k)[3]) {
    Half h[3];
    for (int j = 0; j < 3; ++j)
      h[j] = {half_of(v[static_cast<std::size_t>(k[j])].x), half_of(v[static_cast<std::size_t>(k[j])].y)};
    fill_one(target, h[0], h[1], h[2], value);
  };
  // The renderer's own pass: a corner equal to one of the previous triangle's counts as that one;
  // a triangle sharing two corners with the previous one, the two making an upright rectangle, goes
  // with it as a rectangle; otherwise the previous one is filled and this one waits its turn.
  int prev[3] = {-1, -1, -1};
  for (int i = 0; i + 2 < static_cast<int>(n); i += 3) {
    int k[3];
    for (int j = 0; j < 3; ++j) {
      k[j] = i + j;
      if (prev[0] < 0) continue;
      for (int p : prev) {
        if (v[static_cast<std::size_t>(p)] == v[static_cast<std::size_t>(i + j)]) {
          k[j] = p;
          break;
        }
      }
    }
    if (prev[0] < 0) {
      std::copy(std::begin(k), std::end(k), prev);
      continue;
    }
    int a = -1, b = -1;
    if (quad_of(v, prev, k, a, b)) {
      blend_rect(target, v[static_cast<std::size_t>(a)], v[static_cast<std::size_t>(b)], value);
      prev[0] = -1;
      continue;
    }
    fill(prev);
    std::copy(std::begin(k), std::end(k), prev);
  }
  if (prev[0] >= 0) fill(prev);
}

}  // namespace engine
