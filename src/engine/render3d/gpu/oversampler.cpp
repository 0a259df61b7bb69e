#include "engine/render3d/gpu/oversampler.h"

#include <algorithm>

namespace engine {
namespace {

/// Fewer rows take less memory, but a mesh is drawn once for each band that it crosses, and the picture waits for each
/// band's pixels before it lays them. A battle's floor and figures, at 720 rows, fit in one band of these.
constexpr int BandRows = 320;
/// A band of at most this share of the rows is thin.
constexpr int ThinBand = 4;

PixelRect Enlarged(const PixelRect& rect) {
    constexpr int Factor = Oversampler::Factor;
    return {rect.X * Factor, rect.Y * Factor, rect.Width * Factor, rect.Height * Factor};
}

}  // namespace

void Oversampler::Draw(const gl::Surface& surface, const PixelRect& viewport, const PixelRect& part,
                       const std::function<void(const PixelRect&)>& paint,
                       const std::function<void(const gl::RenderTarget&)>& lay) {
    if (!_target || !_target->HasSize(surface.Width * Factor, BandRows * Factor))
        _target.emplace(surface.Width * Factor, BandRows * Factor);
    const gl::Surface large = _target->AsSurface();

    const int left = std::max({part.X, viewport.X, 0});
    const int right = std::min({part.X + part.Width, viewport.X + viewport.Width, surface.Width});
    const int bottom = std::min({part.Y + part.Height, viewport.Y + viewport.Height, surface.Height});
    for (int top = std::max({part.Y, viewport.Y, 0}); left < right && top < bottom; top += BandRows) {
        const PixelRect band{left, top, right - left, std::min(BandRows, bottom - top)};
        // Clearing all of the target at one stroke is quicker, except for a thin band at the end, whose rows alone are
        // cleared, and drawn on.
        if (band.Height * ThinBand <= BandRows) {
            large.Clear(Color::Clear, Enlarged({band.X, 0, band.Width, band.Height}));
        } else {
            large.Clear(Color::Clear);
        }
        large.SetViewport(Enlarged({viewport.X, viewport.Y - top, viewport.Width, viewport.Height}));
        paint(band);

        surface.Bind();
        surface.SetViewport({0, top, surface.Width, BandRows});
        surface.SetScissor(band);
        lay(*_target);
    }
    surface.Bind();
}

}  // namespace engine
