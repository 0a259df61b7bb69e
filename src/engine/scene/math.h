#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    static const Color White, Black, Clear;

    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An upright rectangle; y grows downwards.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    float Right() const { return X + Width; }
    float Bottom() const { return Y + Height; }
    Vec2 Origin() const { return {X, Y}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(Vec2 point) const { return point.x >= X && point.x < Right() && point.y >= Y && point.y < Bottom(); }
    Rect Grown(float by) const { return {X - by, Y - by, Width + 2 * by, Height + 2 * by}; }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The blend from `from` at 0 to `to` at 1; `t` is clamped to that range.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
Color Lerp(Color from, Color to, float t);

/// A step of at most `distance` that never overshoots.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance);

/// Turns by `degrees` about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The upright rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward);

/// Randomness for presentation only. Both exclude `high`, and give `low` when the range is empty.
int RandomRange(int low, int high);
float RandomRange(float low, float high);

}  // namespace engine
