#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/render3d/mesh/palette.h"
#include "engine/render3d/scenery/terrain.h"

namespace engine {

struct Atmosphere;

/// The meshes that the layers of a biome grow from a seed; always the same for the same seed.
class Landscape {
public:
    /// Throws `ContentError`.
    Landscape(const std::vector<const Element*>& layers, int seed);

    /// Gives the ground the shadows of the props, and the light of their halos.
    void CastShadows(const Atmosphere& air);
    /// Each may be taken once, after any shadows are cast. The props keep only the faces that a camera in front of
    /// the stage can see.
    Mesh TakeGround() { return std::move(_ground); }
    Mesh TakeProps();

private:
    float Pick(Vec2 range);
    void Place(const Element& place);
    void Scatter(const Element& scatter);
    void AddRidge(const Element& ridge);
    bool Claim(Vec2 point, float radius);

    int _seed;
    std::mt19937 _random;
    Palette _palette;
    Terrain _terrain;
    Mesh _ground;
    /// With the faces that only the sun sees, until taken.
    Mesh _props;
    /// The x, z and radius of what stands so far.
    std::vector<Vec3> _taken;
};

}  // namespace engine
