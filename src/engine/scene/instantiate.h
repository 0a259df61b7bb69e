#pragma once

#include <string_view>
#include <type_traits>

#include "engine/scene/node.h"

namespace engine {

class Attributes;

// Each of these builds new nodes as the last child of `parent`, wires them and runs their first hooks. If that fails
// they throw `ContentError`, naming the file, and leave nothing behind.

/// From the `<Layout>` of the key.
Node& Instantiate(std::string_view key, Node& parent);
/// From a tag and attributes as a layout would write them, so that the theme applies.
Node& Instantiate(std::string_view tag, const Attributes& attributes, Node& parent);
/// From an element that `ContentLibrary` has expanded, such as another node's `Source()`.
Node& Instantiate(const Element& expanded, Node& parent);

/// A layout to make copies of, whose root has a `T`. It is a wired field; the copies are active.
template <class T = Node>
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const Element& expanded) : _element(&expanded) {}

    explicit operator bool() const { return _element != nullptr; }

    T& Instantiate(Node& parent) const {
        if (!_element) ThrowDeadHandle(false, __PRETTY_FUNCTION__, this);
        Node& copy = engine::Instantiate(*_element, parent);
        if constexpr (std::is_same_v<T, Node>) {
            return copy;
        } else {
            return copy.Get<T>();
        }
    }

private:
    const Element* _element = nullptr;
};

}  // namespace engine
