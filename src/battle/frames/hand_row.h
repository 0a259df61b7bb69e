#pragma once

#include "core/prelude.h"

namespace game {

/// Shrinks its row of cards as far as it takes for all of them to fit.
class HandRow : public Component {
public:
    float Room = 0;
    float MaxZoom = 1;
    CONFIGURED(Room, MaxZoom)

private:
    void OnChildrenChanged() override {
        constexpr float cardPitch = 160;
        const float width = cardPitch * static_cast<float>(std::max(GetNode().ChildCount(), 1));
        GetNode().Get<Box>().EditStyle().Zoom = std::min(MaxZoom, Room / width);
    }
};

}  // namespace game
