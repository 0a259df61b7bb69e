#pragma once

#include <vector>

#include "engine/render3d/mesh/mesh.h"

namespace engine {

class Attributes;
class Palette;

/// A smooth, repeatable value from 0 to 1 that changes about once a unit.
float Noise(Vec2 point, int seed);

/// The lie of the land, made to be seen from +z: a level stage in the middle, rough ground around it, and a valley
/// behind. Points are x and z.
class Terrain {
public:
    /// From the attributes of a `<ground>`; both throw `ContentError`.
    Terrain(const Attributes& ground, const Palette& palette, int seed);
    void AddPatch(const Attributes& patch, const Palette& palette);

    float HeightAt(Vec2 point) const;
    /// Whether the point is on the stage or on a bare patch, or within `margin` of the stage.
    bool IsKeptClear(Vec2 point, float margin) const;
    /// How far to each side a camera can see at that depth.
    static float HalfWidthAt(float z);

    Mesh Build() const;

private:
    /// A rounded area of another colour.
    struct Patch {
        Vec2 Center;
        Vec2 Half;
        float Squareness;
        float Ragged;
        float Softness;
        float Glow;
        float Sink;
        Color Paint;
        bool IsBare;
    };

    float Cover(const Patch& patch, Vec2 point) const;
    float DistanceFromStage(Vec2 point) const;
    void AddTriangle(Mesh& mesh, const Face& face) const;

    int _seed;
    bool _exists;
    Vec2 _stage;
    Vec3 _valley;
    float _bumps;
    float _vary;
    Vec3 _color;
    Vec3 _color2;
    Vec3 _nearColor;
    std::vector<Patch> _patches;
};

}  // namespace engine
