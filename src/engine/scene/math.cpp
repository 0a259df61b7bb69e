/*
 * Converts colours to and from hex text, intersects rectangles, and supplies the interpolation,
 * rotation and random helpers. Angles go in as degrees; LookRotation builds on FromEuler, so both
 * share one turning order.
 */
#include "engine/scene/math.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <random>

namespace engine {
namespace {

std::minstd_rand& Generator() {
    // One generator per thread, seeded on first use, needs no lock.
    thread_local std::minstd_rand generator{std::random_device{}()};
    return generator;
}

long ToByte(float channel) {
    return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* last = text.data() + text.size();
    // Parsing has to reach the end, so a stray character as in "#12345g" is refused.
    if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) return std::nullopt;
    // Six digits get full opacity: "#ff8000" becomes ff8000ff.
    if (text.size() == 7) value = value << 8 | 0xff;
    const auto byte = [value](int shift) { return static_cast<int>(value >> shift & 0xff); };
    return Bytes(byte(24), byte(16), byte(8), byte(0));
}

std::string Color::ToHex() const {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(R), ToByte(G), ToByte(B), ToByte(A));
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(X, other.X);
    // Rectangles that don't meet give a width or height of zero, never a negative one.
    const float top = std::max(Y, other.Y);
    return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
            std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
    const float remaining = glm::distance(from, to);
    // The zero test keeps a negative `distance` from dividing by zero when both points coincide.
    return remaining <= distance || remaining == 0 ? to : from + (to - from) * (distance / remaining);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Quat LookRotation(Vec3 forward) {
    // A positive turn about x tips +z downwards, hence the minus.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), 0}));
}

int RandomRange(int low, int high) {
    // The distribution includes both its ends, so 0 and 3 give 0, 1 or 2.
    return high <= low ? low : std::uniform_int_distribution{low, high - 1}(Generator());
}

float RandomRange(float low, float high) {
    return high <= low ? low : std::uniform_real_distribution{low, high}(Generator());
}

}  // namespace engine
