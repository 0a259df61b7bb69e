#include "engine/render3d/scenery/scenery.h"

#include "engine/render3d/reading.h"
#include "engine/render3d/scenery/landscape.h"
#include "engine/render3d/view/world_frame.h"
#include "engine/render3d/world_renderer.h"
#include "engine/scene/instantiate.h"

namespace engine {

void Scenery::Configure(const Attributes& attributes) {
    Drawable::Configure(attributes);
    for (const std::string& key : attributes.Words("biome")) {
        for (const Element* layer : Lineage("Biome", key)) _layers.push_back(layer);
    }
    _layers.push_back(GetNode().Source());
    std::string atmosphere;
    for (const Element* layer : _layers) {
        atmosphere = layer->Text("atmosphere", atmosphere);
        if (layer->Has("weather")) _effects = layer->Words("weather");
    }
    _air = Atmosphere::Named(atmosphere);
    _seed = attributes.Int("seed");
}

void Scenery::OnCreate() {
    for (const std::string& effect : _effects)
        Instantiate("Particles", {{"effect", effect}}, GetNode()).Layer = GetNode().Layer;
}

void Scenery::OnDisable() {
    Drawable::OnDisable();
    LetGo();
}

void Scenery::OnLateFrame() {
    // Longer than the application lets a still screen go undrawn (a quarter of a second), and short enough to free the
    // land soon after a screen covers it.
    constexpr double LongestUndrawn = 1;
    if (_ground && World::Current().UnscaledTime() - _drawnAt > LongestUndrawn) LetGo();
}

void Scenery::LetGo() {
    _ground.reset();
    _props.reset();
}

void Scenery::Submit(WorldFrame& frame) {
    frame.Air = _air;
    frame.Floor = GetNode().Position().y - 0.03f;
    _drawnAt = World::Current().UnscaledTime();
    if (!_ground) {
        // Faulty content is reported once, and then leaves the land empty.
        _ground = _props = std::make_shared<Mesh>();
        Landscape land{_layers, _seed};
        if (World::Get<WorldRenderer>().QualityLevel > 0) land.CastShadows(_air);
        _ground = std::make_shared<Mesh>(land.TakeGround());
        _props = std::make_shared<Mesh>(land.TakeProps());
    }
    // The ground comes after what stands on it, so that its hidden pixels are never shaded.
    for (const auto& mesh : {_props, _ground}) frame.Backdrop.push_back({mesh, {GetNode().WorldMatrix(), Tint}});
}

void Lighting::Configure(const Attributes& attributes) {
    _air = Atmosphere::Named(attributes.Text("atmosphere"));
    Tint.A = attributes.Float("strength", 1);
}

void Lighting::Submit(WorldFrame& frame) {
    frame.Moods.emplace_back(_air, Tint.A);
}

}  // namespace engine
