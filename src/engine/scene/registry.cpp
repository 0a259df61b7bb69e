#include "engine/scene/registry.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace engine {

Registry::Registry() : _tags{{"Node", {}}, {"Scene", {}}, {"Template", {}}} {}

void Registry::AddClass(const Class& described) {
    const auto [known, isNew] = _classes.emplace(ClassName(*described.Type), described);
    if (!isNew && *known->second.Type != *described.Type) {
        throw std::logic_error(fmt::format("two components are called {}", known->first));
    }
    _lineages.clear();
}

const std::vector<std::string>& Registry::ComponentsOfTag(std::string_view tag) const {
    const auto known = _tags.find(tag);
    if (known == _tags.end()) throw ContentError(fmt::format("<{}> is neither a tag nor a layout", tag));
    return known->second;
}

namespace {

const std::byte* StartOf(const Component& component) {
    return static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
}

}  // namespace

std::unique_ptr<Component> Registry::Make(std::string_view name) {
    const auto known = _classes.find(name);
    if (known == _classes.end() || !known->second.Make) {
        throw ContentError(fmt::format("no component '{}' is registered", name));
    }
    const Class& described = known->second;
    if (const auto lineage = _lineages.find(*described.Type);
        lineage != _lineages.end() && lineage->second.AreHandlesKnown) {
        return std::unique_ptr<Component>{described.Make()};
    }
    // The first of its class tells where the class's handle fields are.
    std::vector<const void*> handles;
    std::unique_ptr<Component> made;
    {
        const HandleFieldRecording recording{handles};
        made.reset(described.Make());
    }
    Lineage& lineage = LineageOf(*made);
    for (const void* handle : handles) {
        const ptrdiff_t offset = static_cast<const std::byte*>(handle) - StartOf(*made);
        if (offset >= 0 && offset < static_cast<ptrdiff_t>(described.Size)) lineage.HandlesAt.push_back(offset);
    }
    lineage.AreHandlesKnown = true;
    return made;
}

void Registry::ConfigureFields(Component& component, const Attributes& attributes) {
    Wirer wirer{component.GetNode(), attributes};
    Visit(&Class::Configure, component, wirer);
}

void Registry::WireFields(Component& component, const Attributes& attributes) {
    Lineage& lineage = LineageOf(component);
    Wirer::Wired wired;
    Wirer wirer{component.GetNode(), attributes, lineage.IsWired ? nullptr : &wired};
    Visit(&Class::Wire, component, wirer);
    for (const auto& [name, field] : wired) {
        lineage.FieldsAt[static_cast<const std::byte*>(field) - StartOf(component)] = name;
    }
    lineage.IsWired = true;
    if (!lineage.IsChecked && lineage.AreHandlesKnown) Check(component, lineage);
    if (!lineage.Forgotten.empty()) throw ContentError(lineage.Forgotten);
}

/// A class that wires no field is left alone: its handles are all its own business.
void Registry::Check(const Component& component, Lineage& lineage) const {
    lineage.IsChecked = true;
    if (std::ranges::none_of(lineage.Classes, [](const Class* described) { return described->Wire; })) return;
    static constexpr std::array<std::string_view, 3> ordinals{"", "second ", "third "};
    std::map<std::string, size_t> ahead;
    std::vector<std::string> forgotten;
    for (const ptrdiff_t offset : lineage.HandlesAt) {
        if (lineage.FieldsAt.contains(offset)) continue;
        const std::string place = lineage.Place(offset);
        const size_t count = ahead[place]++;
        forgotten.push_back(fmt::format("the {}handle field {}",
                                        count < ordinals.size() ? ordinals[count] : fmt::format("{}th ", count + 1),
                                        place.empty() ? "of a class that wires no field" : place));
    }
    if (forgotten.empty()) return;
    lineage.Forgotten =
        fmt::format("{}: its WIRE or WIRED line lacks {}; name it there, or give it {{SetInCode}} if the code sets it",
                    ClassName(typeid(component)), fmt::join(forgotten, " and "));
}

std::string Registry::Lineage::Place(ptrdiff_t offset) const {
    const auto after = FieldsAt.upper_bound(offset);
    if (after != FieldsAt.begin()) return fmt::format("after its wired field {}", std::prev(after)->second);
    if (after != FieldsAt.end()) return fmt::format("before its wired field {}", after->second);
    return {};
}

Registry::Lineage& Registry::LineageOf(const Component& component) {
    const auto [lineage, isNew] = _lineages.try_emplace(typeid(component));
    if (isNew) {
        for (const auto& [name, described] : _classes) {
            if (!described.IsBaseOf(component)) continue;
            lineage->second.Classes.push_back(&described);
            lineage->second.Size = std::max(lineage->second.Size, described.Size);
        }
    }
    return lineage->second;
}

void Registry::Visit(FieldVisitor Class::*visitor, Component& component, Wirer& wirer) {
    for (const Class* described : LineageOf(component).Classes) {
        if (described->*visitor) (described->*visitor)(component, wirer);
    }
}

std::string Registry::DescribeField(const void* handle) const {
    return DescribeIn(World::Current().Root(), handle);
}

std::string Registry::DescribeIn(const Node& node, const void* handle) const {
    for (const auto& owned : node.Components()) {
        const Component& component = *owned;
        const auto lineage = _lineages.find(typeid(component));
        if (lineage == _lineages.end() || !lineage->second.IsWired) continue;
        const ptrdiff_t offset = static_cast<const std::byte*>(handle) - StartOf(component);
        if (offset < 0 || offset >= static_cast<ptrdiff_t>(lineage->second.Size)) continue;
        const std::string place = lineage->second.Place(offset);
        return fmt::format("{}, {}", ClassName(typeid(component)), place.empty() ? "which wires no field" : place);
    }
    for (const Node* child : node.Children()) {
        if (std::string found = DescribeIn(*child, handle); !found.empty()) return found;
    }
    return {};
}

}  // namespace engine
