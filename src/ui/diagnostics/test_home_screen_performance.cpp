/*
 * Connects each toggle to a part of the scene: four switch a node on and off, one the model's
 * particle effects, and two grey out figures.
 */
#include "ui/diagnostics/test_home_screen_performance.h"

#include "engine/render3d/figure/figure.h"
#include "engine/render3d/particles/particles.h"

namespace game {
namespace {

/// Paints every figure below the node plain grey, for the rest of the scene.
void DropColors(const Node& root) {
    for (Figure* figure : root.FindAll<Figure>(Search::IncludeInactive)) figure->Overlay = {0.5f, 0.5f, 0.5f, 1};
}

}  // namespace

void TestHomeScreenPerformance::OnStart() {
    // Must precede the `shows` calls, which copy the handle into their listener; one set later
    // would not reach it.
    if (const Figure* figure = FindInWorld<Figure>()) Model = figure->GetNode();
    const auto shows = [this](Toggle& toggle, const Handle<Node>& target) {
        toggle.OnValueChanged.Add(*this, [target](bool isOn) { target->SetActive(isOn); });
    };
    shows(*TModel, Model);
    shows(*TTerrain, Terrain);
    shows(*TCanvas, Canvas);
    shows(*TTerrainParticles, Particles);
    TModelParticles->OnValueChanged.Add(*this, [this](bool isOn) {
        for (auto* effect : Model->FindAll<engine::Particles>(Search::IncludeInactive)) effect->SetActive(isOn);
    });
    // Ignores the toggle's state: either direction paints grey, and nothing here restores the
    // overlay.
    TModelTextures->OnValueChanged.Add(*this, [this](bool) { DropColors(*Model); });
    TTerrainTextures->OnValueChanged.Add(*this, [this](bool) { DropColors(*Terrain); });
}

}  // namespace game
