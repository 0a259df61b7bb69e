#pragma once

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

struct WorldFrame;

/// Something that a camera draws while it is active and enabled.
class Drawable : public Component {
public:
    /// Multiplies its colours; an opacity below 1 lets what is behind show through. The attribute is `color`.
    Color Tint;

    /// Adds what it looks like now.
    virtual void Submit(WorldFrame& frame) = 0;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
