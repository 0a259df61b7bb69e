/*
 * Picks out, in component order, the enabled components of a node that are also pointer handlers;
 * the pointers it returns are borrowed.
 */
#include "engine/ui/pointer.h"

#include "engine/scene/node.h"

namespace engine {

std::vector<PointerHandler*> HandlersOn(const Node& node) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : node.Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->IsEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

}  // namespace engine
