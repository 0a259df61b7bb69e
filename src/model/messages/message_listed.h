#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/messages/message_list.h"

namespace model {

/// "ClaimBountyModel" for that class of this namespace, which need not be complete.
template <class T>
consteval std::string_view NameInModel() {
    // Compilers differ in whether they qualify the name.
    constexpr std::string_view qualifier = "model::";
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (name.starts_with(qualifier)) name.remove_prefix(qualifier.size());
    return name;
}

/// Whether the class has its line in message_list.h. Only what checks this includes the list.
template <class T>
consteval bool IsListed() {
#define CLASS_NAME(number, name, Class, ...) #Class,
#define NOTHING(...)
    constexpr std::string_view names[] = {MESSAGE_LIST(CLASS_NAME, CLASS_NAME, NOTHING)};
#undef CLASS_NAME
#undef NOTHING
    return std::find(std::begin(names), std::end(names), NameInModel<T>()) != std::end(names);
}

}  // namespace model
