#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/wirer.h"
#include "engine/scene/world.h"

namespace engine {

/// The components and tags that layouts may name.
class Registry : public Service {
public:
    Registry();

    /// Lets `component="..."` name each class. Add base classes that have wired or configured fields too.
    template <class... Ts>
    void Add() {
        (AddClass(Describe<Ts>()), ...);
    }

    /// Makes `<tag>` build a node with these components, in this order.
    template <class... Ts>
    void DefineTag(std::string tag) {
        Add<Ts...>();
        _tags[std::move(tag)] = {ClassName(typeid(Ts))...};
    }

    const std::vector<std::string>& ComponentsOfTag(std::string_view tag) const;
    /// The component as the registered class of that name, or null if it is not one.
    void* Cast(Component& component, std::string_view className) const;
    std::unique_ptr<Component> Make(std::string_view name);
    void ConfigureFields(Component& component, const Attributes& attributes);
    /// Wires the fields. A handle field that the wiring of a class that wires fields leaves out, and that lacks
    /// `SetInCode`, stays unset: for the first of its class, this returns that fault, naming the field and the file of
    /// the wiring, for the builder to tell. Empty otherwise.
    std::string WireFields(Component& component, const Attributes& attributes);
    /// Where a handle lies in a component that was wired: "UiContainer, after its wired field DecksBtn". Empty if it
    /// lies in none.
    std::string DescribeField(const void* handle) const;

private:
    using FieldVisitor = void (*)(Component&, Wirer&);

    struct Class {
        const std::type_info* Type = nullptr;
        size_t Size = 0;
        bool (*IsBaseOf)(const Component&) = nullptr;
        void* (*Cast)(Component&) = nullptr;
        Component* (*Make)() = nullptr;
        FieldVisitor Configure = nullptr;
        FieldVisitor Wire = nullptr;
    };

    template <class T>
    static Class Describe() {
        Class described{&typeid(T), sizeof(T),
                        [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; },
                        [](Component& other) -> void* { return dynamic_cast<T*>(&other); }};
        if constexpr (std::is_default_constructible_v<T>) described.Make = []() -> Component* { return new T; };
        if constexpr (requires(T & self, Wirer & wirer) { self.ConfigureFields(wirer); }) {
            described.Configure = [](Component& self, Wirer& wirer) { static_cast<T&>(self).ConfigureFields(wirer); };
        }
        if constexpr (requires(T & self, Wirer & wirer) { self.WireFields(wirer); }) {
            described.Wire = [](Component& self, Wirer& wirer) { static_cast<T&>(self).WireFields(wirer); };
        }
        return described;
    }

    /// What is known of a class that was built.
    struct Lineage {
        /// Itself and its registered bases.
        std::vector<const Class*> Classes;
        /// The largest of them.
        size_t Size = 0;
        /// The file whose WIRE or WIRED lines name its fields.
        std::string WiredIn;
        /// The wired fields' names by their offsets, once it has been wired.
        std::map<ptrdiff_t, std::string_view> FieldsAt;
        bool IsWired = false;
        /// The offsets of its handle fields, once one has been made.
        std::vector<ptrdiff_t> HandlesAt;
        bool AreHandlesKnown = false;
        bool IsChecked = false;
        /// What its wiring leaves out, once it is checked.
        std::string Forgotten;

        /// "after its wired field DecksBtn", or where else the offset lies among the wired fields; empty if there are
        /// none.
        std::string Place(ptrdiff_t offset) const;
    };

    void AddClass(const Class& described);
    Lineage& LineageOf(const Component& component);
    void Check(const Component& component, Lineage& lineage) const;
    void Visit(FieldVisitor Class::*visitor, Component& component, Wirer& wirer);
    std::string DescribeIn(const Node& node, const void* handle) const;

    std::map<std::string, Class, std::less<>> _classes;
    std::map<std::string, std::vector<std::string>, std::less<>> _tags;
    std::unordered_map<std::type_index, Lineage> _lineages;
};

}  // namespace engine
