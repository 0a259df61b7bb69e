/*
 * Numbers the particle pictures and paints them on demand. The built-in ones are opacity formulas
 * over a square from -1 to 1, put together from a few soft-edged helpers, and their index in the
 * table is their number. Icons get the numbers after them in the order they are first asked for,
 * and `Paint` turns a number of either kind into a bitmap.
 */
#include "engine/render3d/particles/sprite_sheet.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content/element.h"
#include "engine/render/pictures/pictures.h"

namespace engine {
namespace {

using glm::length;
using glm::smoothstep;
using std::abs;

/// 1 where the distance to an outline is negative, with a soft edge.
float Inside(float distance, float softness = 0.03f) {
    // The edge is centred on the outline, where the result is 0.5.
    return 1 - smoothstep(-softness, softness, distance);
}

// Falls off as a square and ends at distance 1; halfway out it is 0.25.
float Fading(float distance) {
    const float near = std::max(1 - distance, 0.0f);
    return near * near;
}

float Band(float value, float middle, float halfWidth) {
    return Inside(abs(value - middle) - halfWidth, 0.02f);
}

// A triangle wave of period 1, from 1 at whole numbers down to -1 at the halves.
float Zigzag(float value) {
    return abs(glm::fract(value) - 0.5f) * 4 - 1;
}

float Teardrop(Vec2 p, float softness) {
    const float width = 0.52f * (1 - smoothstep(-0.5f, 1.1f, p.y));
    // Below -0.4 it is a circle, above it two sides that close towards the top. The softness term
    // draws the sides in as they rise; otherwise the blurred edge would leave a line above the
    // tip.
    return Inside(p.y < -0.4f ? length(p + Vec2{0, 0.4f}) - 0.52f : abs(p.x) - width + softness * (p.y + 0.4f),
                  softness);
}

/// A wavering tongue between two shorter ones that lean away from it.
float Flame(Vec2 p) {
    // The sway grows with height and is nothing at the bottom, so the foot stays still.
    const float x = p.x + 0.1f * std::sin(p.y * 4) * (p.y + 1);
    const auto beside = [&](float side, float shortening) {
        // Heights are scaled about -0.8, so the side tongues get shorter but keep their feet
        // level.
        return Teardrop({(x - side * (0.5f + 0.4f * p.y)) * 1.6f, (p.y + 0.8f) * shortening - 0.8f}, 0.1f);
    };
    return std::max({Teardrop({x, p.y * 1.1f}, 0.1f), beside(1, 1.5f), beside(-1, 1.9f)});
}

float Smoke(Vec2 p) {
    const float angle = std::atan2(p.y, p.x);
    // Whole multiples of the angle make the outline meet itself where `atan2` jumps from one end
    // of its range to the other.
    return Inside(length(p) - 0.62f - 0.06f * std::sin(angle * 5) - 0.04f * std::sin(angle * 3 + 1), 0.26f);
}

float Rune(Vec2 p) {
    float star = 0;
    for (int side = 0; side < 8; ++side) {
        // Eight lines at steps of 45 degrees form two squares. Their distance of 0.535 is about
        // 0.76 times the cosine of 45 degrees, so the corners touch the inner ring, beyond which
        // the star is cut off.
        star = std::max(star, Band(p.x * std::cos(side * 0.7854f) + p.y * std::sin(side * 0.7854f), 0.535f, 0.016f));
    }
    const float dashes = Band(length(p), 0.85f, 0.03f) * Inside(std::sin(std::atan2(p.y, p.x) * 18), 0.3f);
    return std::max(
        {Band(length(p), 0.94f, 0.02f), Band(length(p), 0.76f, 0.016f), dashes, length(p) < 0.76f ? star : 0});
}

float Snow(Vec2 p) {
    // Folds the plane into six sectors of 60 degrees, each mirrored about its arm, so that drawing
    // half an arm draws the whole flake. The arms lie mid-sector, which puts one straight up.
    const float angle = abs(glm::mod(std::atan2(p.y, p.x), 1.0472f) - 0.5236f);
    const Vec2 arm = Vec2{std::cos(angle), std::sin(angle)} * length(p);
    return std::max(Inside(arm.y - 0.06f), Band(arm.x - arm.y, 0.48f, 0.07f) * Inside(arm.y - 0.26f)) *
           Inside(arm.x - 0.92f);
}

struct BuiltInSprite {
    std::string_view Name;
    /// The opacity at a point from -1 to 1, y up.
    float (*Opacity)(Vec2);
};

// The order matters: `SpriteSheet::Glow` and `SpriteSheet::Shadow` are the indices of the first
// two entries. Formulas may go above 1, as `Paint` clamps them.
constexpr BuiltInSprite BuiltIns[]{
    {"glow", [](Vec2 p) { return Fading(length(p)); }},
    {"soft", [](Vec2 p) { return Inside(length(p) - 0.7f, 0.28f); }},
    {"disc", [](Vec2 p) { return Inside(length(p) - 0.92f); }},
    {"ring", [](Vec2 p) { return Band(length(p), 0.88f, 0.05f); }},
    {"wave", [](Vec2 p) { return Fading((0.92f - length(p)) * 2) * Inside(length(p) - 0.92f); }},
    {"bubble",
     [](Vec2 p) {
         return (0.15f + std::pow(length(p), 5.0f)) * Inside(length(p) - 0.92f) +
                Fading(length(p - Vec2{-0.35f, 0.4f}) * 3);
     }},
    {"spark",
     [](Vec2 p) {
         // Tripling x makes it a third as wide as it is high, and doubling the result gives a
         // solid core once clamped.
         return 2 * Fading(length(p * Vec2{3, 1}));
     }},
    {"star",
     [](Vec2 p) { return Inside(std::sqrt(abs(p.x)) + std::sqrt(abs(p.y)) - 0.95f, 0.08f) + Fading(length(p)) / 2; }},
    {"burst",
     [](Vec2 p) { return Inside(length(p) - 1 / (1.75f - 0.7f * Zigzag(std::atan2(p.y, p.x) * 1.2732f)), 0.05f); }},
    {"smoke", Smoke},
    {"flame", Flame},
    {"drop", [](Vec2 p) { return Teardrop(p, 0.03f); }},
    {"shard", [](Vec2 p) { return Inside(abs(p.x) * 2.4f + abs(p.y) - 0.95f, 0.05f) * (p.x < 0 ? 1 : 0.7f); }},
    {"leaf",
     [](Vec2 p) {
         // The overlap of two circles of radius 1.18 centred 0.75 to either side, which leaves a
         // half width of 0.43.
         return Inside(length(Vec2{abs(p.x) + 0.75f, p.y}) - 1.18f);
     }},
    {"plus",
     [](Vec2 p) {
         return Inside(std::max(std::min(abs(p.x), abs(p.y)) - 0.26f, std::max(abs(p.x), abs(p.y)) - 0.85f));
     }},
    {"chevron", [](Vec2 p) { return Band(p.y + abs(p.x), 0.4f, 0.3f) * Inside(abs(p.x) - 0.8f); }},
    {"slash",
     [](Vec2 p) {
         // A disc less a larger one set lower, which leaves a crescent at the top.
         return Inside(length(p) - 0.93f) * (1 - Inside(length(p + Vec2{0, 0.36f}) - 1, 0.12f));
     }},
    {"beam",
     [](Vec2 p) {
         return 1.5f * Fading(abs(p.x)) * smoothstep(-1.0f, -0.85f, p.y) * (1 - smoothstep(-0.4f, 1.0f, p.y));
     }},
    {"bolt",
     [](Vec2 p) {
         // The sideways distance from a centre line made of a coarse and a finer zigzag.
         const float off = abs(p.x - 0.25f * Zigzag(p.y * 1.3f) - 0.12f * Zigzag(p.y * 2.9f + 0.3f));
         return (Inside(off - 0.07f) + Fading(off * 1.8f) / 2) * Inside(abs(p.y) - 0.85f, 0.12f);
     }},
    {"rune", Rune},
    {"snow", Snow},
};
constexpr int BuiltInCount = std::size(BuiltIns);

}  // namespace

int SpriteSheet::BuiltIn(std::string_view name) {
    const auto* sprite = std::ranges::find(BuiltIns, name, &BuiltInSprite::Name);
    if (sprite == std::end(BuiltIns)) throw ContentError(fmt::format("there is no sprite '{}'", name));
    return static_cast<int>(sprite - BuiltIns);
}

int SpriteSheet::Icon(const std::string& name) {
    const int index = static_cast<int>(std::ranges::find(_icons, name) - _icons.begin());
    if (index == std::ssize(_icons)) {
        // The numbers have to fit a grid of 12 by 12, so 143 is the last one. An icon that already
        // has a number skips this check.
        if (BuiltInCount + index == Columns * Columns) throw ContentError("the effects name too many icons");
        // Checked before the name is stored, because `Paint` dereferences the icon without asking
        // again.
        if (!World::Get<Pictures>().Icon(name)) throw ContentError(fmt::format("there is no icon '{}'", name));
        _icons.push_back(name);
    }
    return BuiltInCount + index;
}

Bitmap SpriteSheet::Paint(int sprite) const {
    if (sprite >= BuiltInCount) {
        auto& pictures = World::Get<Pictures>();
        return pictures.Paint(*pictures.Icon(_icons.at(sprite - BuiltInCount)), CellPixels, CellPixels);
    }
    Bitmap bitmap{CellPixels, CellPixels};
    for (int y = 0; y < CellPixels; ++y) {
        for (int x = 0; x < CellPixels; ++x) {
            // Maps the first pixel to -1 and the last to 1, then flips y, since rows run
            // downwards: row 0 is y 1.
            const Vec2 point = (Vec2{x, y} / (CellPixels - 1.0f) * 2.0f - 1.0f) * Vec2{1, -1};
            const float opacity = std::clamp(BuiltIns[sprite].Opacity(point), 0.0f, 1.0f);
            // All four bytes get the same value, which is white multiplied by its opacity.
            std::fill_n(bitmap.At(x, y), 4, static_cast<uint8_t>(opacity * 255));
        }
    }
    return bitmap;
}

}  // namespace engine
