#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace engine {

/// Sizes and places boxes. Widths are settled first, and heights follow from them; a box remembers both until it
/// changes.
class BoxLayout {
public:
    /// The size that a box asks for, without its margin.
    static float NaturalWidth(Box& box);
    static float NaturalHeight(Box& box, float width);
    /// Gives the box its rectangle, and arranges what is in it if that or its size has changed.
    static void Place(Box& box, const Rect& rect);
    /// The same, by its anchor within some room, as a stack would.
    static void PlaceWithin(Box& box, const Rect& room);

    static float ChildrenWidth(Box& parent);
    static float ChildrenHeight(Box& parent, float width);
    static bool CanChildrenShrink(Box& parent, int axis);
    static void ArrangeChildren(Box& parent, const Rect& room);
    static bool CanShrink(Box& box, int axis) { return box.CanShrink(axis); }

private:
    static std::vector<Box*> ChildrenInFlow(const Box& parent);
};

/// Where the first of some things goes along a line, and what is added to each gap, to use up the room left over.
struct Spread {
    Spread(Justify justify, float spare, int count);

    float Start = 0;
    float Between = 0;
};

/// How many cells fit side by side; at least one.
int CellsThatFit(float room, float cell, float gap);

}  // namespace engine
