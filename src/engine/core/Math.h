/*
 * Supplies the small value types for positions, rotations, colours and transforms, with the
 * arithmetic between them. They are plain values whose defaults are usable: zero vectors, the
 * identity rotation and matrix, and opaque white. Simple operations are inline and mostly
 * constexpr, while the longer rotation and matrix routines are only declared here. Angles go in
 * and out in degrees and are turned into radians inside the routines. Equality compares the stored
 * floats exactly, with no tolerance.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Single-precision constants exactly as the game's formulas use them.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;

// A 2D point or direction. Dividing by a scalar has no zero check, so the caller must rule zero
// out.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // Vectors of length 1e-5 or less become zero instead of being blown up by the division, so the
    // result has length 1 or 0.
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  // With z defaulting to 0, {x, y} makes a point in the 2D plane.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Explicit, so a Vec2 does not silently turn into a Vec3 where its z would matter.
  constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y gives +z, and y cross x gives -z.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Rotation as a unit quaternion. Euler angles are in degrees and apply in the engine's order:
// z first, then x, then y (so a 2D rotation is the z angle alone).
struct Quat {
  // w = 1 with the rest 0 is the identity; all four at zero would not be a rotation.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  // The right-hand rotation applies first: (a * b) * v equals a * (b * v).
  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;
  // Negating the vector part inverts only a unit quaternion; call Normalized first if the length
  // may have drifted.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  static float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float Angle(const Quat& a, const Quat& b);
  static Quat Lerp(const Quat& a, const Quat& b, float t);         // normalised, t clamped
  // t may leave [0, 1]: a value of 2 turns twice as far from a as b is.
  static Quat SlerpUnclamped(const Quat& a, const Quat& b, float t);
  // Compares components, so q and -q are unequal although they rotate alike; use Angle to compare
  // rotations.
  bool operator==(const Quat&) const = default;
};

// Channels normally run from 0 to 1 but nothing here clamps them, so sums and scaled colours can
// go outside; ChannelByte clamps on conversion.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    // Dividing by 255 rather than 256 makes a full byte exactly 1; 128 gives about 0.502.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Multiplies channel by channel, as a tint does: white leaves the other colour unchanged and
  // Clear makes everything 0.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Alpha is scaled too, so halving an opaque colour also makes it half transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
};

// Affine 4x4 matrix, column vectors, m[column][row].
struct Mat4 {
  // Each inner brace is a column, not a row, so the translation sits in m[3][0] to m[3][2].
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  // Adds the translation and ignores the bottom row, so there is no perspective divide.
  Vec3 MultiplyPoint(Vec3 p) const;
  // Leaves the translation out, for directions and offsets: moving an object does not change where
  // it points.
  Vec3 MultiplyVector(Vec3 v) const;
  // Full inverse; a singular matrix (a zero scale) gives the identity rather than NaNs.
  Mat4 Inverse() const;
};

// Rounds half to even, as the game's numeric conversions do.
float RoundHalfEven(float v);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Expects lo <= hi; Clamp(5, 0, 3) gives 3.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// A colour channel as a byte, clamped into [0, 1] and rounded.
inline uint8_t ChannelByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace engine
