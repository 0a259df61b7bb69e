#include "engine/render3d/world_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render3d/gpu/frame_painter.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/stage.h"

namespace engine {
namespace {

/// Edges are smoothed by drawing this many times as large.
constexpr int Oversampling = 2;
/// A picture taller than this has pixels too fine for it to matter.
constexpr int TallestOversampled = 1100;

}  // namespace

WorldRenderer::WorldRenderer() = default;
WorldRenderer::~WorldRenderer() = default;

FramePainter& WorldRenderer::Painter() {
    if (!_painter) _painter = std::make_unique<FramePainter>();
    return *_painter;
}

const gl::RenderTarget& WorldRenderer::PaintEnlarged(WorldFrame& frame, int width, int height, int factor,
                                                     Color background) {
    const gl::RenderTarget& target = Painter().Scratch(width * factor, height * factor);
    target.AsSurface().Clear(background);
    Painter().Paint(frame);
    return target;
}

bool WorldRenderer::Draw(const gl::Surface& surface) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    WorldFrame frame;
    frame.View = camera->GetProjection();
    World::Get<Stage>().Collect(nullptr, camera->CullingMask, frame);

    if (QualityLevel >= 2 && surface.Height <= TallestOversampled) {
        const auto& enlarged = PaintEnlarged(frame, surface.Width, surface.Height, Oversampling, camera->Background);
        surface.Bind();
        Painter().PaintTexture(enlarged.ColorTexture(), 1);
    } else {
        surface.Clear(camera->Background);
        Painter().Paint(frame);
    }
    if (PostProcessing) Painter().PaintVignette();
    return true;
}

void WorldRenderer::DrawOver(WorldFrame& frame, const CustomArea& area, bool smoothsEdges) {
    const PixelRect& bounds = area.Bounds;
    if (bounds.Width <= 0 || bounds.Height <= 0) return;
    if (smoothsEdges && QualityLevel >= 1 && bounds.Height <= TallestOversampled) {
        const auto& enlarged = PaintEnlarged(frame, bounds.Width, bounds.Height, Oversampling, Color::Clear);
        area.Target.Bind();
        area.Target.SetViewport(bounds);
        area.Target.SetScissor(area.Visible);
        Painter().PaintTexture(enlarged.ColorTexture(), area.Opacity);
        return;
    }
    for (MeshDraw& draw : frame.Meshes) draw.Instance.Tint.A *= area.Opacity;
    for (SpriteDraw& sprite : frame.Sprites) sprite.Tint.A *= area.Opacity;
    area.Target.SetViewport(bounds);
    FramePainter::ClearDepth();
    Painter().Paint(frame);
}

Bitmap WorldRenderer::Photograph(WorldFrame& frame, int width, int height) {
    const int factor = std::max(width, height) <= 256 ? 3 : Oversampling;
    return PaintEnlarged(frame, width, height, factor, Color::Clear).AsSurface().Read().Shrunk(width, height);
}

}  // namespace engine
