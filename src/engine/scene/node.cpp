/*
 * Keeps a tree in which each node owns its children and components, and finds world transforms,
 * activity, paths and search results by walking it. A move is a Detach followed by an Adopt, each
 * telling the components of the parent concerned; Destroy also detaches, but hands the node to the
 * world. Activity is a node's own flag plus one derived from its ancestors, and UpdateActivity has
 * to follow a change to either the flag or the parent. The searches share the depth-first walk in
 * FindNode.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

Node::Node(std::string name) : Name(std::move(name)) {}

// The child pointers are raw but owning, so a node must leave its parent's list before anyone else
// may own it.
Node::~Node() {
    for (Node* child : _children) delete child;
}

Mat4 Node::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(LocalRotation);
    // Scaling the rotation's columns applies scale first, then rotation; the translation set below
    // comes last.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= LocalScale[axis];
    matrix[3] = Vec4{LocalPosition, 1};
    return matrix;
}

Mat4 Node::WorldMatrix() const {
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Node::Position() const {
    Vec3 position = LocalPosition;
    for (const Node* above = _parent; above; above = above->_parent) {
        // Each step lifts the point into the next parent's space: x = 1 under a parent at x = 10
        // with scale 2 gives 12.
        position = above->LocalPosition + above->LocalRotation * (above->LocalScale * position);
    }
    return position;
}

void Node::SetPosition(Vec3 position) {
    // Inverting the parent's matrix needs a non-zero scale on every axis of the nodes above.
    LocalPosition = _parent ? Vec3{glm::inverse(_parent->WorldMatrix()) * Vec4{position, 1}} : position;
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * LocalRotation : LocalRotation;
}

void Node::SetRotation(Quat rotation) {
    LocalRotation = _parent ? glm::inverse(_parent->Rotation()) * rotation : rotation;
}

void Node::LookAt(Vec3 target) {
    SetRotation(LookRotation(target - Position()));
}

void Node::SetLayerOfTree(int layer) {
    for (Node* node : Tree(Search::IncludeInactive)) node->Layer = layer;
}

void Node::SetActive(bool active) {
    if (active == std::exchange(_isActive, active)) return;
    if (_parent) _parent->NotifyChildrenChanged();
    UpdateActivity();
}

/// Settles the whole tree's flags before any hook runs, so that a hook sees a consistent scene and may change it.
void Node::UpdateActivity() {
    std::vector<Node*> changed;
    std::vector<Node*> open{this};
    while (!open.empty()) {
        Node* node = open.back();
        open.pop_back();
        const bool isActive = node->_isActive && (!node->_parent || node->_parent->_isActiveInHierarchy);
        // A node whose derived flag stays the same can't change its descendants, so its subtree is
        // skipped.
        if (isActive == std::exchange(node->_isActiveInHierarchy, isActive)) continue;
        changed.push_back(node);
        // Pushed in reverse, so that siblings come off the stack in their own order, after their
        // parent has been settled.
        open.insert(open.end(), node->_children.rbegin(), node->_children.rend());
    }
    for (Node* node : changed) {
        // The size is read anew each round, since a hook may add components to this node.
        for (size_t i = 0; i < node->_components.size(); ++i) {
            if (!node->_isActiveInHierarchy) node->_components[i]->StopAllRoutines();
            node->_components[i]->UpdateLiveness();
        }
    }
}

void Node::SetParent(Node& parent) {
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be moved into itself", Path()));
    // A destroyed node is already out of its parent's list and handed to the world; detaching it
    // again would give it two owners.
    if (_isDestroyed) return;
    // The local transform is kept, so the world position follows the new parent.
    parent.Adopt(Detach());
    UpdateActivity();
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    child->Layer = Layer;
    // Set directly, so a new child starts in step with its parent without running hooks.
    child->_isActiveInHierarchy = _isActiveInHierarchy;
    return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(child.release());
    adopted._parent = this;
    NotifyChildrenChanged();
    return adopted;
}

// `_parent` is left as it was: Adopt overwrites it, while Destroy relies on it staying.
std::unique_ptr<Node> Node::Detach() {
    if (!_parent) throw std::logic_error("the root cannot be moved or destroyed");
    std::erase(_parent->_children, this);
    _parent->NotifyChildrenChanged();
    return std::unique_ptr<Node>{this};
}

void Node::NotifyChildrenChanged() {
    World::Current().NoteTreeChange();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Components still being built, or already finished, are not told.
        if (component._isCreated && !component._isFinished) {
            Guarded("OnChildrenChanged", [&] { component.OnChildrenChanged(); });
        }
    }
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent || _isDestroyed) return;
    // The index counts places after the move: among A, B and C, moving A to 2 gives B, C, A, and 7
    // is taken as 2.
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::erase(_parent->_children, this);
    _parent->_children.insert(_parent->_children.begin() + index, this);
    _parent->NotifyChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Node::Path() const {
    const std::string above = _parent ? _parent->Path() : "";
    // Unnamed nodes add neither text nor slash, so "b" below an unnamed child of "a" is "a/b".
    return above.empty() || Name.empty() ? above + Name : above + '/' + Name;
}

void Node::Destroy() {
    if (_isDestroyed) return;
    // It keeps its parent pointer, so that its position and its way up stay valid for the rest of the frame.
    World::Current().Doom(Detach());
    // Set only after Detach, which throws for the root and so leaves it unmarked.
    _isDestroyed = true;
}

// Destroy takes the last child out of the list, which ends the loop; with five children and
// `firstIndex` 2, the first two stay.
void Node::DestroyChildren(int firstIndex) {
    while (ChildCount() > std::max(firstIndex, 0)) _children.back()->Destroy();
}

bool Node::IsDestroyed() const {
    // Only the top of a destroyed tree carries the flag, so its descendants learn of it by asking
    // upwards.
    return _isDestroyed || (_parent && _parent->IsDestroyed());
}

// Makes handles to the nodes and components of this tree test false while the objects themselves
// still exist.
void Node::ExpireTree() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (Node* child : _children) child->ExpireTree();
}

// Runs no hooks, so a layout can configure and wire its components before Create; Add runs them at
// once.
Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Create();
    added.UpdateLiveness();
    if (_parent) _parent->NotifyChildrenChanged();
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), ClassName(type)));
}

Node* Node::FindNamed(std::string_view path, Search search) const {
    const size_t slash = path.find('/');
    Node* found = nullptr;
    FindNode(
        [&](const Node& node) {
            if (&node == this || node.Name != path.substr(0, slash)) return false;
            // Each part of the path may match at any depth. If the first "Door" holds no "Lock",
            // "Door/Lock" goes on to the next "Door".
            found = slash == path.npos ? const_cast<Node*>(&node) : node.FindNamed(path.substr(slash + 1), search);
            return found != nullptr;
        },
        search);
    return found;
}

Node* Node::FindNode(const std::function<bool(const Node&)>& test, Search search) const {
    if (test(*this)) return const_cast<Node*>(this);
    for (const Node* child : _children) {
        // Tests the child's own flag, not the derived one, so a search still works inside an
        // inactive tree; the starting node is not tested.
        if (search == Search::ActiveOnly && !child->_isActive) continue;
        if (Node* found = child->FindNode(test, search)) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::Tree(Search search) const {
    std::vector<Node*> nodes;
    FindNode(
        [&](const Node& node) {
            nodes.push_back(const_cast<Node*>(&node));
            // Refusing every node makes the walk visit them all, this one first and parents before
            // children.
            return false;
        },
        search);
    return nodes;
}

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, so the result is released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, rfind gives npos, which wraps to 0 and keeps the whole name; "engine::Node"
    // becomes "Node".
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
