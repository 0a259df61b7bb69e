/*
 * Turns the field names that a component lists into nodes, lists of nodes and templates. An
 * attribute of the field's name decides first: its value is a reference, sought from this node
 * upwards, or for a template it may be a layout's key. Without one, the field's own name is sought
 * at or below the node, first in its own scope and, for required fields, then everywhere. What is
 * required but not found is looked up among the parts left out before an error is thrown.
 */
#include "engine/scene/wirer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/content/content_library.h"
#include "engine/scene/left_out.h"
#include "engine/scene/registry.h"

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

// A match in the node's own scope wins even over a nearer one inside another component.
const Node* FindBelow(const Node& start, std::string_view name, Test test) {
    const Node* own = FindNearest(start, name, test, Reach::OwnScope);
    return own ? own : FindNearest(start, name, test, Reach::Everything);
}

// Does not look inside a match, so a list of panels leaves out the panels nested in them.
void CollectOutermost(const Node& parent, Test test, std::vector<const Node*>& found) {
    for (const Node* child : parent.Children()) {
        if (test(*child)) {
            found.push_back(child);
        } else {
            CollectOutermost(*child, test, found);
        }
    }
}

// Levenshtein distance in a single row: row[j] is the cost of turning what has been read of `from`
// into the first j characters of `to`. For "Ok" and "Oak" the row goes 0 1 2 3, then 1 0 1 2, then
// 2 1 1 1, so the answer is 1.
size_t Edits(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    for (size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= from.size(); ++i) {
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= to.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(from[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(to[j - 1]));
            // Before the write, row[j] still belongs to the row above while row[j - 1] is already
            // new; `diagonal` saves the value that the write destroys.
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)}));
        }
    }
    return row.back();
}

}  // namespace

std::string NearestName(std::string_view wanted, const std::vector<std::string>& names) {
    const std::string* nearest = nullptr;
    size_t fewest = 0;
    for (const std::string& name : names) {
        const size_t edits = Edits(wanted, name);
        // On a tie the earlier name stays, so the order of `names` matters; ThrowMissing passes
        // the upper levels first.
        if (name.empty() || (nearest && edits >= fewest)) continue;
        nearest = &name;
        fewest = edits;
    }
    return nearest ? *nearest : std::string{};
}

std::string_view Wirer::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "A, B" this takes "A" and leaves "B". After the last name the search gives npos, which
    // the minimum cuts to what is left, so the view ends up empty.
    names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
    return name;
}

/// "#Id" or "#Ancestor/Id", sought below this node and then below each node above it; "#" is this node.
std::string_view Wirer::KindIn(std::string_view signature) {
    // "... [with T = game::BountyPanel; ...]" or "... [T = game::BountyPanel]".
    const size_t start = signature.find("T = ");
    if (start == signature.npos) return "node";
    std::string_view kind = signature.substr(start + 4);
    kind = kind.substr(0, kind.find_first_of(";]"));
    // Looks only before a '<', so that the "::" of a template argument does not count:
    // "game::List<engine::Node>" gives "List<engine::Node>".
    const size_t colon = kind.rfind("::", kind.find('<'));
    return colon == kind.npos ? kind : kind.substr(colon + 2);
}

Wirer::Registered Wirer::FindRegistered(const Node& node, std::string_view kind) {
    for (const auto& component : node.Components()) {
        if (void* target = World::Get<Registry>().Cast(*component, kind)) return {target, component->Lifetime()};
    }
    return {};
}

void Wirer::ThrowMissing(std::string_view name, Test test, std::string_view kind) const {
    std::vector<std::string> ids;
    std::map<std::string, const Node*, std::less<>> nodes;
    std::vector<const Node*> queue{&_node};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const Node* child : queue[i]->Children()) {
            queue.push_back(child);
            // Keeps the first node of each name, so that every id has its entry in `nodes` when
            // the hint looks it up.
            if (child->Name.empty() || !test(*child) || nodes.contains(child->Name)) continue;
            ids.push_back(child->Name);
            nodes.emplace(child->Name, child);
        }
    }
    const std::string field = _owner.empty() ? fmt::format("'{}'", name) : fmt::format("{}::{}", _owner, name);
    const std::string nearest = NearestName(name, ids);
    const std::string hint =
        nearest.empty() ? fmt::format("; nothing below it is a {}", kind)
                        : fmt::format("; the nearest is '{}' ({})", nearest,
                                      nodes.at(nearest)->Source() ? nodes.at(nearest)->Source()->Origin : "in code");
    throw ContentError(
        fmt::format("{} wants a {} with the id '{}' at or below {}{}", field, kind, name, _node.Path(), hint));
}

const Node& Wirer::RequireReferenced(std::string_view reference, Test test, std::string_view kind) const {
    if (reference == "#" && test(_node)) return _node;
    const std::string_view path = reference.substr(reference.starts_with('#') ? 1 : 0);
    // Each step up searches that whole subtree again, so the closest ancestor with a match wins.
    // FindNamed is not given the test, so its result is tested here, and a wrong kind continues
    // the climb.
    for (const Node* scope = &_node; scope && !path.empty(); scope = scope->Parent()) {
        const Node* found = path.find('/') == path.npos ? FindBelow(*scope, path, test) : scope->FindNamed(path);
        if (found && test(*found)) return *found;
    }
    // Without a slash, npos + 1 wraps to 0 and the whole path is the id; "Panel/Icon" gives
    // "Icon". The node is returned without the test.
    if (const Node* leftOut = FindLeftOut(path.substr(path.rfind('/') + 1))) return *leftOut;
    throw ContentError(fmt::format("there is no {} {}", kind, reference));
}

const Node* Wirer::FindOptional(std::string_view name, Test test, std::string_view kind) const {
    if (const std::string* reference = _attributes.Find(name)) {
        // An empty attribute gives null without any search, but a reference that is given must
        // resolve, even for an optional field.
        return reference->empty() ? nullptr : &RequireReferenced(*reference, test, kind);
    }
    return FindNearest(_node, name, test, Reach::OwnScope);
}

const Node& Wirer::Require(std::string_view name, Test test, std::string_view kind) const {
    if (const std::string* reference = _attributes.Find(name)) return RequireReferenced(*reference, test, kind);
    if (const Node* found = FindBelow(_node, name, test)) return *found;
    // What lies in a part that is left out stays unset: the part's own fault is told.
    if (const Node* leftOut = FindLeftOut(name)) return *leftOut;
    ThrowMissing(name, test, kind);
}

std::vector<const Node*> Wirer::RequireList(std::string_view name, Test test, std::string_view kind) const {
    std::vector<const Node*> found;
    if (_attributes.Has(name)) {
        for (const std::string& reference : _attributes.Words(name))
            found.push_back(&RequireReferenced(reference, test, kind));
    } else {
        // The named node is only the container and may be of any kind; if nothing in it matches,
        // the list is empty and no error is thrown.
        CollectOutermost(Require(name, IsAnyNode, "node"), test, found);
    }
    return found;
}

const Element& Wirer::RequireTemplate(std::string_view name) const {
    const std::string* key = _attributes.Find(name);
    // A value without '#' is a key in the library; a reference goes on to Require, which reads the
    // same attribute again.
    if (key && !key->starts_with('#')) return World::Get<ContentLibrary>().ExpandedLayout(*key);
    const Element& holder =
        *Require(
             name, [](const Node& node) { return node.Source() && node.Source()->Tag == "Template"; }, "Template")
             .Source();
    if (holder.Children.size() != 1) throw ContentError(holder.Origin + ": a template holds exactly one element");
    return holder.Children.front();
}

}  // namespace engine
