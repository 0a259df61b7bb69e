#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace engine {

class Node;

/// The faults of the layouts built, for the log and the development build's overlay: the parts that failed to build
/// and were left out, and the handle fields that a class's wiring forgot, which stay unset. A node whose element says
/// `isolates="true"` leaves out a child that fails, on its own, and builds the rest.
class LeftOut : public Service {
public:
    /// One line each: what failed, with its file and line.
    std::vector<std::string> Faults;
    /// Raised with each fault.
    Event<const std::string&> Added;
};

/// While a layout is built: the node of that id inside a part that was left out, or null. A field wired to it is left
/// unset, since the part's own fault has been told.
const Node* FindLeftOut(std::string_view id);

}  // namespace engine
