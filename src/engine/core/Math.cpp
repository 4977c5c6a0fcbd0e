/*
 * Carries out the rotation and matrix arithmetic behind the math types. Rotations are built from
 * an axis and an angle, combined by multiplication and turned back into Euler angles by reading
 * elements of the matching matrix. Matrices are composed from translation, rotation and scale, and
 * inverted for the way back. Degenerate input such as a zero axis, a zero quaternion or a flat
 * scale has its own branch, which avoids a division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len < 1e-6f) return Identity();
  axis = axis / len;
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  // A turn of 90 degrees about z gives (0, 0, 0.707, 0.707), since the half angle is 45 degrees.
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  Quat qx = AngleAxis(xDeg, {1, 0, 0});
  Quat qy = AngleAxis(yDeg, {0, 1, 0});
  Quat qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 on the next line.
  float v = std::fmod(degrees, 360.0f);
  if (v < 0) v += 360.0f;
  // A tiny negative value plus 360 can round to exactly 360, which must become 0 to stay in range.
  if (v >= 360.0f) v -= 360.0f;
  return v;
}
}  // namespace

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  float xx = x * x, yy = y * y, zz = z * z;
  float xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y, wz = w * z;
  // Row 1, column 2 element: -sin(x) for R = Ry Rx Rz.
  float m12 = 2 * (yz - wx);
  // Rounding can push the value just past 1, where asin would return NaN.
  float sinX = std::clamp(-m12, -1.0f, 1.0f);
  float ax, ay, az;
  // Fails within about a quarter of a degree of x = 90 or -90, where both atan2 calls below would
  // get arguments near zero.
  if (std::fabs(sinX) < 0.99999f) {
    ax = std::asin(sinX);
    float m02 = 2 * (xz + wy), m22 = 1 - 2 * (xx + yy);
    float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz);
    // Both arguments carry the same positive factor cos(x), which cancels inside atan2.
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put everything into y.
    ax = sinX > 0 ? kPi / 2 : -kPi / 2;
    float m01 = 2 * (xy - wz), m00 = 1 - 2 * (yy + zz);
    // Only a mix of y and z can be recovered here: Euler(90, 30, 10) comes back as (90, 20, 0),
    // the same rotation.
    ay = std::atan2(-2 * (xz - wy), m00);
    (void)m01;
    az = 0;
  }
  return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q) with two cross products; it holds only for a unit
// quaternion.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return Identity();
  return {x / l, y / l, z / l, w / l};
}

float Quat::Angle(const Quat& a, const Quat& b) {
  // The absolute value is taken because q and -q are the same rotation; the cap keeps acos in its
  // domain.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // Flipping b when the dot product is negative makes the blend take the shorter way round.
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
         a.w + (b.w * sign - a.w) * t};
  return q.Normalized();
}

Quat Quat::SlerpUnclamped(const Quat& a, const Quat& b, float t) {
  float d = Dot(a, b);
  Quat e = b;
  if (d < 0) {
    d = -d;
    e = {-b.x, -b.y, -b.z, -b.w};
  }
  // Nearly equal rotations have a sine close to zero, which the weights below divide by, so they
  // are blended linearly instead.
  if (d > 0.9995f) {
    Quat q{a.x + (e.x - a.x) * t, a.y + (e.y - a.y) * t, a.z + (e.z - a.z) * t, a.w + (e.w - a.w) * t};
    return q.Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + e.x * wb, a.y * wa + e.y * wb, a.z * wa + e.z * wb, a.w * wa + e.w * wb}.Normalized();
}

Mat4 Mat4::TRS(Vec3 t, const Quat& r, Vec3 s) {
  Mat4 out;
  // The columns are the rotated axes, each times its own scale, so a point is scaled first, then
  // rotated, then moved.
  Vec3 cx = r * Vec3{1, 0, 0}, cy = r * Vec3{0, 1, 0}, cz = r * Vec3{0, 0, 1};
  out.m[0][0] = cx.x * s.x; out.m[0][1] = cx.y * s.x; out.m[0][2] = cx.z * s.x; out.m[0][3] = 0;
  out.m[1][0] = cy.x * s.y; out.m[1][1] = cy.y * s.y; out.m[1][2] = cy.z * s.y; out.m[1][3] = 0;
  out.m[2][0] = cz.x * s.z; out.m[2][1] = cz.y * s.z; out.m[2][2] = cz.z * s.z; out.m[2][3] = 0;
  out.m[3][0] = t.x; out.m[3][1] = t.y; out.m[3][2] = t.z; out.m[3][3] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float v = 0;
      // The right-hand matrix acts first on a point, so a parent's matrix goes on the left of its
      // child's.
      for (int k = 0; k < 4; ++k) v += m[k][r] * o.m[c][k];
      out.m[c][r] = v;
    }
  return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
  // Inverse of the upper 3x3 (general, so scale and shear survive), then the translation.
  const float a = m[0][0], b = m[1][0], c = m[2][0];
  const float d = m[0][1], e = m[1][1], f = m[2][1];
  const float g = m[0][2], h = m[1][2], i = m[2][2];
  // Cofactors of the first row; they give the determinant and also serve as the first column of
  // the inverse.
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  if (std::fabs(det) < 1e-20f) {
    // A zero z scale is common on 2D nodes: invert the 2x2 part alone.
    float det2 = a * e - b * d;
    Mat4 out;
    // A default matrix is the identity, so this is the fallback when x and y cannot be inverted
    // either.
    if (std::fabs(det2) < 1e-20f) return out;
    out.m[0][0] = e / det2; out.m[1][0] = -b / det2;
    out.m[0][1] = -d / det2; out.m[1][1] = a / det2;
    Vec3 t = out.MultiplyVector({m[3][0], m[3][1], 0});
    out.m[3][0] = -t.x; out.m[3][1] = -t.y; out.m[3][2] = -m[3][2];
    return out;
  }
  Mat4 out;
  out.m[0][0] = A / det;             out.m[1][0] = -(b * i - c * h) / det; out.m[2][0] = (b * f - c * e) / det;
  out.m[0][1] = B / det;             out.m[1][1] = (a * i - c * g) / det;  out.m[2][1] = -(a * f - c * d) / det;
  out.m[0][2] = C / det;             out.m[1][2] = -(a * h - b * g) / det; out.m[2][2] = (a * e - b * d) / det;
  // The inverse must undo the move in unscaled space: scale 2 with translation 10 inverts to scale
  // 0.5 with translation -5.
  Vec3 t = out.MultiplyVector({m[3][0], m[3][1], m[3][2]});
  out.m[3][0] = -t.x; out.m[3][1] = -t.y; out.m[3][2] = -t.z;
  return out;
}

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
float RoundHalfEven(float v) { return std::nearbyint(v); }

}  // namespace engine
