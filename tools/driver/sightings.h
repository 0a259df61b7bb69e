#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A node that the player can see: a box of the interface, or something in the world that can be pressed.
struct Sighting {
    Node* Seen = nullptr;
    /// The part that shows, in interface units.
    Rect Area;
    /// Null unless it is a label.
    const std::string* Text = nullptr;
};

/// What is on the screen now. It is good until the next frame.
class Sightings {
public:
    Sightings();

    /// In drawing order.
    const std::vector<Sighting>& All() const { return _all; }
    /// What a target names: with `@N` one match at most. Throws `DriverError` if it is not well formed.
    std::vector<Sighting> Matches(std::string_view target) const;
    /// Where to press, in interface units; nothing if it is covered all over, or is a control that no press reaches.
    std::optional<Vec2> OpenPoint(const Sighting& sighting) const;
    /// What a press on that point of the sighting would land on instead of it; null if nothing is in the way.
    const Node* CoverAt(const Sighting& sighting, Vec2 point) const;

private:
    std::vector<Sighting> WithId(std::string_view path) const;
    std::vector<Sighting> WithText(std::string_view text) const;
    std::vector<Sighting>::const_iterator FirstWithin(const Node& node) const;

    std::vector<Sighting> _all;
};

}  // namespace engine
