#pragma once

#include "core/prelude.h"

namespace game {

/// Zooms a box of a fixed size to the `cell` of the grid or list that it appears in, if that has one.
class FitToCell : public Component {
private:
    void OnEnable() override;
};

}  // namespace game
