#include "engine/scene/registry.h"

#include <fmt/format.h>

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
    Visit(&Class::Configure, component, attributes);
}

void Registry::WireFields(Component& component, const Attributes& attributes) {
    Visit(&Class::Wire, component, attributes);
}

void Registry::Visit(FieldVisitor Class::*visitor, Component& component, const Attributes& attributes) {
    const auto [lineage, isNew] = _lineages.try_emplace(typeid(component));
    if (isNew) {
        for (const auto& [name, described] : _classes) {
            if (described.IsBaseOf(component)) lineage->second.push_back(&described);
        }
    }
    Wirer wirer{component.GetNode(), attributes};
    for (const Class* described : lineage->second) {
        if (described->*visitor) (described->*visitor)(component, wirer);
    }
}

}  // namespace engine
