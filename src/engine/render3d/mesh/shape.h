#pragma once

#include <memory>

#include "engine/render3d/view/drawable.h"

namespace engine {

struct Mesh;

/// A rigid thing made of the shapes inside its element. Those with the same shapes share one draw call, each in its
/// own `Tint`; one whose tint is clear costs nothing.
class Shape : public Drawable {
public:
    /// Painted over it, as strongly as it is opaque; no light changes this colour.
    Color Overlay = Color::Clear;

    void Submit(WorldFrame& frame) override;

protected:
    void Configure(const Attributes& attributes) override;

private:
    float _shadowRadius = 0;
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace engine
