#include "engine/scene/wirer.h"

#include <fmt/format.h>

#include "engine/content/content_library.h"

namespace engine {
namespace {

using Test = bool (*)(const Node&);

enum class Reach { OwnScope, Everything };

bool IsAnyNode(const Node&) {
    return true;
}

/// Breadth first, so that the nearest wins. A node with a `component` of its own keeps its ids to itself.
const Node* FindNearest(const Node& start, std::string_view name, Test test, Reach reach) {
    std::vector<const Node*> queue{start.Children().begin(), start.Children().end()};
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node& node = *queue[i];
        if (node.Name == name && test(node)) return &node;
        if (reach == Reach::OwnScope && node.Source() && node.Source()->Has("component")) continue;
        queue.insert(queue.end(), node.Children().begin(), node.Children().end());
    }
    return start.Name == name && test(start) ? &start : nullptr;
}

const Node* FindBelow(const Node& start, std::string_view name, Test test) {
    const Node* own = FindNearest(start, name, test, Reach::OwnScope);
    return own ? own : FindNearest(start, name, test, Reach::Everything);
}

void CollectOutermost(const Node& parent, Test test, std::vector<const Node*>& found) {
    for (const Node* child : parent.Children()) {
        if (test(*child)) {
            found.push_back(child);
        } else {
            CollectOutermost(*child, test, found);
        }
    }
}

}  // namespace

std::string_view Wirer::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
    return name;
}

/// "#Id" or "#Ancestor/Id", sought below this node and then below each node above it; "#" is this node.
const Node& Wirer::RequireReferenced(std::string_view reference, Test test) const {
    if (reference == "#" && test(_node)) return _node;
    const std::string_view path = reference.substr(reference.starts_with('#') ? 1 : 0);
    for (const Node* scope = &_node; scope && !path.empty(); scope = scope->Parent()) {
        const Node* found = path.find('/') == path.npos ? FindBelow(*scope, path, test) : scope->FindNamed(path);
        if (found && test(*found)) return *found;
    }
    throw ContentError(fmt::format("there is no node {} of the right kind", reference));
}

const Node* Wirer::FindOptional(std::string_view name, Test test) const {
    if (const std::string* reference = _attributes.Find(name)) {
        return reference->empty() ? nullptr : &RequireReferenced(*reference, test);
    }
    return FindNearest(_node, name, test, Reach::OwnScope);
}

const Node& Wirer::Require(std::string_view name, Test test) const {
    if (const std::string* reference = _attributes.Find(name)) return RequireReferenced(*reference, test);
    if (const Node* found = FindBelow(_node, name, test)) return *found;
    throw ContentError(fmt::format("{} needs a node of the right kind with the id '{}'", _node.Path(), name));
}

std::vector<const Node*> Wirer::RequireList(std::string_view name, Test test) const {
    std::vector<const Node*> found;
    if (_attributes.Has(name)) {
        for (const std::string& reference : _attributes.Words(name))
            found.push_back(&RequireReferenced(reference, test));
    } else {
        CollectOutermost(Require(name, IsAnyNode), test, found);
    }
    return found;
}

const Element& Wirer::RequireTemplate(std::string_view name) const {
    const std::string* key = _attributes.Find(name);
    if (key && !key->starts_with('#')) return World::Get<ContentLibrary>().ExpandedLayout(*key);
    const Element& holder =
        *Require(name, [](const Node& node) { return node.Source() && node.Source()->Tag == "Template"; }).Source();
    if (holder.Children.size() != 1) throw ContentError(holder.Origin + ": a template holds exactly one element");
    return holder.Children.front();
}

}  // namespace engine
