#pragma once

#include "core/prelude.h"

namespace game {

/// The ripple that a press leaves for half a second.
class ScreenTapMarker : public Component {
private:
    void OnStart() override;
};

/// Marks each press on the screen. Its layout is `ScreenTaps`.
class ScreenTapManager : public Component {
public:
    Prefab<ScreenTapMarker> Marker;
    WIRED(Marker)

private:
    void OnCreate() override;
};

}  // namespace game
