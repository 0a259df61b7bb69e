/*
 * Rasterises a triangle by scanning its bounding box, clipped to the picture, and testing each
 * pixel centre in it.
 */
#pragma once

#include <array>
#include <cmath>

#include "engine/scene/math.h"

namespace engine {

/// Calls `visit(x, y, weights)` for each pixel whose centre the triangle covers, with the weights of its corners there.
template <class Visit>
void RasterTriangle(const std::array<Vec2, 3>& corners, int width, int height, Visit&& visit) {
    const auto [a, b, c] = corners;
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Written as a negation so that corners that are not numbers are dropped too.
    if (!(std::abs(area) > 1e-6f)) return;
    const Vec2 size{width, height};
    const glm::ivec2 first{glm::clamp(glm::min(a, glm::min(b, c)), Vec2{0}, size)};
    // The end is exclusive: a highest x of 4.2 gives 5, so column 4 is still scanned.
    const glm::ivec2 end{glm::clamp(glm::max(a, glm::max(b, c)) + 1.0f, Vec2{0}, size)};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float dx = x + 0.5f - a.x, dy = y + 0.5f - a.y;
            const float towardsB = (dx * (c.y - a.y) - dy * (c.x - a.x)) / area;
            const float towardsC = (dy * (b.x - a.x) - dx * (b.y - a.y)) / area;
            // Dividing by the signed area makes these tests hold for either winding.
            if (towardsB < 0 || towardsC < 0 || towardsB + towardsC > 1) continue;
            visit(x, y, Vec3{1 - towardsB - towardsC, towardsB, towardsC});
        }
    }
}

}  // namespace engine
