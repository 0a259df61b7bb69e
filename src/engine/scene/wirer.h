#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/element.h"
#include "engine/scene/instantiate.h"

namespace engine {

/// How a `CONFIGURED` field of a further type is read. Specialise it with `static T Parse(std::string_view)`.
template <class T>
struct AttributeParser;

/// Fills the fields that a component names in `WIRED` and `CONFIGURED`.
class Wirer {
public:
    /// Each wired field's name and address, in the order of wiring.
    using Wired = std::vector<std::pair<std::string_view, const void*>>;

    Wirer(Node& node, const Attributes& attributes, Wired* wired = nullptr)
        : _node(node), _attributes(attributes), _wired(wired) {}

    template <class... Fields>
    void Wire(std::string_view names, Fields&... fields) {
        (Note(WireField(TakeName(names), fields), &fields), ...);
    }

    template <class... Fields>
    void Read(std::string_view names, Fields&... fields) {
        (ReadIfGiven(TakeName(names), fields), ...);
    }

private:
    using Test = bool (*)(const Node&);

    template <class T>
    static T* Target(const Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return const_cast<Node*>(&node);
        } else {
            return node.Find<T>();
        }
    }

    template <class T>
    static bool Has(const Node& node) {
        return Target<T>(node) != nullptr;
    }

    template <class T>
    std::string_view WireField(std::string_view name, Handle<T>& field) {
        field = Target<T>(Require(name, Has<T>));
        return name;
    }

    template <class T>
    std::string_view WireField(std::string_view name, OptionalHandle<T>& field) {
        if (const Node* node = FindOptional(name, Has<T>)) field = Target<T>(*node);
        return name;
    }

    template <class T>
    std::string_view WireField(std::string_view name, std::vector<Handle<T>>& field) {
        field.clear();
        for (const Node* node : RequireList(name, Has<T>)) field.emplace_back(Target<T>(*node));
        return name;
    }

    template <class T>
    std::string_view WireField(std::string_view name, Prefab<T>& field) {
        field = Prefab<T>{RequireTemplate(name)};
        return name;
    }

    void Note(std::string_view name, const void* field) {
        if (_wired) _wired->emplace_back(name, field);
    }

    template <class T>
    void ReadIfGiven(std::string_view name, T& field) {
        if (_attributes.Has(name)) ReadField(name, field);
    }

    void ReadField(std::string_view name, bool& field) { field = _attributes.Bool(name); }
    void ReadField(std::string_view name, int& field) { field = _attributes.Int(name); }
    void ReadField(std::string_view name, float& field) { field = _attributes.Float(name); }
    void ReadField(std::string_view name, std::string& field) { field = _attributes.Text(name); }
    void ReadField(std::string_view name, Color& field) { field = _attributes.GetColor(name); }
    void ReadField(std::string_view name, Vec2& field) { field = _attributes.GetVec2(name); }
    void ReadField(std::string_view name, Vec3& field) { field = _attributes.GetVec3(name); }

    template <class T>
    void ReadField(std::string_view name, T& field) {
        field = AttributeParser<T>::Parse(_attributes.Text(name));
    }

    template <class T>
    void ReadField(std::string_view name, std::vector<T>& field) {
        field.clear();
        for (const std::string& word : _attributes.Words(name)) {
            const Attributes one{{std::string{name}, word}};
            Wirer{_node, one}.ReadField(name, field.emplace_back());
        }
    }

    static std::string_view TakeName(std::string_view& names);
    const Node* FindOptional(std::string_view name, Test test) const;
    const Node& Require(std::string_view name, Test test) const;
    std::vector<const Node*> RequireList(std::string_view name, Test test) const;
    const Element& RequireTemplate(std::string_view name) const;
    const Node& RequireReferenced(std::string_view reference, Test test) const;

    Node& _node;
    const Attributes& _attributes;
    Wired* _wired;
};

}  // namespace engine
