#pragma once

#include <functional>
#include <optional>

#include "engine/render/gl/gl.h"

namespace engine {

/// Smooths edges by drawing large and shrinking. A tall picture goes through its one target in bands of rows.
class Oversampler {
public:
    static constexpr int Factor = 2;

    /// Fills `part` of the surface with a picture that spans `viewport`, and leaves the surface bound. For each band,
    /// `paint` is told the band and draws as if on the whole viewport; `lay` then covers the viewport with the result.
    void Draw(const gl::Surface& surface, const PixelRect& viewport, const PixelRect& part,
              const std::function<void(const PixelRect&)>& paint,
              const std::function<void(const gl::RenderTarget&)>& lay);

private:
    std::optional<gl::RenderTarget> _target;
};

}  // namespace engine
