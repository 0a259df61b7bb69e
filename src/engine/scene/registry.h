#pragma once

#include <map>
#include <memory>
#include <string>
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
    std::unique_ptr<Component> Make(std::string_view name) const;
    void ConfigureFields(Component& component, const Attributes& attributes);
    void WireFields(Component& component, const Attributes& attributes);

private:
    using FieldVisitor = void (*)(Component&, Wirer&);

    struct Class {
        const std::type_info* Type = nullptr;
        bool (*IsBaseOf)(const Component&) = nullptr;
        Component* (*Make)() = nullptr;
        FieldVisitor Configure = nullptr;
        FieldVisitor Wire = nullptr;
    };

    template <class T>
    static Class Describe() {
        Class described{&typeid(T), [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; }};
        if constexpr (std::is_default_constructible_v<T>) described.Make = []() -> Component* { return new T; };
        if constexpr (requires(T & self, Wirer & wirer) { self.ConfigureFields(wirer); }) {
            described.Configure = [](Component& self, Wirer& wirer) { static_cast<T&>(self).ConfigureFields(wirer); };
        }
        if constexpr (requires(T & self, Wirer & wirer) { self.WireFields(wirer); }) {
            described.Wire = [](Component& self, Wirer& wirer) { static_cast<T&>(self).WireFields(wirer); };
        }
        return described;
    }

    void AddClass(const Class& described);
    void Visit(FieldVisitor Class::*visitor, Component& component, const Attributes& attributes);

    std::map<std::string, Class, std::less<>> _classes;
    std::map<std::string, std::vector<std::string>, std::less<>> _tags;
    /// For each class that was built: itself and its registered bases.
    std::unordered_map<std::type_index, std::vector<const Class*>> _lineages;
};

}  // namespace engine
