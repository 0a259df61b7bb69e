#pragma once

#include <functional>

#include <memory>

#include "engine/scene/world.h"

namespace engine {

class BackdropCache;
class FramePainter;
class Registry;
struct Bitmap;
struct CustomArea;
struct WorldFrame;

namespace gl {
struct Surface;
}  // namespace gl

/// Draws the 3D world. It touches GL only when asked to draw.
class WorldRenderer : public Service {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    /// 0 has fewer particles and no shadows of scenery, 1 has both and smooth scenery, and 2 smooths every edge.
    int QualityLevel = 2;
    /// The darkening towards the screen's corners.
    bool PostProcessing = true;

    /// Fills the surface with what the main camera sees. Without one it draws nothing and gives false. `meanwhile`
    /// runs once at most, when a software rasteriser has the most pixels of the world to fill; it may draw with GL.
    bool Draw(const gl::Surface& surface, const std::function<void()>& meanwhile = {});
    /// Told when a frame is complete. A picture of the scenery that the frame did not show is let go, since screens
    /// that cover the world would otherwise keep it alive for nothing, and so is what was uploaded for meshes that have
    /// gone.
    void EndFrame();
    /// Draws a frame over what the interface has drawn in the area so far.
    void DrawOver(WorldFrame& frame, const CustomArea& area, bool smoothsEdges);
    /// A frame on transparency, with smooth edges.
    Bitmap Photograph(const WorldFrame& frame, int width, int height);

private:
    FramePainter& Painter();
    /// Runs `meanwhile` and empties it if it finds a good time.
    void PaintSolidsSmoothly(const WorldFrame& frame, const gl::Surface& surface, std::function<void()>& meanwhile);

    std::unique_ptr<FramePainter> _painter;
    std::unique_ptr<BackdropCache> _backdrop;
};

/// The tags `Camera`, `Shape`, `Figure`, `Particles`, `Collider`, `Scenery`, `Lighting`, `WorldView`, `WorldAnchor` and
/// `UiParticles`, the `Animator` component, and portraits of figures.
void RegisterRender3d(Registry& registry);

}  // namespace engine
