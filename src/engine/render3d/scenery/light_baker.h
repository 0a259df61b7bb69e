#pragma once

#include "engine/render3d/mesh/mesh.h"

namespace engine {

class Terrain;
struct Atmosphere;

/// The soft shadows that the props cast on the ground around the stage, and the pools of light under their halos.
LightMap BakeLight(const Mesh& props, const Terrain& terrain, const Atmosphere& air);

}  // namespace engine
