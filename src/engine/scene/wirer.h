#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/element.h"
#include "engine/scene/instantiate.h"

namespace engine {

/// Of the names, the one nearest to `wanted` by edits, letter case aside; empty if there are none.
std::string NearestName(std::string_view wanted, const std::vector<std::string>& names);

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

    /// A list of field names, and the file that gives it.
    struct Names {
        // NOLINTNEXTLINE(google-explicit-constructor): so that `Wire("A, B", a, b)` notes where it is called.
        Names(const char* list, std::source_location where = std::source_location::current())
            : List(list), File(where.file_name()) {}

        std::string_view List;
        const char* File;
    };

    template <class... Fields>
    void Wire(Names names, Fields&... fields) {
        if (!_wiredIn) _wiredIn = names.File;
        (Note(WireField(TakeName(names.List), fields), &fields), ...);
    }

    /// The class whose fields are being wired, for the messages.
    void SetOwner(std::string owner) { _owner = std::move(owner); }
    /// The file of the first `Wire` call, or null.
    const char* WiredIn() const { return _wiredIn; }

    template <class... Fields>
    void Read(std::string_view names, Fields&... fields) {
        (ReadIfGiven(TakeName(names), fields), ...);
    }

private:
    using Test = bool (*)(const Node&);

    /// "Button" for `engine::Button`, even where the class is incomplete.
    template <class T>
    static std::string_view KindName() {
        return KindIn(__PRETTY_FUNCTION__);
    }
    static std::string_view KindIn(std::string_view signature);

    /// A component of a registered class found by name, with its lifetime; for a field whose type is incomplete
    /// where it is wired, which the class's registration knows whole.
    struct Registered {
        void* Target = nullptr;
        std::shared_ptr<const bool> Lifetime;
    };
    static Registered FindRegistered(const Node& node, std::string_view kind);

    template <class T>
    static Handle<T> Target(const Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return const_cast<Node*>(&node);
        } else if constexpr (requires { sizeof(T); }) {
            return node.Find<T>();
        } else {
            Registered found = FindRegistered(node, KindName<T>());
            return {static_cast<T*>(found.Target), std::move(found.Lifetime)};
        }
    }

    template <class T>
    static bool Has(const Node& node) {
        return static_cast<bool>(Target<T>(node));
    }

    template <class T>
    std::string_view WireField(std::string_view name, Handle<T>& field) {
        field = Target<T>(Require(name, Has<T>, KindName<T>()));
        return name;
    }

    template <class T>
    std::string_view WireField(std::string_view name, OptionalHandle<T>& field) {
        if (const Node* node = FindOptional(name, Has<T>, KindName<T>()))
            static_cast<Handle<T>&>(field) = Target<T>(*node);
        return name;
    }

    template <class T>
    std::string_view WireField(std::string_view name, std::vector<Handle<T>>& field) {
        field.clear();
        for (const Node* node : RequireList(name, Has<T>, KindName<T>())) field.emplace_back(Target<T>(*node));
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
    const Node* FindOptional(std::string_view name, Test test, std::string_view kind) const;
    const Node& Require(std::string_view name, Test test, std::string_view kind) const;
    std::vector<const Node*> RequireList(std::string_view name, Test test, std::string_view kind) const;
    const Element& RequireTemplate(std::string_view name) const;
    const Node& RequireReferenced(std::string_view reference, Test test, std::string_view kind) const;
    /// Names the field, what it wants and the nearest id below that has it.
    [[noreturn]] void ThrowMissing(std::string_view name, Test test, std::string_view kind) const;

    Node& _node;
    const Attributes& _attributes;
    Wired* _wired;
    std::string _owner;
    const char* _wiredIn = nullptr;
};

}  // namespace engine
