// Small value types of the canvas: points, sizes and colours.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace baize::engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  // Exact float comparison: two results of arithmetic that differ in the last bit are not equal.
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  constexpr Vec3() = default;
  // z is 0 when left out, which suits a position; a scale has to name its z, or depth collapses to
  // nothing.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor): a point is a point
  constexpr Vec2 xy() const { return {x, y}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

// t is not clamped: from 0 to 10, a t of 1.5 gives 15.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Linear RGBA in 0..1.
struct Color {
  // A default colour is opaque white.
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend constexpr bool operator==(Color, Color) = default;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // "#rgb", "#rrggbb" or "#rrggbbaa", or one of the names labels accept.
  static std::optional<Color> Parse(std::string_view text);
  // Takes the low 24 bits as red, green and blue and ignores those above, so alpha can't be packed
  // into rgb. 0xFFA500 gives r = 255/255, g = 165/255 and b = 0.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.F, static_cast<float>((rgb >> 8) & 0xFF) / 255.F,
            static_cast<float>(rgb & 0xFF) / 255.F, alpha};
  }
};

// Alpha is blended like the other channels, without weighting the colours by it.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace baize::engine
