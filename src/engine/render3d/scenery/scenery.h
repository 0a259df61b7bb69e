#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render3d/view/atmosphere.h"
#include "engine/render3d/view/drawable.h"

namespace engine {

struct Element;
struct Mesh;

/// The land that `<Biome>` entries grow from a seed, with its sky, light and weather. It is built when it is first
/// drawn, and lies behind everything else. Switched off, or left undrawn for a while, as under a screen that covers it,
/// it lets the land go, since the same seed grows it again.
class Scenery : public Drawable {
public:
    void Submit(WorldFrame& frame) override;

protected:
    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void LetGo();

    std::vector<const Element*> _layers;
    std::vector<std::string> _effects;
    int _seed = 0;
    Atmosphere _air;
    std::shared_ptr<const Mesh> _ground;
    std::shared_ptr<const Mesh> _props;
    double _drawnAt = 0;
};

/// Blends the light, fog and sky of its view towards an `<Atmosphere>`, by the opacity of its tint.
class Lighting : public Drawable {
public:
    void Submit(WorldFrame& frame) override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    Atmosphere _air;
};

}  // namespace engine
