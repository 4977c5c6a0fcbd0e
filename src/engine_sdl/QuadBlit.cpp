#include "engine_sdl/QuadBlit.h"

#include <algorithm>
#include <cmath>

#include "engine_sdl/PixelBlend.h"

namespace engine {

namespace {
constexpr double kFixed = 65536.0;  // texel positions step in 16.16 fixed point along a row

// The span of x where f0 + df * x lies in [0, 1).
void Inside(double f0, double df, double& lo, double& hi) {
  if (df == 0) {
    if (f0 < 0 || f0 >= 1) lo = 1, hi = 0;
    return;
  }
  double a = -f0 / df, b = (1 - f0) / df;
  lo = std::max(lo, std::min(a, b));
  hi = std::min(hi, std::max(a, b));
}

// The texels a picture's places from lo to hi (0 to 1) cover along a side of size texels.
void Texels(double lo, double hi, int size, int& first, int& last) {
  constexpr double kSlack = 1e-3;  // places computed a hair off a texel's edge keep to the part
  first = std::clamp(static_cast<int>(std::floor(lo * size + kSlack)), 0, size - 1);
  last = std::clamp(static_cast<int>(std::ceil(hi * size - kSlack)) - 1, first, size - 1);
}
}  // namespace

void QuadBlit::Draw(const Target& target, const Picture& picture, const Corner& origin, const Corner& alongS,
                    const Corner& alongT, uint32_t tint) {
  if (tint >> 24 == 0 || picture.width <= 0 || picture.height <= 0) return;
  const double ex = alongS.x - origin.x, ey = alongS.y - origin.y;
  const double fx = alongT.x - origin.x, fy = alongT.y - origin.y;
  const double det = ex * fy - ey * fx;
  if (std::fabs(det) < 1e-9) return;  // no area
  // s and t, the point's place along each side, are linear in the target position.
  const double dsdx = fy / det, dtdx = -ey / det;
  const double du = alongS.u - origin.u, dv = alongS.v - origin.v;
  const double eu = alongT.u - origin.u, ev = alongT.v - origin.v;
  const double width = picture.width, height = picture.height;
  const double stepU = (dsdx * du + dtdx * eu) * width, stepV = (dsdx * dv + dtdx * ev) * height;

  const float xs[4] = {origin.x, alongS.x, alongT.x, alongS.x + alongT.x - origin.x};
  const float ys[4] = {origin.y, alongS.y, alongT.y, alongS.y + alongT.y - origin.y};
  const float us[4] = {origin.u, alongS.u, alongT.u, alongS.u + alongT.u - origin.u};
  const float vs[4] = {origin.v, alongS.v, alongT.v, alongS.v + alongT.v - origin.v};
  int uFirst, uLast, vFirst, vLast;
  Texels(*std::min_element(us, us + 4), *std::max_element(us, us + 4), picture.width, uFirst, uLast);
  Texels(*std::min_element(vs, vs + 4), *std::max_element(vs, vs + 4), picture.height, vFirst, vLast);
  const int yTop = std::max(target.top, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))));
  const int yEnd = std::min(target.bottom, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))));
  const double xLeft = std::floor(*std::min_element(xs, xs + 4)), xRight = std::ceil(*std::max_element(xs, xs + 4));

  for (int y = yTop; y < yEnd; ++y) {
    const double py = y + 0.5 - origin.y;
    // At the row's x = 0, relative to the origin.
    const double s0 = (-origin.x * fy - py * fx) / det, t0 = (py * ex + origin.x * ey) / det;
    double lo = xLeft, hi = xRight;
    Inside(s0, dsdx, lo, hi);
    Inside(t0, dtdx, lo, hi);
    // The pixels whose centres lie in [lo, hi).
    const int x0 = std::max(target.left, static_cast<int>(std::ceil(lo - 0.5)));
    const int x1 = std::min(target.right, static_cast<int>(std::ceil(hi - 0.5)));
    if (x0 >= x1) continue;
    const double px = x0 + 0.5, s = s0 + dsdx * px, t = t0 + dtdx * px;
    const double u = (origin.u + s * du + t * eu) * width, v = (origin.v + s * dv + t * ev) * height;
    auto fixed = [](double value, int first, int last) {
      return static_cast<int32_t>(std::clamp(value, static_cast<double>(first), last + 1.0) * kFixed);
    };
    int32_t fu = fixed(u, uFirst, uLast), fv = fixed(v, vFirst, vLast);
    const auto su = static_cast<int32_t>(stepU * kFixed), sv = static_cast<int32_t>(stepV * kFixed);
    const int count = x1 - x0;
    if (row_.size() < static_cast<size_t>(count)) row_.resize(static_cast<size_t>(count));
    uint32_t* out = row_.data();
    const int64_t lastU = fu + static_cast<int64_t>(su) * (count - 1), lastV = fv + static_cast<int64_t>(sv) * (count - 1);
    auto within = [](int64_t value, int first, int last) { return value >> 16 >= first && value >> 16 <= last; };
    if (within(fu, uFirst, uLast) && within(lastU, uFirst, uLast) && within(fv, vFirst, vLast) && within(lastV, vFirst, vLast)) {
      // Both ends read inside the part, so every pixel between does: the places step evenly.
      for (int i = 0; i < count; ++i, fu += su, fv += sv)
        out[i] = picture.pixels[static_cast<size_t>(fv >> 16) * picture.width + static_cast<size_t>(fu >> 16)];
    } else {
      for (int i = 0; i < count; ++i, fu += su, fv += sv) {
        const int tx = std::clamp(fu >> 16, uFirst, uLast), ty = std::clamp(fv >> 16, vFirst, vLast);
        out[i] = picture.pixels[static_cast<size_t>(ty) * picture.width + tx];
      }
    }
    PixelBlend::BlendRow(target.pixels + static_cast<size_t>(y) * target.pitch + x0, row_.data(), count, tint);
  }
}

}  // namespace engine
