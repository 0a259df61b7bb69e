#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace model {

/// A text that may be null, as it is until something is assigned. A null text reads and compares as an empty one.
class String : public std::string {
public:
    String() = default;
    String(std::nullptr_t) {}
    String(const char* text) : std::string(text ? text : ""), _assigned(text != nullptr) {}
    String(std::string text) : std::string(std::move(text)), _assigned(true) {}
    String(std::string_view text) : std::string(text), _assigned(true) {}

    bool IsNull() const { return !_assigned && empty(); }

    /// The plain text, which is never null.
    const std::string& Text() const { return *this; }

private:
    bool _assigned = false;
};

}  // namespace model

template <>
struct std::hash<model::String> : std::hash<std::string> {};
