/*
 * Zooms a box as far as its container's cell allows without changing its proportions, and returns
 * to the zoom it was created with if no usable factor comes out.
 */
#include "ui/lists/fit_to_cell.h"

namespace game {

void FitToCell::OnCreate() {
    _ownZoom = GetNode().Get<Box>().Style().Zoom;
}

void FitToCell::Fit() {
    // The search starts at the parent because the node has a box of its own.
    const Box* container = GetNode().Parent()->FindInParents<Box>();
    if (!container) return;
    Box& box = GetNode().Get<Box>();
    const Vec2 fits = container->Style().Cell / Vec2{box.Style().Width.Value, box.Style().Height.Value};
    // A side of the cell that is 0 sets no limit.
    float zoom = fits.x > 0 && fits.y > 0 ? std::min(fits.x, fits.y) : std::max(fits.x, fits.y);
    // Catches a cell without any size, and the division by a box side of 0.
    if (zoom <= 0 || !std::isfinite(zoom)) zoom = _ownZoom;
    if (zoom != box.Style().Zoom) box.EditStyle().Zoom = zoom;
}

}  // namespace game
