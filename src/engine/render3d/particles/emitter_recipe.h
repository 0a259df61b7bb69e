#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct Element;
struct Mesh;
class Palette;

/// One `<emit>` with its preset worked in. A `Vec2` is a range to pick from, unless said otherwise.
struct EmitterRecipe {
    enum class Source { Point, Sphere, Ring, Disc, Box };
    enum class Facing { Camera, Ground, Upright, Motion };

    /// Throws `ContentError`.
    EmitterRecipe(const Element& emit, const Palette& palette);

    int Sprite = 0;
    /// Drawn in place of the sprite.
    std::shared_ptr<const Mesh> Solid;
    Facing Faces = Facing::Camera;
    float Glow = 1;
    /// Spread evenly over a particle's life, as are the factors of `Growth`.
    std::vector<Color> Colors;
    std::vector<float> Growth;
    /// The shares of its life spent fading in, and fading out.
    Vec2 Fade;
    float Opacity = 1;
    Vec2 Size;
    /// Height over width.
    float Stretch = 1;
    Vec2 Angle;
    Vec2 Spin;
    /// How far a sprite is brought towards the viewer, to show in front of the figure that it is in.
    float Front = 0;

    int Count = 0;
    float Rate = 0;
    float Delay = 0;
    float Duration = 1;
    bool Loops = false;
    bool StartsWarm = false;
    Vec2 Life;

    Source From = Source::Point;
    Vec3 At;
    Vec3 Travel;
    float Radius = 0;
    Vec3 BoxSize;
    Vec3 Direction;
    float Spread = 0;
    Vec2 Speed;
    float Outward = 0;
    float Gravity = 0;
    float Drag = 0;
    float Orbit = 0;
    float Wander = 0;
    bool Trails = false;
};

/// The emitters of the `<Effect>` of the key, if one is given, and those inside `own`, if that is given.
std::vector<EmitterRecipe> ReadEffect(std::string_view key, const Element* own = nullptr);

}  // namespace engine
