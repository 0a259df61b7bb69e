#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

struct Element;

/// Whether a search enters nodes that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named place in the scene tree. It owns its children and its components.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    /// The `id` of the layout's element.
    std::string Name;
    /// The transform relative to the parent. The interface has its own geometry and ignores these.
    Vec3 LocalPosition{0};
    Quat LocalRotation{1, 0, 0, 0};
    Vec3 LocalScale{1};
    /// 0 to 31; a camera draws the layers in its mask.
    int Layer = 0;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    void LookAt(Vec3 target);
    void SetLayerOfTree(int layer);

    void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    Node* Parent() const { return _parent; }
    /// Moves the node to the end of `parent`'s children, keeping its local transform.
    void SetParent(Node& parent);
    Node& AddChild(std::string name);
    /// The live list: loop over a copy if the loop can add, move or destroy children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The ids from the scene down to here, for messages.
    std::string Path() const;

    /// Leaves its parent's children at once. Hooks run, and handles to it expire, at the end of the frame.
    void Destroy();
    void DestroyChildren(int firstIndex = 0);
    /// Whether it, or a node above it, goes at the end of this frame.
    bool IsDestroyed() const;

    /// The element it was built from, with the theme applied; null for a node made by code.
    const Element* Source() const { return _source; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The node's own `T`, or null. `T` may be a base class or an interface.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The node's own `T`; throws if it has none.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    /// The first `T` on this node or above it.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }

    /// The first `T` on this node or below it, in layout order.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        const Node* holder = FindNode([](const Node& node) { return node.Find<T>() != nullptr; }, search);
        return holder ? holder->Find<T>() : nullptr;
    }

    /// Every `T` on this node and below it, in layout order.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const Node* node : Tree(search)) {
            if (T* match = node->Find<T>()) matches.push_back(match);
        }
        return matches;
    }

    /// The first node below this one with the id, or with the ids of "Ancestor/Id" at any depths.
    Node* FindNamed(std::string_view path, Search search = Search::IncludeInactive) const;
    /// The first of this node and those below it that passes the test, in layout order.
    Node* FindNode(const std::function<bool(const Node&)>& test, Search search) const;
    /// This node and those below it, in layout order.
    std::vector<Node*> Tree(Search search) const;

private:
    friend class World;
    friend class LayoutBuilder;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void UpdateActivity();
    void NotifyChildrenChanged();
    void ExpireTree();

    Node* _parent = nullptr;
    std::vector<Node*> _children;  // owned
    std::vector<std::unique_ptr<Component>> _components;
    const Element* _source = nullptr;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isDestroyed = false;
};

/// A class's name without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace engine
