#include "engine/scene/registry.h"

#include <fmt/format.h>

#include <algorithm>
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

std::unique_ptr<Component> Registry::Make(std::string_view name) const {
    const auto known = _classes.find(name);
    if (known == _classes.end() || !known->second.Make) {
        throw ContentError(fmt::format("no component '{}' is registered", name));
    }
    return std::unique_ptr<Component>{known->second.Make()};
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
    const auto* start = static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
    for (const auto& [name, field] : wired) lineage.FieldsAt[static_cast<const std::byte*>(field) - start] = name;
    lineage.IsWired = true;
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
    for (const auto& component : node.Components()) {
        const auto lineage = _lineages.find(typeid(*component));
        if (lineage == _lineages.end() || !lineage->second.IsWired) continue;
        const auto* start = static_cast<const std::byte*>(dynamic_cast<const void*>(component.get()));
        const ptrdiff_t offset = static_cast<const std::byte*>(handle) - start;
        if (offset < 0 || offset >= static_cast<ptrdiff_t>(lineage->second.Size)) continue;
        const auto& fields = lineage->second.FieldsAt;
        const auto after = fields.upper_bound(offset);
        const std::string owner = ClassName(typeid(*component));
        if (after != fields.begin())
            return fmt::format("{}, after its wired field {}", owner, std::prev(after)->second);
        if (after != fields.end()) return fmt::format("{}, before its wired field {}", owner, after->second);
        return fmt::format("{}, which wires no field", owner);
    }
    for (const Node* child : node.Children()) {
        if (std::string found = DescribeIn(*child, handle); !found.empty()) return found;
    }
    return {};
}

}  // namespace engine
