#pragma once

#include "engine/ui/box.h"

namespace engine {

struct WorldFrame;

/// A box that shows the 3D nodes below it, through the `Camera` below it. No other camera sees those nodes.
///
/// With `fade="dark"`, its own opacity darkens what it shows in place of letting what lies behind show through, so a
/// figure that steps back stays solid.
class WorldView : public Box {
protected:
    void Configure(const Attributes& attributes) override;
    void Paint(DrawList& list, const Rect& rect) override;
    /// The part of the box's own space that it draws on.
    virtual Rect Reach(const Rect& rect) const { return rect; }
    /// Tells whether there is anything to draw.
    virtual bool Compose(WorldFrame& frame, const Rect& reach) const;
    virtual bool SmoothsEdges() const { return true; }

private:
    bool _fadesDark = false;
};

/// Shows its node's `Particles` flat in the interface, around the middle of the box and beyond its edges.
class UiParticles : public WorldView {
protected:
    void Configure(const Attributes& attributes) override;
    Rect Reach(const Rect& rect) const override;
    bool Compose(WorldFrame& frame, const Rect& reach) const override;
    bool SmoothsEdges() const override { return false; }

private:
    /// The interface units in one of the effect's.
    float _unit = 100;
};

/// A box that keeps the middle of its bottom edge on its node's place in the world, as the main camera sees it.
class WorldAnchor : public Box {
protected:
    void Configure(const Attributes& attributes) override;
    Pose ShownPose() const override;
    void OnLateFrame() override;

private:
    /// Nothing while the point is out of sight.
    std::optional<Vec2> _screenPoint;
};

}  // namespace engine
