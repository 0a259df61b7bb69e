#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace engine {

class FramePainter;
class Registry;
struct WorldFrame;

/// Draws the 3D world. It touches GL only in its two drawing calls.
class WorldRenderer : public Service {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    /// 0 has fewer particles and no shadows of scenery, 1 has both, and 2 smooths edges as well.
    int QualityLevel = 2;
    /// The darkening towards the screen's corners.
    bool PostProcessing = true;

    /// Fills the bound framebuffer with what the main camera sees. Without one it draws nothing and gives false.
    bool Draw(int pixelWidth, int pixelHeight);
    /// Draws over a rectangle of the bound framebuffer, measured in pixels from its bottom left, within the scissor.
    void DrawOver(WorldFrame& frame, const Rect& pixels);

private:
    FramePainter& Painter();

    std::unique_ptr<FramePainter> _painter;
};

/// The tags `Camera`, `Shape`, `Figure`, `Particles`, `Collider`, `Scenery`, `Lighting`, `WorldView`, `WorldAnchor` and
/// `UiParticles`, the `Animator` component, and portraits of figures.
void RegisterRender3d(Registry& registry);

}  // namespace engine
