#include "engine/render3d/world_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render3d/gpu/backdrop_cache.h"
#include "engine/render3d/gpu/frame_painter.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/stage.h"

namespace engine {
namespace {

/// A picture taller than this has pixels too fine for it to matter.
constexpr int TallestOversampled = 1100;
/// The rows of a photograph painted at once.
constexpr int PhotographRows = 128;

}  // namespace

WorldRenderer::WorldRenderer() : _backdrop(std::make_unique<BackdropCache>()) {}
WorldRenderer::~WorldRenderer() = default;

FramePainter& WorldRenderer::Painter() {
    if (!_painter) _painter = std::make_unique<FramePainter>();
    return *_painter;
}

/// Only solids have hard edges, so only they are drawn large, and only across the part of the picture that they cover.
void WorldRenderer::PaintSolidsSmoothly(const WorldFrame& frame, const gl::Surface& surface,
                                        std::function<void()>& meanwhile) {
    struct Solid {
        const MeshDraw* Draw;
        int Top;
        int Bottom;
    };
    const Mat4 worldToClip = frame.View.WorldToClip();
    const Vec2 size{surface.Width, surface.Height};
    std::vector<Solid> solids;
    glm::ivec2 topLeft{surface.Width, surface.Height};
    glm::ivec2 bottomRight{0};
    for (const MeshDraw& draw : frame.Meshes) {
        if (!draw.IsSolid()) continue;
        const auto [lowest, highest] = draw.Extent(worldToClip);
        // Pixels count rows from the top.
        const Vec2 first = (Vec2{lowest.x, -highest.y} + 1.0f) / 2.0f * size;
        const Vec2 last = (Vec2{highest.x, -lowest.y} + 1.0f) / 2.0f * size;
        if (!(first.x < last.x && first.y < last.y)) continue;
        solids.push_back({&draw, static_cast<int>(first.y), static_cast<int>(last.y) + 1});
        topLeft = glm::min(topLeft, glm::ivec2{first});
        bottomRight = glm::max(bottomRight, glm::ivec2{last} + 1);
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
        // Laying the band waits until its pixels are filled, which leaves time for other work.
        if (!meanwhile) return;
        glFlush();
        std::exchange(meanwhile, {})();
    };
    const glm::ivec2 covered = bottomRight - topLeft;
    painter.Smoothing().Draw(surface, {0, 0, surface.Width, surface.Height},
                             {topLeft.x, topLeft.y, covered.x, covered.y}, paint,
                             [&](const gl::RenderTarget& band) { painter.PaintLayer(band); });
    // A software rasteriser then lays the smooth solids while the translucent things are prepared.
    glFlush();
}

bool WorldRenderer::Draw(const gl::Surface& surface, const std::function<void()>& meanwhile) {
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
    std::function<void()> pending = meanwhile;
    if (canOversample && QualityLevel >= 2) {
        PaintSolidsSmoothly(frame, surface, pending);
    } else {
        Painter().PaintSolids(frame);
    }
    Painter().PaintTranslucent(frame);
    if (PostProcessing) Painter().PaintVignette();
    // So that a software rasteriser fills the world's pixels while the interface is prepared and drawn.
    glFlush();
    if (pending) pending();
    return true;
}

void WorldRenderer::EndFrame() {
    _backdrop->EndFrame();
    if (_painter) _painter->EndFrame();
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
    // A tall picture is painted a band of rows at a time, so that its enlarged copy never takes much memory. Each pixel
    // is the mean of whole enlarged pixels, so the bands join without a seam.
    const int rows = std::min(height, PhotographRows);
    const gl::RenderTarget target{width * factor, rows * factor};
    const gl::Surface surface = target.AsSurface();
    Bitmap picture{width, height};
    for (int top = 0; top < height; top += rows) {
        surface.Clear(Color::Clear);
        surface.SetViewport({0, -top * factor, width * factor, height * factor});
        Painter().Paint(frame);
        const Bitmap band = surface.Read().Shrunk(width, rows);
        std::copy_n(band.At(0, 0), std::min(rows, height - top) * width * 4, picture.At(0, top));
    }
    return picture;
}

}  // namespace engine
