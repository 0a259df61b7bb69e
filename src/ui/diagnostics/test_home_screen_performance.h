#pragma once

#include "core/prelude.h"

namespace game {

/// A developer's switches for finding what makes the home screen slow. No player reaches it.
class TestHomeScreenPerformance : public Component {
public:
    Handle<Node> Terrain, Canvas, Particles;
    Handle<Toggle> TModel, TModelParticles, TModelTextures, TTerrain, TTerrainTextures, TCanvas, TTerrainParticles;
    WIRED(Terrain, Canvas, Particles, TModel, TModelParticles, TModelTextures, TTerrain, TTerrainTextures, TCanvas,
          TTerrainParticles)

    /// The first hero model of the scene.
    Handle<Node> Model{SetInCode};

private:
    void OnStart() override;
};

}  // namespace game
