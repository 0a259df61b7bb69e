#include "engine/render3d/world_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render3d/gpu/backdrop_cache.h"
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

WorldRenderer::WorldRenderer() : _backdrop(std::make_unique<BackdropCache>()) {}
WorldRenderer::~WorldRenderer() = default;

FramePainter& WorldRenderer::Painter() {
    if (!_painter) _painter = std::make_unique<FramePainter>();
    return *_painter;
}

const gl::RenderTarget& WorldRenderer::PaintEnlarged(const WorldFrame& frame, int width, int height, int factor) {
    const gl::RenderTarget& target = Painter().Scratch(width * factor, height * factor);
    target.AsSurface().Clear(Color::Clear);
    Painter().Paint(frame);
    return target;
}

/// Only solids have hard edges, so only they are drawn large, and only across the rows that they cover.
void WorldRenderer::PaintSolidsSmoothly(const WorldFrame& frame, const gl::Surface& surface) {
    const Vec2 rows = (1.0f - frame.SolidSpan()) / 2.0f * static_cast<float>(surface.Height);
    if (!(rows.y < rows.x)) return;
    const int top = static_cast<int>(rows.y);
    const int height = static_cast<int>(rows.x) - top + 1;

    // The target has the whole surface's size, so that one serves every frame; only the rows in use are touched.
    const gl::RenderTarget& layer = Painter().Scratch(surface.Width * Oversampling, surface.Height * Oversampling);
    layer.AsSurface().Clear(Color::Clear, {0, top * Oversampling, surface.Width * Oversampling, height * Oversampling});
    Painter().PaintSolids(frame);
    surface.Bind();
    surface.SetScissor({0, top, surface.Width, height});
    Painter().PaintLayer(layer);
    surface.Bind();
}

bool WorldRenderer::Draw(const gl::Surface& surface) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    WorldFrame frame;
    frame.View = camera->GetProjection();
    World::Get<Stage>().Collect(nullptr, camera->CullingMask, frame);

    const bool canOversample = surface.Height <= TallestOversampled;
    if (frame.Backdrop.empty()) {
        surface.Clear(camera->Background);
    } else {
        _backdrop->Paint(Painter(), frame, surface, canOversample && QualityLevel >= 1 ? Oversampling : 1);
    }
    if (canOversample && QualityLevel >= 2) {
        PaintSolidsSmoothly(frame, surface);
    } else {
        Painter().PaintSolids(frame);
    }
    Painter().PaintTranslucent(frame);
    if (PostProcessing) Painter().PaintVignette();
    return true;
}

void WorldRenderer::DrawOver(WorldFrame& frame, const CustomArea& area, bool smoothsEdges) {
    const PixelRect& bounds = area.Bounds;
    if (bounds.Width <= 0 || bounds.Height <= 0) return;
    if (smoothsEdges && QualityLevel >= 1 && bounds.Height <= TallestOversampled) {
        const auto& enlarged = PaintEnlarged(frame, bounds.Width, bounds.Height, Oversampling);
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

Bitmap WorldRenderer::Photograph(const WorldFrame& frame, int width, int height) {
    const int factor = std::max(width, height) <= 256 ? 3 : Oversampling;
    return PaintEnlarged(frame, width, height, factor).AsSurface().Read().Shrunk(width, height);
}

}  // namespace engine
