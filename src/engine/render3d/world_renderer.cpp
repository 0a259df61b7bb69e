#include "engine/render3d/world_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render3d/gpu/backdrop_cache.h"
#include "engine/render3d/gpu/frame_painter.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/stage.h"

namespace engine {
namespace {

/// A picture taller than this has pixels too fine for it to matter.
constexpr int TallestOversampled = 1100;

}  // namespace

WorldRenderer::WorldRenderer() : _backdrop(std::make_unique<BackdropCache>()) {}
WorldRenderer::~WorldRenderer() = default;

FramePainter& WorldRenderer::Painter() {
    if (!_painter) _painter = std::make_unique<FramePainter>();
    return *_painter;
}

/// Only solids have hard edges, so only they are drawn large, and only across the rows that they cover.
void WorldRenderer::PaintSolidsSmoothly(const WorldFrame& frame, const gl::Surface& surface) {
    struct Solid {
        const MeshDraw* Draw;
        int Top;
        int Bottom;
    };
    const Mat4 worldToClip = frame.View.WorldToClip();
    std::vector<Solid> solids;
    int top = surface.Height;
    int bottom = 0;
    for (const MeshDraw& draw : frame.Meshes) {
        if (!draw.IsSolid()) continue;
        const Vec2 rows = (1.0f - draw.Span(worldToClip)) / 2.0f * static_cast<float>(surface.Height);
        if (!(rows.y < rows.x)) continue;
        solids.push_back({&draw, static_cast<int>(rows.y), static_cast<int>(rows.x) + 1});
        top = std::min(top, solids.back().Top);
        bottom = std::max(bottom, solids.back().Bottom);
    }
    if (solids.empty()) return;

    FramePainter& painter = Painter();
    WorldFrame inBand{.View = frame.View, .Air = frame.FinalAir(), .Floor = frame.Floor};
    const auto paint = [&](const PixelRect& band) {
        inBand.Meshes.clear();
        for (const Solid& solid : solids) {
            if (solid.Top < band.Y + band.Height && solid.Bottom > band.Y) inBand.Meshes.push_back(*solid.Draw);
        }
        painter.PaintSolids(inBand);
    };
    painter.Smoothing().Draw(surface, {0, 0, surface.Width, surface.Height}, {0, top, surface.Width, bottom - top},
                             paint, [&](const gl::RenderTarget& band) { painter.PaintLayer(band); });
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
        _backdrop->Paint(Painter(), frame, surface, canOversample && QualityLevel >= 1);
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
        FramePainter& painter = Painter();
        painter.Smoothing().Draw(
            area.Target, bounds, area.Visible, [&](const PixelRect&) { painter.Paint(frame); },
            [&](const gl::RenderTarget& band) { painter.PaintTexture(band.ColorTexture(), area.Opacity); });
        return;
    }
    for (MeshDraw& draw : frame.Meshes) draw.Instance.Tint.A *= area.Opacity;
    for (SpriteDraw& sprite : frame.Sprites) sprite.Tint.A *= area.Opacity;
    area.Target.SetViewport(bounds);
    FramePainter::ClearDepth();
    Painter().Paint(frame);
}

Bitmap WorldRenderer::Photograph(const WorldFrame& frame, int width, int height) {
    const int factor = std::max(width, height) <= 256 ? 3 : Oversampler::Factor;
    const gl::RenderTarget target{width * factor, height * factor};
    target.AsSurface().Clear(Color::Clear);
    Painter().Paint(frame);
    return target.AsSurface().Read().Shrunk(width, height);
}

}  // namespace engine
