#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <numbers>
#include <string_view>

namespace vorne {

using Vec2 = glm::vec2;

/// The screen that everything is laid out for, and how its pixels relate to world units.
inline constexpr Vec2 kDesignSize{1280, 720};
inline constexpr float kPixelsPerUnit = 100;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// Blends with `t` held to 0..1, and gives exactly `to` at the end.
constexpr float Lerp(float from, float to, float t) {
  return t >= 1 ? to : from + (to - from) * std::max(t, 0.0f);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, float a = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
  }
  static constexpr Color Hex(unsigned rgb, float a = 1) {
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, a);
  }
  /// Reads "#rrggbb" or "#rrggbbaa", and throws on anything else.
  static Color Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

/// A channel of 0 to 1 as the byte that a screen takes.
// NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and lround is slow for every vertex.
constexpr std::uint8_t ChannelByte(float channel) {
  return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  /// The point that lies the given fractions of the way across.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Rect Part(Rect fractions) const { return {At(fractions.min), At(fractions.max)}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(Rect o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  Rect Intersection(Rect other) const;
  Rect Union(Rect other) const;
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// A 2D affine map, as the images of the two axes and of the origin.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Transform Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return x * point.x + y * point.y + origin; }
  Transform operator*(const Transform& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  /// A map that flattens everything has no inverse; it then gives one that sends everything to zero.
  Transform Inverse() const;
  Rect Bounds(Rect rect) const;
};

}  // namespace vorne
