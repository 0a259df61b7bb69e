#pragma once

#include <array>
#include <string_view>

#include "engine/scene/math.h"

namespace engine {

/// Light, fog and sky. The defaults are a neutral studio.
struct Atmosphere {
    /// Reads an `<Atmosphere>`; throws `ContentError`.
    static Atmosphere Named(std::string_view key);

    /// Takes on that share of the other's colours. The sun stays where it is, since shadows are laid only once.
    void BlendTowards(const Atmosphere& other, float share);
    Vec3 SkyColor(Vec3 direction) const;
    bool operator==(const Atmosphere&) const = default;

    Vec3 TowardsSun = glm::normalize(Vec3{-0.5f, 0.7f, 0.6f});
    Vec3 Sunlight{0.6f, 0.55f, 0.46f};
    /// The light from all around, on faces that look up and on those that look down.
    Vec3 SkyLight{0.64f, 0.67f, 0.76f};
    Vec3 GroundLight{0.5f, 0.46f, 0.48f};
    /// Multiplies what glows.
    Vec3 GlowLight{1};
    /// Below 1 it drains the colour from all but figures.
    float Saturation = 1;
    /// Multiplies the ground where scenery shades it.
    Vec3 Shade{0.55f, 0.62f, 0.74f};

    Vec3 Fog{1};
    /// Where it begins and where it is thickest, from the middle of the world; and how thick that is.
    Vec3 FogRange{20, 100, 0};

    /// At the horizon, above it and overhead.
    std::array<Vec3, 3> Sky{};
    /// The degrees above level at which the first and the last of those lie.
    Vec2 SkyRange{-12, 2};
    /// A brightening of the sky around one direction.
    Vec3 Glare{0};
    Vec3 TowardsGlare{0, 0, -1};
};

}  // namespace engine
