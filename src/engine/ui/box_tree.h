#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/box.h"

namespace engine {

/// The active boxes of the scene, in the order drawn. Only to be used straight after `CatchUp`.
class BoxTree {
public:
    /// Follows the changes of the scene, and tells whether there were any.
    bool CatchUp();
    void Forget() { _sceneVersion.reset(); }

    void Arrange(Vec2 screenSize) const;
    void Paint(DrawList& list) const;
    Box* HitTest(Vec2 point) const;
    std::vector<Box*> All() const;

    /// Whether a press that reaches the box goes no further up.
    static bool StopsPresses(const Box& box) { return box._blocks == true; }

private:
    /// A box on the screen, or one that is lifted out of its parent's order.
    struct Layer {
        int Order;
        Box* Root;
    };

    void Collect(const Node& node, Box* parent, int order, std::vector<Box*>& siblings);
    static void Enter(DrawList& list, const Box& box, const Pose& pose);
    static void EnterAncestors(DrawList& list, const Box& box);
    static void PaintBox(DrawList& list, Box& box, bool isClipped);
    /// The part of the box that a child or a child's child paints opaque over it, in the box's units.
    static std::optional<Rect> HiddenPart(const Box& box, int depth);
    static bool IsPassedThrough(const Box& box);
    static Box* HitBox(Box& box, Vec2 local);
    static void ListBox(Box& box, std::vector<Box*>& boxes);

    std::vector<Box*> _roots;
    std::vector<Layer> _layers;
    std::optional<uint64_t> _sceneVersion;
    int64_t _collection = 0;
};

}  // namespace engine
