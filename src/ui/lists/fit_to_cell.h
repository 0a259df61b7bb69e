#pragma once

#include "core/prelude.h"

namespace game {

/// Zooms a box of a fixed size to the `cell` of the grid or list that it appears in, if that has one; elsewhere the
/// box keeps the zoom that its layout gave it.
class FitToCell : public Component {
public:
    /// Fits the box again, as after a move to another container.
    void Fit();

private:
    void OnCreate() override;
    void OnEnable() override { Fit(); }

    float _ownZoom = 1;
};

}  // namespace game
